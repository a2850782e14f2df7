#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Both games played as a blind pupil plays them: with the keyboard, Orca
reading aloud in Slovak (citacka.py). Each step checks what Orca said on it:
every move, pick-up and put-down once, as the place it leaves the pupil on;
both games' start and both results as notifications. Where the content
describes its pictures (popisy.txt), every picture is heard with its
description, and the pupil puts on each picture the name its description
points to: game 1 then finds every name right.

    hra_s_citackou.py <program> <content folder> [<log folder>]

The log folder gets Orca's logs and povedane.txt, what Orca said at each
step. Exits 77 (skipped) when Orca, speech-dispatcher, espeak-ng or the X
and D-Bus tools are not installed."""

import os
import re
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from citacka import Chyba, Citacka, chybajuce_nastroje  # noqa: E402

PRESKOC = 77
# What Orca says of a place of the surface begins so.
MIESTO = re.compile(r"^(Názov |Prázdne miesto |Obrázok \d|Držíš kartičku |Druh |Vybraná kartička )")


class Zlyhanie(Exception):
    pass


def nacitaj_popisy(obsah):
    """What popisy.txt tells a pupil who cannot see: each device's name by
    the description of its picture; {} without the file."""
    mena = {}
    with open(os.path.join(obsah, "hra.txt"), encoding="utf-8") as subor:
        for riadok in subor:
            cislo, _, zvysok = riadok.strip().partition(" ")
            if cislo:
                mena.setdefault(int(cislo), zvysok.partition(" ")[2].strip())
    podla_popisu = {}
    cesta = os.path.join(obsah, "popisy.txt")
    if not os.path.exists(cesta):
        return podla_popisu
    with open(cesta, encoding="utf-8") as subor:
        for riadok in subor:
            if riadok.strip() == ";":
                break
            cislo, _, popis = riadok.strip().partition(" ")
            if cislo and popis.strip() and int(cislo) in mena:
                if popis.strip() in podla_popisu:
                    raise Zlyhanie(f"two pictures described alike: {popis.strip()}")
                podla_popisu[popis.strip()] = mena[int(cislo)]
    return podla_popisu


def nacitaj_obsah(obsah):
    """Game 2's answers from the content: each device's connectors and each
    connector's number."""
    konektory = {}
    with open(os.path.join(obsah, "hra2.txt"), encoding="utf-8") as subor:
        for riadok in subor:
            cislo, _, meno = riadok.strip().partition(" ")
            if cislo:
                konektory[meno.strip()] = int(cislo)
    zariadenia = {}
    with open(os.path.join(obsah, "hra3.txt"), encoding="utf-8") as subor:
        konektor = None
        for riadok in subor:
            riadok = riadok.strip()
            if not riadok or riadok == ";":
                konektor = None
            elif konektor is None:
                konektor = int(riadok)
            else:
                zariadenia.setdefault(riadok, set()).add(konektor)
    return konektory, zariadenia


class Hra:
    def __init__(self, citacka):
        self.c = citacka
        self.kroky = []        # (what was done, what Orca said)
        self.oneskorenia = []  # from the key to the awaited words, in seconds

    def zapis(self, popis, povedane):
        self.kroky.append((popis, povedane))
        print(f"{popis} ({self.c.oneskorenie:.2f} s):", flush=True)
        for text in povedane:
            print("  »", text.replace("\n", " / "), flush=True)

    def krok(self, popis, klavesy, caka_na):
        povedane = self.c.krok(*klavesy, caka_na=caka_na)
        self.oneskorenia.append(self.c.oneskorenie)
        self.zapis(popis, povedane)
        return povedane

    def tah(self, popis, klavesy, miesto):
        """A step on the surface: Orca speaks the place it leaves the pupil
        on (a text, or a pattern whose match is returned), and no other."""
        vzor = miesto if isinstance(miesto, re.Pattern) else re.compile(re.escape(miesto) + "$")
        povedane = self.krok(popis, klavesy, lambda text: vzor.match(text))
        miesta = [text for text in povedane if MIESTO.match(text)]
        if len(miesta) != 1 or not vzor.match(miesta[0]):
            raise Zlyhanie(f"{popis}: Orca spoke of the places {miesta}, not once of {vzor.pattern!r}")
        return vzor.match(miesta[0])

    def oznam(self, povedane, zaciatok):
        """Exactly one notification, beginning so; returns its text."""
        oznamy = [text for text in povedane if text.startswith("oznámenie ")]
        if len(oznamy) != 1 or not oznamy[0].startswith("oznámenie " + zaciatok):
            raise Zlyhanie(f"announced {oznamy}, not once {zaciatok!r}…")
        return oznamy[0][len("oznámenie "):]


