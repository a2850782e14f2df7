#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader listening to a program: Debian's Orca with
speech-dispatcher and espeak-ng, in a world of their own.

Started here: an X server (Xvfb, on a display number it picks itself), a
private D-Bus session bus with the AT-SPI bus, speech-dispatcher speaking
Slovak with espeak-ng into ALSA's null device (no sound card, no PulseAudio),
and Orca with its debug log on. What Orca says is what that log writes as
"SPEECH OUTPUT"; the log is read as it is written: Orca writes it into a
pseudo-terminal, where Python writes every line at once (into a file it would
keep them in a buffer). Nothing of the desktop the tests run from is touched:
HOME, the XDG folders and the settings of all of them are in a folder of
their own.

As a module:

    with Citacka("/tmp/protokol") as c:
        c.spusti_program(["edusoft"], cwd="data")
        povedane = c.krok("Tab", caka_na="tlačidlo")

By hand, to hear a program as a pupil would (keys as xdotool names them,
several on one line; an empty line shows what came late):

    citacka.py [--protokol PRIEČINOK] PROGRAM [ARGUMENT...]
"""

import argparse
import codecs
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

# The tools the world is made of, and the Debian packages that bring them.
NASTROJE = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "dbus-daemon": "dbus-daemon",
    "dbus-send": "dbus-bin",
    "speech-dispatcher": "speech-dispatcher",
    "orca": "orca",
}
SPUSTAC_ZBERNICE = "/usr/libexec/at-spi-bus-launcher"
MODUL_ESPEAK = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"

# Orca's debug log: a line that starts a record has a time, the lines of a
# record that spans several are indented by 18 blanks.
ZACIATOK_ZAZNAMU = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
POKRACOVANIE = " " * 18
# The text spoken, then the voice it is spoken with ("{...}"), for a
# capital letter named ("voice=uppercase").
REC = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*\{", re.DOTALL)
# Orca's own words when it has started.
ORCA_ZAPNUTA = "Čítačka obrazovky zapnutá"


class Chyba(Exception):
    pass


def chybajuce_nastroje():
    """The Debian packages missing for the world, none when all is there."""
    chyba = [balik for nastroj, balik in NASTROJE.items() if not shutil.which(nastroj)]
    if not os.access(SPUSTAC_ZBERNICE, os.X_OK):
        chyba.append("at-spi2-core")
    if not os.access(MODUL_ESPEAK, os.X_OK):
        chyba.append("speech-dispatcher-espeak-ng")
    return chyba


class Vypovede:
    """What Orca has said, read from its log as it comes. Thread-safe: a
    thread reads the pseudo-terminal, the test waits on the condition."""

    def __init__(self, protokol):
        self.zoznam = []            # (monotonic time it arrived, text)
        self.posledny_riadok = 0.0  # monotonic time of the last line of the log
        self.podmienka = threading.Condition()
        self._protokol = protokol
        self._zaznam = None         # the record being read: its lines
        self._dekoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._zvysok = ""

    def citaj(self, fd, koniec):
        """Reads the log from `fd` until `koniec` is set."""
        while not koniec.is_set():
            pripravene, _, _ = select.select([fd], [], [], 0.05)
            if not pripravene:
                # A record is whole once the next begins, or when nothing
                # more has come for a moment (Orca writes a record at once).
                with self.podmienka:
                    self._uzavri()
                continue
            try:
                data = os.read(fd, 65536)
            except OSError:
                return
            if not data:
                return
            self._protokol.write(data)
            self._protokol.flush()
            text = self._zvysok + self._dekoder.decode(data)
            riadky = text.split("\n")
            self._zvysok = riadky.pop()
            with self.podmienka:
                self.posledny_riadok = time.monotonic()
                for riadok in riadky:
                    self._riadok(riadok.rstrip("\r"))
                self.podmienka.notify_all()

    def _riadok(self, riadok):
        if self._zaznam is not None and riadok.startswith(POKRACOVANIE):
            self._zaznam.append(riadok[len(POKRACOVANIE):])
            return
        self._uzavri()
        if ZACIATOK_ZAZNAMU.match(riadok):
            self._zaznam = [ZACIATOK_ZAZNAMU.sub("", riadok)]

    def _uzavri(self):
        if self._zaznam is None:
            return
        zaznam = "\n".join(self._zaznam)
        self._zaznam = None
        najdeny = REC.search(zaznam)
        if zaznam.startswith("SPEECH OUTPUT: ") and najdeny:
            self.zoznam.append((time.monotonic(), najdeny.group(1)))
            self.podmienka.notify_all()


class Citacka:
    """The world with Orca listening; `spusti_program` adds the program."""

    def __init__(self, protokol=None, jazyk="sk"):
        self.jazyk = jazyk
        self._docasny = None
        if protokol is None:
            self._docasny = tempfile.TemporaryDirectory(prefix="citacka-")
            protokol = self._docasny.name
        self.priecinok = os.path.abspath(protokol)
        os.makedirs(self.priecinok, exist_ok=True)
        self.procesy = []
        self.program = None
        self.okno = None
        self.znacka = 0
        self.casy = {}  # how long the world took to start, in seconds
        self._koniec = threading.Event()
        self._citac = None
        self._pty = []
        self.vypovede = None

    # The world -----------------------------------------------------------

    def __enter__(self):
        try:
            self.spusti()
        except BaseException:
            self.koniec()
            raise
        return self

    def __exit__(self, *_):
        self.koniec()

    def _cesta(self, *casti):
        return os.path.join(self.priecinok, *casti)

    def _spusti(self, prikaz, **kwargs):
        """A process of the world, in its own process group, so that ending
        it ends what it started."""
        kwargs.setdefault("env", self.prostredie)
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        proces = subprocess.Popen(prikaz, start_new_session=True, **kwargs)
        self.procesy.append(proces)
        return proces

    def _cakaj(self, podmienka, sekund, co):
        koniec = time.monotonic() + sekund
        while time.monotonic() < koniec:
            if podmienka():
                return
            for proces in self.procesy:
                if proces.poll() is not None:
                    raise Chyba(f"{co}: {proces.args[0]} ended with {proces.returncode}")
            time.sleep(0.02)
        raise Chyba(f"{co}: not within {sekund} s")

    def spusti(self):
        chyba = chybajuce_nastroje()
        if chyba:
            raise Chyba("not installed: " + " ".join(chyba))
        zaciatok = time.monotonic()
        domov = self._cesta("domov")
        beh = self._cesta("beh")
        # The sockets of an earlier run in the same folder would be taken
        # for this run's.
        shutil.rmtree(beh, ignore_errors=True)
        for priecinok in (domov, beh):
            os.makedirs(priecinok, exist_ok=True)
        os.chmod(beh, 0o700)
        self.prostredie = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": domov,
            "XDG_RUNTIME_DIR": beh,
            "XDG_CONFIG_HOME": os.path.join(domov, ".config"),
            "XDG_DATA_HOME": os.path.join(domov, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(domov, ".cache"),
            # Orca's own words in the pupil's language. No Slovak locale
            # need be installed: Orca's translations follow LANGUAGE.
            "LANG": "C.UTF-8",
            "LANGUAGE": self.jazyk,
            # Desktop settings in memory, none written or read.
            "GSETTINGS_BACKEND": "memory",
        }

        # The X server, on the first free display; -noreset, or it would reset
        # when its first client leaves and refuse the next one meanwhile.
        xvfb = self._spusti(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.PIPE, stderr=open(self._cesta("xvfb.log"), "w"))
        cislo = xvfb.stdout.readline().decode().strip()
        if not cislo:
            raise Chyba("Xvfb did not start")
        self.prostredie["DISPLAY"] = ":" + cislo

        # The session bus, and on it the accessibility bus.
        zbernica = self._spusti(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=open(self._cesta("dbus.log"), "w"))
        adresa = zbernica.stdout.readline().decode().strip()
        if not adresa:
            raise Chyba("dbus-daemon did not start")
        self.prostredie["DBUS_SESSION_BUS_ADDRESS"] = adresa

        # The bus starts the accessibility bus when it is first asked for it.
        def zbernica_pristupnosti():
            return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                   "org.a11y.Bus.GetAddress"], env=self.prostredie, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0

        self._cakaj(zbernica_pristupnosti, 20, "the accessibility bus")

        # Speech: espeak-ng in the pupil's language into ALSA's null device.
        nastavenia = self._cesta("speech-dispatcher")
        os.makedirs(os.path.join(nastavenia, "modules"), exist_ok=True)
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf", os.path.join(nastavenia, "modules"))
        with open(os.path.join(nastavenia, "speechd.conf"), "w") as subor:
            subor.write('AudioOutputMethod "alsa"\n'
                        'AudioALSADevice "null"\n'
                        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                        'DefaultModule espeak-ng\n'
                        f'DefaultLanguage "{self.jazyk}"\n'
                        'LogLevel 2\n')
        zasuvka = os.path.join(beh, "speechd.sock")
        self._spusti(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
                      "--socket-path", zasuvka, "--config-dir", nastavenia, "--log-dir", nastavenia],
                     stdout=open(self._cesta("speech-dispatcher.log"), "w"), stderr=subprocess.STDOUT)
        self._cakaj(lambda: os.path.exists(zasuvka), 20, "speech-dispatcher")
        self.prostredie["SPEECHD_ADDRESS"] = "unix_socket:" + zasuvka
        self.casy["prostredie"] = time.monotonic() - zaciatok

        # Orca asks pgrep for the other Orcas of its user, to end them
        # (--replace) or else to refuse to start: another test's Orca on the
        # same machine is none of its business. Its pgrep here sees none.
        nastroje = self._cesta("bin")
        os.makedirs(nastroje, exist_ok=True)
        with open(os.path.join(nastroje, "pgrep"), "w") as subor:
            subor.write('#!/bin/sh\ncase " $* " in *" -x orca "*) exit 1 ;; esac\nexec /usr/bin/pgrep "$@"\n')
        os.chmod(os.path.join(nastroje, "pgrep"), 0o755)
        prostredie_orcy = dict(self.prostredie, PATH=nastroje + os.pathsep + self.prostredie["PATH"])

        # Orca, its log written into a pseudo-terminal and read from there.
        hlavny, vedlajsi = pty.openpty()
        tty.setraw(vedlajsi)
        self._pty = [hlavny, vedlajsi]
        self.vypovede = Vypovede(open(self._cesta("orca-debug.log"), "wb"))
        self._citac = threading.Thread(target=self.vypovede.citaj, args=(hlavny, self._koniec), daemon=True)
        self._citac.start()
        zaciatok_orcy = time.monotonic()
        self._spusti(["orca", "--user-prefs", self._cesta("orca"), "--debug-file", os.ttyname(vedlajsi)],
                     env=prostredie_orcy, stdout=open(self._cesta("orca.log"), "w"), stderr=subprocess.STDOUT)
        self.cakaj_na(ORCA_ZAPNUTA, sekund=60, od=0)
        self.casy["orca"] = time.monotonic() - zaciatok_orcy

    def koniec(self):
        for proces in reversed(self.procesy):
            if proces.poll() is None:
                try:
                    os.killpg(proces.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proces in reversed(self.procesy):
            try:
                proces.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proces.pid, signal.SIGKILL)
                proces.wait()
        self.procesy = []
        self._koniec.set()
        if self._citac:
            self._citac.join()
        for fd in self._pty:
            os.close(fd)
        self._pty = []
        if self._docasny:
            self._docasny.cleanup()

    # The program ---------------------------------------------------------

    def spusti_program(self, prikaz, cwd=None, prostredie=None, nazov_okna=None, sekund=60):
        """Starts the program and gives its window the keyboard; returns what
        Orca said on it. `nazov_okna`: the window's title, by default the
        first window the program shows."""
        env = dict(self.prostredie, QT_QPA_PLATFORM="xcb", **(prostredie or {}))
        self.znacka = len(self.vypovede.zoznam)
        zaciatok = time.monotonic()
        self.program = self._spusti(prikaz, cwd=cwd, env=env)
        hladaj = ["xdotool", "search", "--sync", "--onlyvisible"]
        hladaj += ["--name", nazov_okna] if nazov_okna else ["--pid", str(self.program.pid)]
        okna = subprocess.run(hladaj, env=self.prostredie, capture_output=True, text=True,
                              timeout=sekund).stdout.split()
        if not okna:
            raise Chyba("the program shows no window")
        self.okno = okna[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.okno], env=self.prostredie, check=True)
        povedane = self.cakaj_na(nazov_okna or (lambda _: True), sekund=sekund)
        self.casy["program"] = time.monotonic() - zaciatok
        return povedane

    # Keys and speech -----------------------------------------------------

    def klaves(self, *klavesy):
        """Presses the keys (xdotool's names) one after another; what Orca
        says from now on belongs to this step."""
        self.znacka = len(self.vypovede.zoznam)
        self.posledny_klaves = time.monotonic()
        for klaves in klavesy:
            subprocess.run(["xdotool", "key", "--clearmodifiers", klaves], env=self.prostredie, check=True)

    def napis(self, text):
        """Types the text into the focused control."""
        self.znacka = len(self.vypovede.zoznam)
        self.posledny_klaves = time.monotonic()
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.prostredie, check=True)

    def povedane(self, od=None):
        """What Orca has said since the last step (or since `od`)."""
        with self.vypovede.podmienka:
            return [text for _, text in self.vypovede.zoznam[self.znacka if od is None else od:]]

    def cakaj_na(self, hladane, sekund=15, od=None, ticho=0.4):
        """Waits until Orca says `hladane` (a text it contains, or a test of
        one utterance) and then until its log has been still for `ticho`
        seconds, so that what it says after that is there too; returns all
        it said since the last step. Raises Chyba with what it said instead."""
        test = hladane if callable(hladane) else (lambda text: hladane in text)
        od = self.znacka if od is None else od
        koniec = time.monotonic() + sekund
        with self.vypovede.podmienka:
            while not any(test(text) for _, text in self.vypovede.zoznam[od:]):
                zostava = koniec - time.monotonic()
                if zostava <= 0:
                    povedane = [text for _, text in self.vypovede.zoznam[od:]]
                    raise Chyba(f"Orca did not say {hladane!r} within {sekund} s; it said {povedane!r}")
                if self.program is not None and self.program.poll() is not None:
                    raise Chyba(f"the program ended with {self.program.returncode}")
                self.vypovede.podmienka.wait(min(zostava, 0.1))
            self.oneskorenie = next(cas for cas, text in self.vypovede.zoznam[od:] if test(text)) - \
                getattr(self, "posledny_klaves", time.monotonic())
            while time.monotonic() - self.vypovede.posledny_riadok < ticho:
                self.vypovede.podmienka.wait(ticho)
            return [text for _, text in self.vypovede.zoznam[od:]]

    def krok(self, *klavesy, caka_na, sekund=15):
        """Presses the keys and returns all Orca said on them, once it has
        said `caka_na`."""
        self.klaves(*klavesy)
        return self.cakaj_na(caka_na, sekund=sekund)


def main():
    parser = argparse.ArgumentParser(description="A program under Orca; type keys, hear what Orca says.")
    parser.add_argument("--protokol", help="folder for the logs (kept)")
    parser.add_argument("prikaz", nargs=argparse.REMAINDER)
    argumenty = parser.parse_args()
    if not argumenty.prikaz:
        parser.error("the program to start is missing")
    with Citacka(argumenty.protokol) as c:
        print(f"Orca speaks after {c.casy['orca']:.2f} s; the logs are in {c.priecinok}", flush=True)
        for text in c.spusti_program(argumenty.prikaz, cwd=os.getcwd()):
            print("  »", text.replace("\n", " / "), flush=True)
        vypisane = len(c.vypovede.zoznam)
        for riadok in sys.stdin:
            klavesy = riadok.split()
            if klavesy:
                c.klaves(*klavesy)
            try:
                c.cakaj_na(lambda _: True, sekund=3, od=vypisane)
            except Chyba:
                pass
            povedane = c.povedane(od=vypisane)
            vypisane += len(povedane)
            for text in povedane:
                print("  »", text.replace("\n", " / "), flush=True)


if __name__ == "__main__":
    main()
