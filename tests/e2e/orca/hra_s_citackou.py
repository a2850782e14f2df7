#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Both games played as a blind pupil plays them: with the keyboard, Orca
reading aloud in Slovak (citacka.py). Each step checks what Orca said on it.

    hra_s_citackou.py <program> <content folder> [<log folder>]

Exits 77 (skipped) when Orca, speech-dispatcher, espeak-ng or the X and
D-Bus tools are not installed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from citacka import Chyba, Citacka, chybajuce_nastroje  # noqa: E402

PRESKOC = 77


class Skuska:
    def __init__(self, citacka):
        self.c = citacka
        self.kroky = []  # (keys, what Orca said), for the record

    def krok(self, popis, *klavesy, caka_na, sekund=15):
        povedane = self.c.krok(*klavesy, caka_na=caka_na, sekund=sekund)
        self.zapis(popis, povedane)
        return povedane

    def zapis(self, popis, povedane):
        self.kroky.append((popis, povedane))
        print(f"{popis} ({self.c.oneskorenie:.2f} s):", flush=True)
        for text in povedane:
            print("  »", text.replace("\n", " / "), flush=True)


def chyba(sprava):
    print("FAIL: " + sprava, flush=True)
    sys.exit(1)


def main():
    program, obsah = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    protokol = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    chyba_nastroje = chybajuce_nastroje()
    if chyba_nastroje:
        print("skipped: not installed: " + " ".join(chyba_nastroje), flush=True)
        sys.exit(PRESKOC)

    prostredie = {}
    # As in the other end-to-end tests: libxkbcommon-x11 trips ASan's strict check.
    if "ASAN_OPTIONS" in os.environ:
        prostredie["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":strict_string_checks=0:detect_leaks=0"
    for premenna in ("UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if premenna in os.environ:
            prostredie[premenna] = os.environ[premenna]

    try:
        with Citacka(protokol) as c:
            print(f"the world started in {c.casy['prostredie']:.2f} s, Orca spoke after {c.casy['orca']:.2f} s",
                  flush=True)
            s = Skuska(c)
            povedane = c.spusti_program([program], cwd=obsah, prostredie=prostredie, nazov_okna="Edukačný softvér")
            c.oneskorenie = c.casy["program"]
            s.zapis("the window opens", povedane)

            # The buttons, by Tab: each read with its role, in Slovak.
            povedane = s.krok("Tab", "Tab", caka_na="tlačidlo")
            if "2.hra: Zapájanie zariadení tlačidlo." not in povedane:
                chyba(f"Tab to the second game's button: {povedane}")
            povedane = s.krok("Tab", "Tab", caka_na="tlačidlo")
            if "1.hra: Vstup-Vystup tlačidlo." not in povedane:
                chyba(f"Tab back to the first game's button: {povedane}")

            # Game 2 from its button, then the first answer box.
            s.krok("Tab", "Tab", caka_na="2.hra: Zapájanie zariadení tlačidlo.")
            s.krok("Enter on game 2", "Return", caka_na="enter")
            povedane = s.krok("Tab", "Tab", caka_na="číslo konektora")
            if not any(text.endswith("– číslo konektora text.") for text in povedane):
                chyba(f"the first answer box: {povedane}")
    except Chyba as e:
        chyba(str(e))
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