def hraj(h, program, obsah, prostredie):
    c = h.c
    konektory, zariadenia = nacitaj_obsah(obsah)
    podla_popisu = nacitaj_popisy(obsah)
    povedane = c.spusti_program([program], cwd=obsah, prostredie=prostredie, nazov_okna="Edukačný softvér")
    h.zapis("Okno sa otvorí", povedane)
    if "1.hra: Vstup-Vystup tlačidlo." not in povedane:
        raise Zlyhanie(f"the window opened with {povedane}")

    # The buttons, by Tab: each read with its role, in Slovak.
    povedane = h.krok("Tab", ["Tab"], "tlačidlo")
    if "2.hra: Zapájanie zariadení tlačidlo." not in povedane:
        raise Zlyhanie(f"Tab to the second game's button: {povedane}")
    povedane = h.krok("Tab", ["Tab"], "tlačidlo")
    if "1.hra: Vstup-Vystup tlačidlo." not in povedane:
        raise Zlyhanie(f"Tab back to the first game's button: {povedane}")

    # ----- Game 1, by keys -----
    povedane = h.krok("Enter na „1.hra“: hra sa začne", ["Return"], lambda text: text.startswith("Názov "))
    h.oznam(povedane, "1. hra: ku každému obrázku polož jeho názov a druh.")
    scena = [text for text in povedane if text.startswith("Rad názvov: ")]
    if len(scena) != 1:
        raise Zlyhanie(f"the scene is not told on entering the surface: {povedane}")
    miesta = [text for text in povedane if MIESTO.match(text)]
    if len(miesta) != 1:
        raise Zlyhanie(f"the first place told {len(miesta)} times: {miesta}")
    prvy = miesta[0][len("Názov "):-1]
    # What the pupil heard: the names in the row, and each picture, by its
    # description where the content gives one ("Obrázok 2, plochá obrazovka").
    rad = re.match(r"Rad názvov: (.+?)\.(\n|$)", scena[0]).group(1).split(", ")
    bez = re.search(r"\nBez kartičiek: (.+?)\.(\n|$)", scena[0]).group(1)
    if podla_popisu:
        popisy = re.findall(r"obrázok (\d), ([^;]+)", bez)
        if [int(n) for n, _ in popisy] != [1, 2, 3, 4, 5] or any(p not in podla_popisu for _, p in popisy):
            raise Zlyhanie(f"the pictures without cards told as {bez!r}, not each with its description")
        obrazok = [f"Obrázok {n}, {p}" for n, p in popisy]
    else:
        if bez != "obrázky 1, 2, 3, 4, 5":
            raise Zlyhanie(f"the pictures without cards told as {bez!r}")
        obrazok = [f"Obrázok {n}" for n in range(1, 6)]
    if len(rad) != 5 or rad[0] != prvy:
        raise Zlyhanie(f"the row told as {rad}")

    h.tah("Šípka doprava", ["Right"], f"Názov {rad[1]}.")
    h.tah("Šípka doľava", ["Left"], f"Názov {prvy}.")
    h.tah("Enter: zdvihne kartičku", ["Return"], f"Držíš kartičku {prvy}. {obrazok[0]}: bez kartičiek.")
    h.tah("Šípka doprava s kartičkou", ["Right"], f"Držíš kartičku {prvy}. {obrazok[1]}: bez kartičiek.")
    h.tah("Escape: kartička sa vráti", ["Escape"], f"Názov {prvy}.")
    povedane = h.krok("Ctrl+Enter priskoro", ["ctrl+Return"], "oznámenie ")
    h.oznam(povedane, "Polož kartičky ku všetkým obrázkom.")

    # A name card onto every picture in turn: the highlight goes to the first
    # picture without a name, the card is put there. The pupil takes the
    # name the picture's description points to, else the next in the row.
    stlpec = 0
    vzate = set()
    for i in range(5):
        n = i + 1
        if podla_popisu:
            ciel = rad.index(podla_popisu[obrazok[i].split(", ", 1)[1]])
        else:
            ciel = min(set(range(5)) - vzate)
        while stlpec != ciel:
            krok = 1 if ciel > stlpec else -1
            stlpec += krok
            miesto = f"Prázdne miesto {stlpec + 1} v rade názvov." if stlpec in vzate else f"Názov {rad[stlpec]}."
            h.tah("Šípka doprava" if krok > 0 else "Šípka doľava", ["Right" if krok > 0 else "Left"], miesto)
        meno = rad[ciel]
        vzate.add(ciel)
        h.tah(f"Enter: zdvihne názov {meno}", ["Return"], f"Držíš kartičku {meno}. {obrazok[i]}: bez kartičiek.")
        h.tah(f"Enter: položí ho na obrázok {n}", ["Return"], f"{obrazok[i]}: názov {meno}, bez druhu.")
        stlpec = i
        h.tah("Šípka hore", ["Up"],
              f"Prázdne miesto {stlpec + 1} v rade názvov." if stlpec in vzate else f"Názov {rad[stlpec]}.")
    h.tah("Šípka dole", ["Down"], re.compile(rf"{re.escape(obrazok[4])}: názov .+, bez druhu\.$"))
    druh = h.tah("Šípka dole", ["Down"], re.compile(r"Druh (.+)\.$")).group(1)
    # A kind card onto every picture, from the palette below.
    for i in range(5):
        n = i + 1
        h.tah(f"Enter: zdvihne druh {druh}", ["Return"],
              re.compile(rf"Držíš kartičku {re.escape(druh)}\. {re.escape(obrazok[i])}: názov .+, bez druhu\.$"))
        h.tah(f"Enter: položí ho na obrázok {n}", ["Return"],
              re.compile(rf"{re.escape(obrazok[i])}: názov .+, druh {re.escape(druh)}\.$"))
        if i < 4:
            druh = h.tah("Šípka dole", ["Down"], re.compile(r"Druh (.+)\.$")).group(1)
    povedane = h.krok("Ctrl+Enter: hra sa vyhodnotí", ["ctrl+Return"], "oznámenie ")
    vysledok1 = h.oznam(povedane, "Správne: ")
    spravne1 = re.fullmatch(r"Správne: (\d+) zo? 10\.?", vysledok1)
    if not spravne1:
        raise Zlyhanie(f"game 1's result: {vysledok1}")
    # Each name chosen by its picture's description is right.
    if podla_popisu and int(spravne1.group(1)) < 5:
        raise Zlyhanie(f"the names the descriptions pointed to are not right: {vysledok1}")
    nazov = r"\(správne\)" if podla_popisu else r"\((ne)?správne\)"
    h.tah("Šípka doľava", ["Left"],
          re.compile(rf"{re.escape(obrazok[3])}: názov .+ {nazov}, druh .+ \((ne)?správne\)\.$"))

    # ----- Game 2, through the answer boxes -----
    for _ in range(4):
        povedane = h.krok("Tab", ["Tab"], lambda text: text.endswith("tlačidlo."))
        if "2.hra: Zapájanie zariadení tlačidlo." in povedane:
            break
    else:
        raise Zlyhanie("Tab does not reach the second game's button")
    povedane = h.krok("Enter na „2.hra“: hra sa začne", ["Return"], lambda text: " – číslo konektora" in text)
    h.oznam(povedane, "2. hra: napíš pod každé zariadenie číslo konektora")
    spravnych = 0
    for i in range(6):
        box = [text for text in povedane if " – číslo konektora" in text]
        if len(box) != 1:
            raise Zlyhanie(f"box {i + 1} told as {box}")
        zariadenie = box[0].split(" – ")[0]
        # The first four right, the last two wrong.
        odpoved = str(min(zariadenia[zariadenie])) if i < 4 else "9"
        spravnych += i < 4
        povedane = h.krok(f"Napíše {odpoved}", [odpoved], odpoved)
        if i < 5:
            povedane = h.krok("Tab", ["Tab"], lambda text: " – číslo konektora" in text)
    povedane = h.krok("Tab na otázku", ["Tab"], lambda text: "má na obrázku číslo" in text)
    otazka = re.search(r'"\s*(.+?)" má na obrázku číslo', " ".join(povedane))
    if not otazka:
        raise Zlyhanie(f"the question told as {povedane}")
    cislo = konektory[otazka.group(1)]
    for _ in range(cislo - 1):
        h.krok("Šípka dole", ["Down"], lambda text: "rádiové tlačidlo" in text)
    h.krok("Medzerník: vyberie číslo", ["space"], lambda text: True)
    povedane = h.krok("Ctrl+Enter: hra sa vyhodnotí", ["ctrl+Return"], "oznámenie ")
    vysledok2 = h.oznam(povedane, "Správne: ")
    if not vysledok2.startswith(f"Správne: {spravnych + 1} zo 7"):
        raise Zlyhanie(f"game 2's result: {vysledok2}, expected {spravnych + 1} right")
    povedane = h.krok("Shift+Tab na posledné políčko", ["shift+Tab"], lambda text: " – číslo konektora" in text)
    if not any(re.fullmatch(r"9, nesprávne\.?", text) for text in povedane):
        raise Zlyhanie(f"the last box does not say it is wrong: {povedane}")
    for _ in range(5):
        povedane = h.krok("Shift+Tab", ["shift+Tab"], lambda text: " – číslo konektora" in text)
    if not any(re.fullmatch(r"\d+, správne\.?", text) for text in povedane):
        raise Zlyhanie(f"the first box does not say it is right: {povedane}")
    return vysledok1, vysledok2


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
            h = Hra(c)
            try:
                vysledok1, vysledok2 = hraj(h, program, obsah, prostredie)
            finally:
                if protokol:
                    with open(os.path.join(protokol, "povedane.txt"), "w", encoding="utf-8") as subor:
                        for popis, povedane in h.kroky:
                            subor.write(popis + "\n")
                            for text in povedane:
                                subor.write("  » " + text.replace("\n", " / ") + "\n")
    except (Chyba, Zlyhanie) as e:
        print("FAIL: " + str(e), flush=True)
        sys.exit(1)
    o = h.oneskorenia
    print(f"results: game 1 {vysledok1!r}, game 2 {vysledok2!r}", flush=True)
    print(f"Orca spoke {len(o)} steps after their key in {min(o):.2f}–{max(o):.2f} s, median "
          f"{statistics.median(o):.2f} s; Orca itself spoke {c.casy['orca']:.2f} s after its start, the program "
          f"{c.casy['program']:.2f} s after its own", flush=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
