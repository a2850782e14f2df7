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

import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRESKOC = 77
Udalost = collections.namedtuple("Udalost", "typ rola meno detail1 rodic")
VLASTNA_ZBERNICA = "EDUSOFT_PRISTUPNOST_ZBERNICA"
SPUSTAC_ZBERNICE = "/usr/libexec/at-spi-bus-launcher"


def chyba(sprava):
    print("FAIL: " + sprava, flush=True)
    sys.exit(1)


def nacitaj_popisy(obsah):
    """The descriptions of popisy.txt: of the pictures and of the connectors
    by number; empty without the file."""
    obrazky, konektory = {}, {}
    cesta = os.path.join(obsah, "popisy.txt")
    if os.path.exists(cesta):
        cast = obrazky
        with open(cesta, encoding="utf-8") as subor:
            for riadok in subor:
                if riadok.strip() == ";" and cast is obrazky:
                    cast = konektory
                    continue
                cislo, _, popis = riadok.strip().partition(" ")
                if cislo and popis.strip():
                    cast.setdefault(int(cislo), popis.strip())
    return obrazky, konektory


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
        # -noreset: the bus launcher below is the server's first client; when it
        # leaves, a resetting server would drop the bus's address from the root
        # window and refuse a program that connects meanwhile.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.procesy.append(xvfb)
        cislo = xvfb.stdout.readline().decode().strip()
        if not cislo:
            chyba("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + cislo
        # The accessibility bus in a folder of this run: in a shared one
        # another run's bus would take its place. The launcher's process
        # group ends with it the bus it started.
        self.beh = tempfile.mkdtemp(prefix="pristupnost-")
        os.environ["XDG_RUNTIME_DIR"] = self.beh
        self.spustac = subprocess.Popen([SPUSTAC_ZBERNICE, "--launch-immediately"], start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
                                               "object:property-change:accessible-name",
                                               "object:state-changed:focused", "object:state-changed:showing",
                                               "object:children-changed")

    def pri_udalosti(self, udalost):
        try:
            zdroj = udalost.source
            rodic = zdroj.parent
            self.udalosti.append(Udalost(str(udalost.type), zdroj.getRoleName(), zdroj.name, udalost.detail1,
                                         rodic.getRoleName() if rodic else ""))
        except Exception:  # the object may be gone already
            pass

    def od(self, znacka, typ, rola=None, rodic=None, detail1=None):
        """The events since `znacka` of a type (its beginning), from a role,
        under a parent's role."""
        return [u for u in self.udalosti[znacka:] if u.typ.startswith(typ) and (rola is None or u.rola == rola)
                and (rodic is None or u.rodic == rodic) and (detail1 is None or u.detail1 == detail1)]

    def fokusy_na_ploche(self, znacka):
        """The names of the surface's places the focus moved to since `znacka`."""
        return [u.meno for u in self.od(znacka, "object:state-changed:focused", rodic="canvas", detail1=1)]

    def oznamy(self, znacka):
        """What the notifications shown since `znacka` said."""
        return [u.meno for u in self.od(znacka, "object:state-changed:showing", rola="notification", detail1=1)]

    def utis(self, ticho=0.4):
        """Pumps the events until none has come for `ticho` seconds, so that
        a late duplicate would be counted too."""
        pocet, posledna = len(self.udalosti), time.monotonic()
        while time.monotonic() - posledna < ticho:
            while self.kontext.iteration(False):
                pass
            if len(self.udalosti) != pocet:
                pocet, posledna = len(self.udalosti), time.monotonic()
            time.sleep(0.02)

    def koniec(self):
        for proces in reversed(self.procesy):
            proces.kill()
            proces.wait()
        os.killpg(self.spustac.pid, signal.SIGTERM)
        self.spustac.wait()
        shutil.rmtree(self.beh, ignore_errors=True)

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
    popisy_obrazkov, popisy_konektorov = nacitaj_popisy(obsah)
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
        # Keys go to the focused control only once Qt has made the window
        # active; before, the focus moves without telling.
        if not s.cakaj(lambda: app.getChildAtIndex(0).getState().contains(s.pyatspi.STATE_ACTIVE)):
            chyba("the window did not become active")

        # Game 1 from the keyboard: the surface's places are its children,
        # and the focus is on the one the highlight is on.
        znacka = len(s.udalosti)
        s.klaves("Return")
        if not s.cakaj(lambda: s.fokusy_na_ploche(znacka)):
            chyba("game 1 started, no place of the surface got the focus; events: " + str(s.udalosti[znacka:]))
        s.utis()
        miesta = [plocha.getChildAtIndex(i) for i in range(plocha.childCount)]
        print("game 1:", " | ".join(m.name for m in miesta), flush=True)
        # A picture is named with its description, where the content gives one.
        obrazok1 = re.fullmatch(r"(Obrázok 1(?:, (.+))?): bez kartičiek\.", miesta[5].name if len(miesta) > 5 else "")
        if len(miesta) < 13 or not obrazok1 or \
                (obrazok1.group(2) not in popisy_obrazkov.values() if popisy_obrazkov else obrazok1.group(2)):
            chyba("the places are " + str([m.name for m in miesta]))
        obrazok1 = obrazok1.group(1)
        if any(m.getRoleName() != "list item" for m in miesta):
            chyba("a place is not a list item: " + str([m.getRoleName() for m in miesta]))
        prve = s.fokusy_na_ploche(znacka)
        if len(prve) != 1 or not prve[0].startswith("Názov "):
            chyba(f"the first place told: {prve}")
        if not miesta[0].getState().contains(s.pyatspi.STATE_FOCUSED):
            chyba("the first place is not focused")
        oznamy = s.oznamy(znacka)
        if len(oznamy) != 1 or not oznamy[0].startswith("1. hra: "):
            chyba(f"the start of game 1 told as {oznamy}")
        bez_karticiek = "; ".join(f"o{m.name[1:-len(': bez kartičiek.')]}" for m in miesta[5:10]) \
            if popisy_obrazkov else "obrázky 1, 2, 3, 4, 5"
        if not plocha.description.startswith("Rad názvov: ") or f"\nBez kartičiek: {bez_karticiek}.\n" not in \
                plocha.description:
            chyba(f"game 1 started, the description is \"{plocha.description}\"")

        def krok(klavesy, miesto, popis_zmeneny, novy=False):
            """Keys, then the one place the focus moved to, and how often the
            scene's description was told to have changed."""
            znacka = len(s.udalosti)
            s.klaves(*klavesy)
            if not s.cakaj(lambda: s.fokusy_na_ploche(znacka)):
                chyba(f"{klavesy}: no place got the focus; events: {s.udalosti[znacka:]}")
            s.utis()
            fokusy = s.fokusy_na_ploche(znacka)
            popisy = s.od(znacka, "object:property-change:accessible-description", rola="canvas")
            odstranene = s.od(znacka, "object:children-changed:remove", rola="canvas")
            print(f"{' '.join(klavesy)}: {fokusy}, description told {len(popisy)}x", flush=True)
            if fokusy != [miesto]:
                chyba(f"{klavesy}: the focus went to {fokusy}, not once to {miesto!r}")
            if len(popisy) != (1 if popis_zmeneny else 0):
                chyba(f"{klavesy}: the description was told {len(popisy)} times")
            if novy and len(odstranene) != 1:
                chyba(f"{klavesy}: the place under the focus did not come back as a new object: {odstranene}")

        krok(["Down"], f"{obrazok1}: bez kartičiek.", False)
        meno = miesta[0].name[len("Názov "):-1]
        krok(["Up", "Return"], f"Držíš kartičku {meno}. {obrazok1}: bez kartičiek.", True)
        krok(["Return"], f"{obrazok1}: názov {meno}, bez druhu.", True, novy=True)
        print("the pick-up and the put-down told", flush=True)

        # "Potvrď" too early: the request is announced, and the result line is read.
        znacka = len(s.udalosti)
        s.klaves("ctrl+Return")
        ziadost = "Polož kartičky ku všetkým obrázkom."
        if not s.cakaj(lambda: s.najdi(app, "label", ziadost) and s.oznamy(znacka)):
            chyba("the result line is not seen or not announced")
        s.utis()
        if s.oznamy(znacka) != [ziadost]:
            chyba(f"announced: {s.oznamy(znacka)}")
        print("result line:", ziadost, flush=True)

        # Game 2: its start is announced and the focus goes to the first
        # answer box; the boxes are named after their devices, the radio
        # group after the question.
        znacka = len(s.udalosti)
        s.klaves("Tab", "Tab", "Tab", "Return")
        if not s.cakaj(lambda: s.od(znacka, "object:state-changed:focused", rola="text", detail1=1)):
            chyba("game 2 started, no answer box got the focus")
        s.utis()
        boxy = s.cakaj(lambda: [o for o in s.najdi(app, "text") if o.name.endswith(" – číslo konektora")])
        if not boxy or len(boxy) != 6:
            chyba("the six answer boxes are not named; seen: " +
                  ", ".join(f"[{o.getRoleName()}] {o.name}" for o in s.vsetky(app)))
        fokus = [u.meno for u in s.od(znacka, "object:state-changed:focused", detail1=1)]
        if fokus[-1] != boxy[0].name:
            chyba(f"the focus went to {fokus}, not to the first box {boxy[0].name}")
        oznamy = s.oznamy(znacka)
        if len(oznamy) != 1 or not oznamy[0].startswith("2. hra: napíš pod každé zariadenie číslo konektora"):
            chyba(f"the start of game 2 told as {oznamy}")
        otazky = [o for o in s.vsetky(app) if o.name.endswith(" má na obrázku číslo:") and o.childCount == 6]
        if not otazky:
            chyba("the radio group is not named after the question")
        print("game 2:", "; ".join(o.name for o in boxy), "|", otazky[0].name, flush=True)
        # Each connector the content describes, after the computer.
        konektory = "".join(f"\nKonektor {k}: {popisy_konektorov[k]}." for k in range(1, 7) if k in popisy_konektorov)
        if not s.cakaj(lambda: plocha.description.startswith(f"Počítač s konektormi 1 až 6.{konektory}\nZariadenie 1: ")):
            chyba(f"game 2, the description is \"{plocha.description}\"")
        if plocha.childCount != 0:
            chyba(f"game 2, the surface has {plocha.childCount} places")

        # Answered and confirmed with Enter in a box: the result is announced,
        # each box says its answer and whether it is right, the question
        # whether it is, each told once.
        znacka = len(s.udalosti)
        s.klaves("7", "Return")
        if not s.cakaj(lambda: s.oznamy(znacka)):
            chyba("the result of game 2 is not announced")
        s.utis()
        oznamy = s.oznamy(znacka)
        if len(oznamy) != 1 or not oznamy[0].startswith("Správne: ") or not oznamy[0].endswith(" zo 7"):
            chyba(f"game 2's result announced as {oznamy}")
        znacky = [o.description for o in boxy] + [otazky[0].description]
        if znacky[0] != "7, nesprávne" or any(z != "prázdne, nesprávne" for z in znacky[1:6]) or \
                znacky[6] not in ("správne", "nesprávne"):
            chyba(f"the marks of the boxes and the question: {znacky}")
        popisy = s.od(znacka, "object:property-change:accessible-description")
        if len(popisy) != len({(u.rola, u.meno) for u in popisy}):
            chyba(f"a description told twice: {popisy}")
        print("game 2 result:", oznamy[0], "| marks:", ", ".join(znacky), flush=True)
    finally:
        s.koniec()
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
