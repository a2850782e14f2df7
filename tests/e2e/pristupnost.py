#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader meets it: the real binary in an X server
of its own (Xvfb), on a private D-Bus session with the accessibility bus, read
through AT-SPI as Orca reads it, driven with xdotool.

    pristupnost.py <program> <content folder>

Exits 77 (skipped) when Xvfb, xdotool, D-Bus, the AT-SPI bus or its Python
bindings are not installed."""

import os
import shutil
import subprocess
import sys
import time

PRESKOC = 77
VLASTNA_ZBERNICA = "EDUSOFT_PRISTUPNOST_ZBERNICA"
SPUSTAC_ZBERNICE = "/usr/libexec/at-spi-bus-launcher"


def chyba(sprava):
    print("FAIL: " + sprava, flush=True)
    sys.exit(1)


def spusti_na_vlastnej_zbernici():
    """Runs this script again inside a D-Bus session of its own, so that no
    desktop's screen reader or settings are touched."""
    for nastroj in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(nastroj):
            print(f"skipped: {nastroj} is not installed", flush=True)
            sys.exit(PRESKOC)
    if not os.access(SPUSTAC_ZBERNICE, os.X_OK):
        print("skipped: at-spi2-core is not installed", flush=True)
        sys.exit(PRESKOC)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("skipped: python3-pyatspi is not installed", flush=True)
        sys.exit(PRESKOC)
    prostredie = dict(os.environ, **{VLASTNA_ZBERNICA: "1"})
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], prostredie)


class Skuska:
    def __init__(self, program, obsah):
        self.procesy = []
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.procesy.append(xvfb)
        cislo = xvfb.stdout.readline().decode().strip()
        if not cislo:
            chyba("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + cislo
        self.procesy.append(subprocess.Popen([SPUSTAC_ZBERNICE, "--launch-immediately"],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        prostredie = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # As in the end-to-end test: libxkbcommon-x11 trips ASan's strict check.
        if "ASAN_OPTIONS" in prostredie:
            prostredie["ASAN_OPTIONS"] += ":strict_string_checks=0:detect_leaks=0"
        self.program = subprocess.Popen([program], cwd=obsah, env=prostredie)
        self.procesy.append(self.program)

        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.kontext = GLib.MainContext.default()
        self.udalosti = []
        pyatspi.Registry.registerEventListener(self.pri_udalosti, "object:property-change:accessible-description",
                                               "object:property-change:accessible-name")

    def pri_udalosti(self, udalost):
        try:
            self.udalosti.append((udalost.type, udalost.source.getRoleName(), udalost.source.name))
        except Exception:  # the object may be gone already
            pass

    def koniec(self):
        for proces in reversed(self.procesy):
            proces.kill()
            proces.wait()

    def cakaj(self, podmienka, sekund=20):
        """Pumps the accessibility events until `podmienka` holds."""
        koniec = time.monotonic() + sekund
        while time.monotonic() < koniec:
            while self.kontext.iteration(False):
                pass
            vysledok = podmienka()
            if vysledok:
                return vysledok
            if self.program.poll() is not None:
                chyba(f"the program ended with {self.program.returncode}")
            time.sleep(0.05)
        return None

    def aplikacia(self):
        plocha = self.pyatspi.Registry.getDesktop(0)
        for i in range(plocha.childCount):
            a = plocha.getChildAtIndex(i)
            if a is not None and a.name == "edusoft":
                return a
        return None

    def vsetky(self, koren):
        """Every object under `koren` a screen reader would show now."""
        najdene = []

        def prejdi(o):
            try:
                if o.getState().contains(self.pyatspi.STATE_SHOWING):
                    najdene.append(o)
                for i in range(o.childCount):
                    prejdi(o.getChildAtIndex(i))
            except Exception:
                pass

        prejdi(koren)
        return najdene

    def najdi(self, koren, rola, meno=None):
        return [o for o in self.vsetky(koren)
                if o.getRoleName() == rola and (meno is None or o.name == meno)]

    def klaves(self, *klavesy):
        subprocess.run(["xdotool", "key", "--delay", "60", *klavesy], check=True)


def main():
    if os.environ.get(VLASTNA_ZBERNICA) != "1":
        spusti_na_vlastnej_zbernici()
    program, obsah = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    s = Skuska(program, obsah)
    try:
        app = s.cakaj(s.aplikacia)
        if not app:
            chyba("the program is not on the accessibility bus")
        plochy = s.cakaj(lambda: s.najdi(app, "canvas", "Hracia plocha"))
        if not plochy:
            chyba("no canvas named \"Hracia plocha\"; seen: " +
                  ", ".join(f"[{o.getRoleName()}] {o.name}" for o in s.vsetky(app)))
        plocha = plochy[0]
        print("start:", ", ".join(f"[{o.getRoleName()}] {o.name}" for o in s.vsetky(app)), flush=True)
        okno = subprocess.run(["xdotool", "search", "--name", "Edukačný softvér"], capture_output=True,
                              text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", okno[0]], check=True)

        # Game 1 from the keyboard: the surface says what the highlight is on.
        s.klaves("Return")
        if not s.cakaj(lambda: plocha.description.startswith("Zvýraznená kartička ")):
            chyba(f"game 1 started, the description is \"{plocha.description}\"")
        print("game 1:", plocha.description.replace("\n", " / "), flush=True)
        pred = len(s.udalosti)
        s.klaves("Down")
        if not s.cakaj(lambda: any(u[0].endswith("accessible-description") and u[2] == "Hracia plocha"
                                   for u in s.udalosti[pred:])):
            chyba("no description-changed event after a key")
        if not plocha.description.startswith("Zvýraznený obrázok 1.\n"):
            chyba(f"after Down the description is \"{plocha.description}\"")
        s.klaves("Up", "Return")
        if not s.cakaj(lambda: plocha.description.startswith("Držíš kartičku ")):
            chyba(f"a card picked up, the description is \"{plocha.description}\"")
        print("holding:", plocha.description.split("\n")[0], flush=True)

        # "Potvrď" too early: the result line is read.
        s.klaves("Return", "ctrl+Return")
        ziadost = "Polož kartičky ku všetkým obrázkom."
        if not s.cakaj(lambda: s.najdi(app, "label", ziadost)):
            chyba("the result line is not seen")
        print("result line:", ziadost, flush=True)

        # Game 2: the answer boxes are named after their devices, the radio
        # group after the question.
        s.klaves("Tab", "Tab", "Tab", "Return")
        boxy = s.cakaj(lambda: [o for o in s.najdi(app, "text") if o.name.endswith(" – číslo konektora")])
        if not boxy or len(boxy) != 6:
            chyba("the six answer boxes are not named; seen: " +
                  ", ".join(f"[{o.getRoleName()}] {o.name}" for o in s.vsetky(app)))
        otazky = [o for o in s.vsetky(app) if o.name.endswith(" má na obrázku číslo:") and o.childCount == 6]
        if not otazky:
            chyba("the radio group is not named after the question")
        print("game 2:", "; ".join(o.name for o in boxy), "|", otazky[0].name, flush=True)
        if not s.cakaj(lambda: plocha.description.startswith("Počítač s konektormi 1 až 6.")):
            chyba(f"game 2, the description is \"{plocha.description}\"")
    finally:
        s.koniec()
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
