#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The content editor as a teacher uses it, read and driven through AT-SPI as
a screen reader does (keys and typing with xdotool): on a content folder of
four devices she adds a fifth, types its name, imports a photo for it (a
JPEG whose EXIF orientation turns it upright), crops it as offered and saves.
Then the real game plays that folder: with five devices all five are in
play, the new one with its name and its picture the right way up.

    editor.py <edusoft-editor> <edusoft> <fotka_s_exif> <data folder> <output folder>

Screenshots of each step go to the output folder. Exits 77 (skipped) when
Xvfb, xdotool, ImageMagick, D-Bus, the AT-SPI bus or its Python bindings are
not installed."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pristupnost  # noqa: E402

chyba = pristupnost.chyba
PRESKOC = pristupnost.PRESKOC
MENA = ["Klávesnica", "Myš", "Monitor", "Tlačiareň"]
NOVE = "Fotoaparát"


class Svet:
    """An X server, the accessibility bus and a home folder of this run."""

    def __init__(self, vystup):
        self.vystup = vystup
        self.procesy = []
        self.beh = tempfile.mkdtemp(prefix="editor-e2e-")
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
        os.environ["XDG_RUNTIME_DIR"] = self.beh
        self.spustac = subprocess.Popen([pristupnost.SPUSTAC_ZBERNICE, "--launch-immediately"],
                                        start_new_session=True, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        time.sleep(1)
        # The programs' settings, recent folders and locks in a home of this run.
        self.domov = os.path.join(self.beh, "domov")
        os.makedirs(self.domov)
        self.prostredie = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               HOME=self.domov, LANGUAGE="sk", LANG="sk_SK.UTF-8")
        for premenna in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            self.prostredie.pop(premenna, None)
        # As in the other end-to-end tests: libxkbcommon-x11 trips ASan's strict check.
        if "ASAN_OPTIONS" in self.prostredie:
            self.prostredie["ASAN_OPTIONS"] += ":strict_string_checks=0:detect_leaks=0"

        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.kontext = GLib.MainContext.default()
        self.program = None
        # What got the focus, as a screen reader hears it: an editor opened
        # in a list is no child of the list, only its focus is told.
        self.fokusy = []
        pyatspi.Registry.registerEventListener(self.pri_fokuse, "object:state-changed:focused")

    def pri_fokuse(self, udalost):
        try:
            if udalost.detail1 == 1:
                self.fokusy.append((udalost.source.getRoleName(), udalost.source.name))
        except Exception:  # the object may be gone already
            pass

    def spusti(self, *prikaz):
        self.program = subprocess.Popen(list(prikaz), env=self.prostredie, cwd=self.domov)
        self.procesy.append(self.program)
        return self.program

    def koniec(self):
        for proces in reversed(self.procesy):
            if proces.poll() is None:
                proces.kill()
            proces.wait()
        os.killpg(self.spustac.pid, signal.SIGTERM)
        self.spustac.wait()
        shutil.rmtree(self.beh, ignore_errors=True)

    def cakaj(self, podmienka, sekund=30, co="the condition", nutne=True):
        koniec = time.monotonic() + sekund
        while time.monotonic() < koniec:
            while self.kontext.iteration(False):
                pass
            try:
                vysledok = podmienka()
            except Exception:  # an object gone while it was read
                vysledok = None
            if vysledok:
                return vysledok
            if self.program is not None and self.program.poll() is not None:
                chyba(f"the program ended with {self.program.returncode} while waiting for {co}")
            time.sleep(0.1)
        if nutne:
            chyba(f"{co} did not come within {sekund} s")
        return None

    def aplikacia(self, meno):
        plocha = self.pyatspi.Registry.getDesktop(0)
        for i in range(plocha.childCount):
            a = plocha.getChildAtIndex(i)
            if a is not None and a.name == meno:
                return a
        return None

    def vsetky(self, koren):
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

    def najdi(self, koren, rola=None, meno=None):
        return [o for o in self.vsetky(koren)
                if (rola is None or o.getRoleName() == rola) and (meno is None or o.name == meno)]

    def jeden(self, koren, rola, meno):
        return self.cakaj(lambda: (self.najdi(koren, rola, meno) or [None])[0], co=f"[{rola}] {meno!r}")

    def stlac(self, tlacidlo):
        """Presses a button as a screen reader does: its first action."""
        tlacidlo.queryAction().doAction(0)

    def klaves(self, *klavesy):
        subprocess.run(["xdotool", "key", "--delay", "80", *klavesy], check=True)

    def pis(self, text):
        # xdotool types a letter the keyboard lacks ("á") by putting it on a
        # spare key for that one stroke and taking it off when the key is let
        # go; a program slow to read the stroke (a sanitizer build on a busy
        # machine) then finds the key empty and the letter is lost. Such a
        # letter is held longer, as a slow typist would.
        for cast in re.findall(r"[\x00-\x7f]+|[^\x00-\x7f]", text):
            pomaly = not cast.isascii()
            subprocess.run(["xdotool", "type", "--delay", "700" if pomaly else "60", cast], check=True)
            if pomaly:
                time.sleep(0.3)

    def okna(self, nazov):
        """The program's windows on the screen whose title holds `nazov`
        (matched here: xdotool's --name does not take Slovak letters)."""
        najdene = []
        for okno in subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                                   capture_output=True, text=True).stdout.split():
            meno = subprocess.run(["xdotool", "getwindowname", okno], capture_output=True, text=True).stdout
            if nazov in meno:
                najdene.append(okno)
        return najdene

    def aktivuj(self, nazov):
        """Gives the keyboard to the window whose title holds `nazov`."""
        okna = self.cakaj(lambda: self.okna(nazov), co=f"a window named {nazov!r}")
        subprocess.run(["xdotool", "windowfocus", "--sync", okna[-1]], check=False)
        time.sleep(0.3)

    def snimka(self, meno):
        cesta = os.path.join(self.vystup, meno + ".png")
        subprocess.run(["import", "-window", "root", "-depth", "8", cesta], check=True)
        return cesta


