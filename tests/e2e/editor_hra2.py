#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Game 2's content made in the content editor as a teacher makes it, read
and driven through AT-SPI as a screen reader does (clicks, keys and typing
with xdotool): on a content folder with no connectors and no devices by
connector yet, she imports a photo of a computer's back, crops it as
offered, clicks the six connectors in their order, names the six
connectors, puts devices under them (one moved to another connector by
keys) and saves. Then the real game 2 plays that folder: its questions ask
for her connectors, its devices are hers, and the surface shows her photo
with the six markers where she clicked.

    editor_hra2.py <edusoft-editor> <edusoft> <data folder> <output folder>

Screenshots of each step go to the output folder. Exits 77 (skipped) when
Xvfb, xdotool, ImageMagick, D-Bus, the AT-SPI bus or its Python bindings are
not installed."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import editor  # noqa: E402
import pristupnost  # noqa: E402

chyba = pristupnost.chyba
PRESKOC = pristupnost.PRESKOC

# The connectors on the computer's picture (440 x 500), where she clicks;
# the photo is twice as large and cropped whole.
PORTY = [(262, 150), (282, 212), (272, 262), (300, 322), (250, 402), (290, 402)]
KONEKTORY = ["USB", "HDMI", "VGA", "Sieť (RJ-45)", "Zelený jack", "Ružový jack"]
# The devices typed under each connector; "Projektor" goes to 1 first, by
# mistake, and is moved to 2 by keys.
ZARIADENIA = {1: ["Klávesnica", "Myš", "Tlačiareň", "Projektor"], 2: ["Monitor"], 3: ["Monitor"],
              4: ["Smerovač"], 5: ["Reproduktory", "Slúchadlá"], 6: ["Mikrofón"]}
HRA3 = ("1\nKlávesnica\nMyš\nTlačiareň\n;\n2\nMonitor\nProjektor\n;\n3\nMonitor\n;\n4\nSmerovač\n;\n"
        "5\nReproduktory\nSlúchadlá\n;\n6\nMikrofón\n")
VSETKY = {m for mena in ZARIADENIA.values() for m in mena}


def fotka_pc(kam):
    """A photo of a computer's back: a dark case, six connectors of their colours."""
    kresli = ["-fill", "#454a52", "-draw", "roundrectangle 300,40 720,960 20,20",
              "-fill", "#2b2e33", "-draw", "rectangle 420,240 680,880"]
    tvary = [("#1e88e5", 60, 24), ("#101010", 56, 20), ("#1a237e", 80, 30), ("#eeeeee", 40, 40)]
    for (x, y), (farba, w, h) in zip(PORTY, tvary):
        kresli += ["-fill", farba, "-draw",
                   f"rectangle {2 * x - w // 2},{2 * y - h // 2} {2 * x + w // 2},{2 * y + h // 2}"]
    for (x, y), farba in zip(PORTY[4:], ["#43a047", "#f06292"]):
        kresli += ["-fill", farba, "-draw", f"circle {2 * x},{2 * y} {2 * x + 16},{2 * y}"]
    subprocess.run(["convert", "-size", "880x1000", "xc:#d7ccc8", *kresli, "-quality", "92", kam], check=True)


def obsah_bez_hry2(data, kam):
    """The example content without game 2's files: the teacher makes them."""
    shutil.copytree(data, kam)
    for meno in ("hra2.txt", "hra3.txt", "popisy.txt", "pc-foto.png"):
        if os.path.exists(os.path.join(kam, meno)):
            os.remove(os.path.join(kam, meno))


def oranzove(body, x, y, okolie=3):
    """Whether a marker's orange dot is at (x, y) of the pixels (within a few)."""
    for r in range(y - okolie, y + okolie + 1):
        for c in range(x - okolie, x + okolie + 1):
            if 0 <= r < len(body) and 0 <= c < len(body[r]):
                cr, cg, cb = body[r][c]
                if cr > 150 and cg < 120 and cb < 80:
                    return True
    return False


def main():
    if os.environ.get(pristupnost.VLASTNA_ZBERNICA) != "1":
        for nastroj in ("import", "convert", "identify"):
            if not shutil.which(nastroj):
                print(f"skipped: {nastroj} (ImageMagick) is not installed", flush=True)
                sys.exit(PRESKOC)
        pristupnost.spusti_na_vlastnej_zbernici()
    program, hra, data, vystup = (os.path.abspath(a) for a in sys.argv[1:5])
    shutil.rmtree(vystup, ignore_errors=True)
    os.makedirs(vystup)
    s = editor.Svet(vystup)
    try:
        obsah = os.path.join(s.beh, "Môj obsah")
        obsah_bez_hry2(data, obsah)
        fotka = os.path.join(s.beh, "pocitac.jpg")
        fotka_pc(fotka)

        # ---- the editor: the photo and its markers -------------------------
        s.spusti(program, obsah)
        app = s.cakaj(lambda: s.aplikacia("edusoft-editor"), co="the editor on the accessibility bus")
        s.aktivuj("Úpravy obsahu")
        s.stlac(s.jeden(app, "page tab", "Hra 2"))
        plocha = s.jeden(app, "filler", "Obrázok počítača so značkami konektorov")
        s.snimka("1-hra2-prazdna")

        s.stlac(s.jeden(app, "push button", "Importovať fotku zadnej strany počítača…"))
        s.aktivuj("Importovať obrázok")
        s.pis(fotka)
        s.klaves("Return")
        s.jeden(app, "dialog", "Orezať obrázok")
        s.aktivuj("Orezať obrázok")
        s.snimka("2-orezanie")
        s.klaves("Return")
        s.cakaj(lambda: "Žiadna značka nie je položená." in plocha.description, co="the photo without markers")
        s.aktivuj("Úpravy obsahu")

        x, y, w, h = plocha.queryComponent().getExtents(s.pyatspi.DESKTOP_COORDS)
        mierka = min(w / 440, h / 500)
        ox, oy = x + (w - 440 * mierka) / 2, y + (h - 500 * mierka) / 2
        for i, (px, py) in enumerate(PORTY):
            subprocess.run(["xdotool", "mousemove", "--sync", str(round(ox + px * mierka)),
                            str(round(oy + py * mierka)), "click", "1"], check=True)
            polozene = ", ".join(str(c) for c in range(1, i + 2))
            s.cakaj(lambda: f"Položené značky: {polozene}." in plocha.description,
                    co=f"markers {polozene} placed")
            if i == 2:
                s.snimka("3-znacky")
        print("markers placed:", plocha.description, flush=True)

        # ---- the connectors and their devices -----------------------------
        for cislo, meno in enumerate(KONEKTORY, start=1):
            pole = s.jeden(app, "text", f"Názov konektora {cislo}")
            pole.queryComponent().grabFocus()
            s.klaves("ctrl+a")
            s.pis(meno)
            s.cakaj(lambda: pole.queryText().getText(0, -1) == meno, co=f"connector {cislo} named {meno}")
        for cislo, mena in ZARIADENIA.items():
            # Typed into the box's own line, as a screen reader's user reaches it.
            box = s.jeden(app, "combo box", f"Nové zariadenie ku konektoru {cislo}")
            nove = s.cakaj(lambda: [o for o in s.vsetky(box) if o.getRoleName() == "text"][0],
                           co=f"the line of the box for connector {cislo}")
            zoznam = s.jeden(app, "list", f"Zariadenia konektora {cislo}")
            for meno in mena:
                nove.queryComponent().grabFocus()
                s.pis(meno)
                s.klaves("Return")
                s.cakaj(lambda: meno in [zoznam.getChildAtIndex(i).name for i in range(zoznam.childCount)],
                        co=f"{meno} under connector {cislo}")
        # "Projektor" belongs to HDMI: moved there by keys.
        prvy = s.jeden(app, "list", "Zariadenia konektora 1")
        druhy = s.jeden(app, "list", "Zariadenia konektora 2")
        # From the box under connector 1's list, Shift+Tab goes back to the list.
        box = s.jeden(app, "combo box", "Nové zariadenie ku konektoru 1")
        [o for o in s.vsetky(box) if o.getRoleName() == "text"][0].queryComponent().grabFocus()
        znacka = len(s.fokusy)
        s.klaves("shift+Tab")
        s.cakaj(lambda: any(rola == "list item" for rola, _ in s.fokusy[znacka:]) or
                ("list", "Zariadenia konektora 1") in s.fokusy[znacka:], co="the focus in connector 1's list")
        s.klaves("End", "ctrl+2")
        s.cakaj(lambda: [druhy.getChildAtIndex(i).name for i in range(druhy.childCount)] == ["Monitor", "Projektor"],
                co="Projektor moved to connector 2")
        s.snimka("4-hra2-plna")

        s.stlac(s.jeden(app, "push button", "Uložiť"))
        ramec = s.cakaj(lambda: (s.najdi(app, "frame") or [None])[0], co="the editor's window")
        s.cakaj(lambda: ramec.name.startswith("Môj obsah – "), co="the title without the unsaved mark")
        with open(os.path.join(obsah, "hra2.txt"), encoding="utf-8") as f:
            hra2 = f.read()
        ocakavane = "".join(f"{c} {m}\n" for c, m in enumerate(KONEKTORY, start=1))
        if hra2 != ocakavane:
            chyba(f"hra2.txt saved as {hra2!r}")
        with open(os.path.join(obsah, "hra3.txt"), encoding="utf-8") as f:
            hra3 = f.read()
        if hra3 != HRA3:
            chyba(f"hra3.txt saved as {hra3!r}")
        for meno in ("pc.png", "pc-foto.png"):
            rozmer = subprocess.run(["identify", "-format", "%w %h", os.path.join(obsah, meno)],
                                    capture_output=True, text=True).stdout
            if rozmer != "440 500":
                chyba(f"{meno} is {rozmer!r}, not 440 x 500")
        pc = editor.pixely(os.path.join(obsah, "pc.png"), 0, 0, 440, 500)
        cista = editor.pixely(os.path.join(obsah, "pc-foto.png"), 0, 0, 440, 500)
        for i, (px, py) in enumerate(PORTY, start=1):
            if not oranzove(pc, px, py):
                chyba(f"pc.png has no marker {i} at {px}, {py}")
            if oranzove(cista, px, py):
                chyba(f"the clean photo has a marker at {px}, {py}")
        print("saved: hra2.txt, hra3.txt, pc.png with six markers beside its clean photo", flush=True)

        s.aktivuj("Úpravy obsahu")
        s.klaves("ctrl+q")
        try:
            navrat = s.program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            chyba("Ctrl+Q did not close the editor")
        if navrat != 0:
            chyba(f"the editor ended with {navrat}")

        # ---- game 2 on the folder saved -----------------------------------
        s.spusti(hra, obsah)
        app = s.cakaj(lambda: s.aplikacia("edusoft"), co="the game on the accessibility bus")
        s.stlac(s.jeden(app, "push button", "2.hra: Zapájanie zariadení"))
        plocha = s.jeden(app, "canvas", "Hracia plocha")
        popis = s.cakaj(lambda: plocha.description if plocha.description.startswith("Počítač s konektormi") else None,
                        co="game 2's description")
        riadky = popis.split("\n")
        zariadenia = [r.split(": ", 1)[1].rstrip(".") for r in riadky if r.startswith("Zariadenie ")]
        otazka = [r for r in riadky if r.startswith("Otázka: ")]
        if len(zariadenia) != 6 or not set(zariadenia) <= VSETKY:
            chyba(f"game 2 shows devices {zariadenia}, not hers")
        # The name comes with the blank that separates it from its number in hra2.txt.
        if len(otazka) != 1 or not any(f'" {m}" má na obrázku číslo' in otazka[0] for m in KONEKTORY):
            chyba(f"game 2 asks {otazka}")
        print("game 2:", zariadenia, "|", otazka[0], flush=True)
        time.sleep(0.5)
        snimka = s.snimka("5-hra2")
        x, y, w, h = plocha.queryComponent().getExtents(s.pyatspi.DESKTOP_COORDS)
        body = editor.pixely(snimka, x, y, w, h)
        mierka = w / 800
        for i, (px, py) in enumerate(PORTY, start=1):
            if not oranzove(body, round(px * mierka), round(py * mierka), okolie=4):
                chyba(f"the surface shows no marker {i} where she clicked")
        print("the surface shows her photo with the six markers where she clicked", flush=True)
    finally:
        s.koniec()
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