def bunka(s, tabulka, riadok, stlpec):
    return tabulka.queryTable().getAccessibleAt(riadok, stlpec).name


def obsah_styroch(data, kam):
    """The example content with its first four devices only."""
    os.makedirs(kam)
    for meno in os.listdir(data):
        if not meno[0].isdigit():
            shutil.copy(os.path.join(data, meno), kam)
    with open(os.path.join(data, "hra.txt"), encoding="utf-8") as f:
        riadky = f.read().splitlines()[:4]
    with open(os.path.join(kam, "hra.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(riadky) + "\n")
    for riadok in riadky:
        cislo = riadok.split()[0]
        shutil.copy(os.path.join(data, cislo + ".png"), kam)


def pixely(subor, x, y, w, h):
    """The pixels of a rectangle of a screenshot, as rows of (r, g, b)."""
    ppm = subprocess.run(["convert", subor, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
                         capture_output=True, check=True).stdout
    casti = ppm.split(maxsplit=4)
    sirka, vyska = int(casti[1]), int(casti[2])
    data = casti[4]
    return [[tuple(data[(r * sirka + c) * 3:(r * sirka + c) * 3 + 3]) for c in range(sirka)] for r in range(vyska)]


def main():
    if os.environ.get(pristupnost.VLASTNA_ZBERNICA) != "1":
        for nastroj in ("import", "convert", "identify"):
            if not shutil.which(nastroj):
                print(f"skipped: {nastroj} (ImageMagick) is not installed", flush=True)
                sys.exit(PRESKOC)
        pristupnost.spusti_na_vlastnej_zbernici()
    editor, hra, fotka_s_exif, data, vystup = (os.path.abspath(a) for a in sys.argv[1:6])
    shutil.rmtree(vystup, ignore_errors=True)
    os.makedirs(vystup)
    s = Svet(vystup)
    try:
        obsah = os.path.join(s.beh, "Môj obsah")
        obsah_styroch(data, obsah)
        fotka = os.path.join(s.beh, "fotoaparat.jpg")
        subprocess.run([fotka_s_exif, fotka], check=True, env=s.prostredie)

        # ---- the editor ----------------------------------------------------
        s.spusti(editor, obsah)
        app = s.cakaj(lambda: s.aplikacia("edusoft-editor"), co="the editor on the accessibility bus")
        tabulka = s.jeden(app, "table", "Zariadenia 1. hry")
        if tabulka.queryTable().nRows != 4:
            chyba(f"the list has {tabulka.queryTable().nRows} devices, not 4")
        mena = [bunka(s, tabulka, r, 1) for r in range(4)]
        if mena != MENA:
            chyba(f"the list's rows are named {mena}")
        print("opened: the list names its rows", mena, flush=True)
        s.aktivuj("Úpravy obsahu")
        s.snimka("1-otvoreny")

        znacka = len(s.fokusy)
        s.stlac(s.jeden(app, "push button", "Pridať zariadenie"))
        s.cakaj(lambda: tabulka.queryTable().nRows == 5, co="a fifth row")
        if not s.cakaj(lambda: ("text", "Názov zariadenia") in s.fokusy[znacka:], sekund=10, nutne=False):
            chyba(f"the cursor is not in the new name; the focus went to {s.fokusy[znacka:]}")
        s.pis(NOVE)
        s.snimka("2-pise-nazov")
        s.klaves("Return")
        s.cakaj(lambda: bunka(s, tabulka, 4, 1) == NOVE, co=f"the fifth row named {NOVE}")
        if not bunka(s, tabulka, 4, 0).endswith(": bez obrázka"):
            chyba(f"the new device's picture cell says {bunka(s, tabulka, 4, 0)!r}")
        print("added and named:", bunka(s, tabulka, 4, 1), "|", bunka(s, tabulka, 4, 0), "|",
              bunka(s, tabulka, 4, 3), flush=True)

        s.stlac(s.jeden(app, "push button", "Importovať obrázok…"))
        s.aktivuj("Importovať obrázok")
        s.snimka("3-vyber-suboru")
        s.pis(fotka)
        s.klaves("Return")
        s.jeden(app, "dialog", "Orezať obrázok")
        s.aktivuj("Orezať obrázok")
        s.snimka("4-orezanie")
        # The largest centred square of the photo turned upright, as offered.
        s.klaves("Return")
        s.cakaj(lambda: bunka(s, tabulka, 4, 0) == NOVE + ": obrázok", co="the new device's picture")
        s.cakaj(lambda: bunka(s, tabulka, 4, 3) == NOVE + ": v poriadku", co="the new device checked all right")
        s.aktivuj("Úpravy obsahu")
        s.snimka("5-s-obrazkom")

        s.stlac(s.jeden(app, "push button", "Uložiť"))
        ramec = s.cakaj(lambda: (s.najdi(app, "frame") or [None])[0], co="the editor's window")
        s.cakaj(lambda: ramec.name.startswith("Môj obsah – "), co="the title without the unsaved mark")
        with open(os.path.join(obsah, "hra.txt"), encoding="utf-8") as f:
            riadky = f.read().splitlines()
        if len(riadky) != 5 or not riadky[4].endswith(" " + NOVE):
            chyba(f"hra.txt saved as {riadky}")
        obrazok = os.path.join(obsah, riadky[4].split()[0] + ".png")
        rozmer = subprocess.run(["identify", "-format", "%w %h", obrazok], capture_output=True, text=True).stdout
        if rozmer != "128 128":
            chyba(f"the new picture {obrazok} is {rozmer!r}, not 128 x 128")
        print("saved:", riadky[4], "and", os.path.basename(obrazok), rozmer, flush=True)
        s.snimka("6-ulozeny")

        s.aktivuj("Úpravy obsahu")
        s.klaves("ctrl+q")
        try:
            navrat = s.program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            chyba("Ctrl+Q did not close the editor")
        if navrat != 0:
            chyba(f"the editor ended with {navrat}")

        # ---- the game on the folder saved --------------------------------
        s.spusti(hra, obsah)
        app = s.cakaj(lambda: s.aplikacia("edusoft"), co="the game on the accessibility bus")
        s.stlac(s.jeden(app, "push button", "1.hra: Vstup-Vystup"))
        plocha = s.jeden(app, "canvas", "Hracia plocha")
        popis = s.cakaj(lambda: plocha.description if plocha.description.startswith("Rad názvov: ") else None,
                        co="game 1's description")
        rad = popis.split("\n")[0] if "\n" in popis else popis.split(".")[0]
        chybajuce = [m for m in MENA + [NOVE] if m not in rad]
        if chybajuce:
            chyba(f"game 1's row of names lacks {chybajuce}: {popis!r}")
        print("game 1:", rad, flush=True)
        time.sleep(0.5)
        snimka = s.snimka("7-hra1")

        # The photo is on the surface the right way up: red above blue in one
        # picture (turned by its EXIF; unturned, red would lie beside blue).
        x, y, w, h = plocha.queryComponent().getExtents(s.pyatspi.DESKTOP_COORDS)
        body = pixely(snimka, x, y, w, h)
        cervene = [(r, c) for r, riadok in enumerate(body) for c, (cr, cg, cb) in enumerate(riadok)
                   if cr > 170 and cg < 90 and cb < 90]
        modre = [(r, c) for r, riadok in enumerate(body) for c, (cr, cg, cb) in enumerate(riadok)
                 if cb > 170 and cr < 90 and cg < 90]
        if len(cervene) < 3000 or len(modre) < 3000:
            chyba(f"the photo is not on the surface: {len(cervene)} red and {len(modre)} blue pixels")
        stred = [sum(p[i] for p in body_) / len(body_) for body_ in (cervene, modre) for i in (0, 1)]
        print(f"the photo on the surface: red at row {stred[0]:.0f} column {stred[1]:.0f}, "
              f"blue at row {stred[2]:.0f} column {stred[3]:.0f}", flush=True)
        if not (stred[2] - stred[0] > 40 and abs(stred[3] - stred[1]) < 20):
            chyba("the photo is not the right way up: its red half is not above its blue half")
    finally:
        s.koniec()
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
