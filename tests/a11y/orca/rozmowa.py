"""The program played by keyboard alone with Orca running, checking what Orca says:

    rozmowa.py PROGRAM PROFILE DIR SCENARIO

Needs a display, a session bus, Orca and speech-dispatcher with a silent output: the wrapper
`uruchom` sets all of that up. Starts the accessibility bus, openbox, Orca with its own PROFILE,
then PROGRAM, and plays SCENARIO, a table of steps: each the keys sent with xdotool and the
phrases Orca must say, in that order, within a few seconds after them. What Orca says is what it
logs as "SPEECH OUTPUT" in its debug log, which it writes to a terminal of this script so that
each line arrives as soon as it is written (to a file Python would hold it back). Prints every
utterance as it comes; exits 1 at the first step whose phrases were not all said. The author's
texts come from the environment (TROFEUSZ_AUTOR_*), as the build was given them.
"""
import os
import re
import subprocess
import sys
import threading
import time
import tty
from dataclasses import dataclass, field

CZAS_KROKU = 10  # seconds for Orca to say what a step must bring
CZAS_STARTU = 60  # seconds for the bus, Orca and the program to come up
CISZA = 2.5  # seconds of a quiet step, the seconds counter ticking meanwhile
# Orca's own PID namespace (see Sesja.uruchom_orke); the wrapper has checked that it can be had.
ODDZIELNIE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
if os.geteuid() != 0:
    ODDZIELNIE[1:1] = ["--user", "--map-root-user"]
MOWA = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?:\{.*\})?\s*$")


@dataclass
class Krok:
    opis: str
    klawisze: list = field(default_factory=list)
    slowa: list = field(default_factory=list)  # said in this order, each within one utterance
    takze: list = field(default_factory=list)  # also said, before, between or after those
    nie: list = field(default_factory=list)  # patterns no utterance of the step may match
    cisza: bool = False  # nothing at all is said for CISZA seconds
    akcja: object = None  # done with the session before the keys: start or stop Orca
    potem: object = None  # done with the session after the keys: a check of the tree


# Boxing, question by question: the text, the three answers and the number of the right one.
BOKS = [
    ("1. Jak nazywa się miejsce walk bokserskich?", ("ring", "mata", "tatami"), 1),
    ("2. Który z Polaków zdobył dwa złote medale olimpijskie w boksie?",
     ("Tovalder", "Brenowit", "Salmerat"), 2),
    ("3. Który z bokserów nie zdobył złotego medalu olimpijskiego?",
     ("Dervillo", "Pomastel", "Kuvernal"), 3),
    ("4. Który mistrz świata zawodowców zmienił nazwisko na Trevosk?",
     ("Gavrenni", "Wendaruk", "Bellotrin"), 2),
    ("5. Który z Polaków był pierwszym mistrzem świata amatorów?",
     ("Kolvasek", "Dervillo", "Merdanow"), 1),
    ("6. Który z Polaków zdobył złoty medal na olimpiadzie w Helsinkach?",
     ("Sulvetra", "Ravelond", "Brenowit"), 2),
    ("7. Ile razy Kuvernal został mistrzem Europy?", ("3", "4", "2"), 1),
    ("8. Ile złotych medali zdobyli polscy bokserzy na Igrzyskach Olimpijskich?",
     ("10", "11", "8"), 3),
    ("9. Który z Polaków walczył o mistrzostwo świata zawodowców wagi ciężkiej?",
     ("Kervidasz", "Fenwirek", "Dumerlak"), 2),
    ("10. W którym roku odbywały się Mistrzostwa Europy w Warszawie?", ("1953", "1963", "1973"),
     1),
]
KONIEC_PYTAN = "Koniec pytań. Możesz spróbować jeszcze raz."
BEZBLEDNIE = "Bezbłędnie. Możesz przejść do innego zestawu pytań."
SEKUNDY = r"\bczas \d+"


def pytanie(nr):
    """What Orca must say of question nr: its text, then its three answers."""
    tresc, odpowiedzi, _ = BOKS[nr - 1]
    return [tresc, "Odpowiedzi: " + ", ".join(odpowiedzi) + "."]


def klawisze_do(z, do):
    """Keys that move the focus from answer z to answer do, by Tab, Shift+Tab or the arrows."""
    if do == z:
        return []
    sposoby = {1: ["Tab"], 2: ["Tab", "Tab"], -1: ["shift+Tab"], -2: ["Up", "Up"]}
    return sposoby[do - z]


def proba(wybory):
    """One attempt at boxing with the focus on answer 1: wybory[n] is the answer chosen to
    question n + 1, moved to from where the focus was. After each answer Orca says the verdict,
    the counters and the next question; after the tenth, the end box."""
    kroki = []
    dobrze = zle = 0
    fokus = 1
    for nr, wybor in enumerate(wybory, 1):
        poprawna = wybor == BOKS[nr - 1][2]
        dobrze, zle = dobrze + poprawna, zle + (not poprawna)
        slowa = ["Dobrze." if poprawna else "Źle.", f"Wynik: dobrze {dobrze}, źle {zle}."]
        slowa += pytanie(nr + 1) if nr < 10 else []
        kroki.append(Krok(f"question {nr}: answer {wybor} by Space",
                          klawisze_do(fokus, wybor) + ["space"], slowa, nie=[SEKUNDY]))
        fokus = wybor
    kroki[-1].slowa += ["alarm Trofeusz", BEZBLEDNIE if dobrze == 10 else KONIEC_PYTAN,
                        "OK przycisk"]
    return kroki


def autor():
    pola = ("ImieNazwisko", "Adres", "Email", "Strona1", "Strona2", "Strona3")
    return [os.environ.get(f"TROFEUSZ_AUTOR_{pole}", "") for pole in pola]


def scenariusz_proba():
    """Both ends of an attempt, then the author window and the note, all by keyboard."""
    imie, adres, email, strona1, strona2, strona3 = autor()
    # The caption, the question with its answers; and the answer that has the focus, which Orca
    # says as the window becomes active, before or after the question.
    otwarcie = ["Boks . Pytanie1/10 ramka"] + pytanie(1)
    kroki = [
        Krok("Orca starts", akcja=Sesja.uruchom_orke),
        Krok("then the program: the main window", [], ["Trofeusz ramka", "Koniec Programu przycisk"],
             akcja=Sesja.uruchom_program),
        Krok("Tab to BOKS", ["Tab"], ["BOKS przycisk"]),
        Krok("Space opens the boxing quiz", ["space"], otwarcie, ["ring przycisk"]),
        Krok("Tab reaches the answers", ["Tab"], ["mata przycisk"]),
        Krok("and back", ["shift+Tab"], ["ring przycisk"]),
    ]
    # One wrong answer: the attempt fails, and the window starts it again at question 1. After
    # question 2, with the focus on answer 2 and the clock running, the seconds are asked for.
    nieudana = proba([2, 2, 3, 2, 1, 2, 1, 3, 2, 1])
    kroki += nieudana[:2] + [
        Krok("the seconds counter keeps quiet", cisza=True),
        Krok("the arrows reach it on request", ["Left", "Left"], ["Dervillo przycisk", "czas "],
             nie=[r"czas czas"]),
        Krok("and come back to answer 2", ["Right", "Right"], ["Pomastel przycisk"]),
    ] + nieudana[2:]
    kroki.append(Krok("Enter dismisses the box: question 1 again", ["Return"], otwarcie,
                      ["ring przycisk"]))
    # Ten right answers: the window closes, and the focus is back on the category button.
    kroki += proba([1, 2, 3, 2, 1, 2, 1, 3, 2, 1])
    kroki += [
        Krok("Enter dismisses the box: the main window again", ["Return"],
             ["Trofeusz ramka", "BOKS przycisk"]),
        Krok("Space opens BOKS again: question 1, nothing of the last attempt", ["space"],
             otwarcie, ["ring przycisk"], nie=["Wynik"]),
        Krok("Alt+F4 closes it", ["alt+F4"], ["Trofeusz ramka", "BOKS przycisk"]),
        Krok("Alt+A opens the author window", ["alt+a"],
             ["Autor programu ramka", f"Autorem programu jest {imie}", f"adres: {adres}",
              f"e-mail: {email}", strona1, strona2, strona3]),
        Krok("Alt+F4 closes it", ["alt+F4"], ["Trofeusz ramka", "BOKS przycisk"]),
        Krok("Alt+P shows the note", ["alt+p"],
             ["alarm Trofeusz", "Program wykonany w ", "OK przycisk"]),
        Krok("Enter dismisses it", ["Return"], ["Trofeusz ramka", "BOKS przycisk"]),
        Krok("Shift+Tab to Koniec Programu", ["shift+Tab"], ["Koniec Programu przycisk"]),
        Krok("Space ends the program, cleanly", ["space"], potem=koniec_programu),
    ]
    return kroki


def scenariusz_pozniej():
    """Orca started after the program, stopped, and started again: the program serves a screen
    reader exactly while one runs. The program starts on a desktop whose accessibility bus is
    enabled, as Orca leaves it once it has run there; before Orca, and after it, the quiz window
    is as a mouse user knows it, read from the accessibility tree."""
    return [
        Krok("the program, with no screen reader yet", akcja=uruchom_program_bez_orki),
        Krok("Tab and Space open BOKS", ["Tab", "space"],
             potem=lambda s: czekaj_na(lambda: bez_czytnika(stan_quizu()), "the laid-out quiz")),
        Krok("Alt+F4 closes it", ["alt+F4"],
             potem=lambda s: czekaj_na(lambda: stan_quizu() is None, "the quiz to close")),
        Krok("Orca starts; Shift+Tab and Tab", ["shift+Tab", "Tab"], ["BOKS przycisk"],
             akcja=Sesja.uruchom_orke),
        Krok("Space opens the boxing quiz", ["space"], ["Boks . Pytanie1/10 ramka"] + pytanie(1),
             ["ring przycisk"]),
        Krok("question 1: answer 1 by Space", ["space"],
             ["Dobrze.", "Wynik: dobrze 1, źle 0."] + pytanie(2)),
        Krok("Orca stops: the answers are mouse-only again", akcja=Sesja.zatrzymaj_orke,
             potem=lambda s: czekaj_na(lambda: bez_czytnika(stan_quizu(), fokus=None),
                                       "the answers to leave the tab order")),
        Krok("Space answers nothing", ["space"],
             potem=lambda s: (time.sleep(1), sprawdz_liczniki(stan_quizu(), "dobrze 1", "źle 0"))),
        Krok("Orca starts again: Space answers", ["space"],
             ["Źle.", "Wynik: dobrze 1, źle 1."] + pytanie(3), akcja=Sesja.uruchom_orke),
    ]


SCENARIUSZE = {"proba": scenariusz_proba, "pozniej": scenariusz_pozniej}


def uruchom_program_bez_orki(sesja):
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 1000, None)
    sesja.uruchom_program()
    czekaj_na(lambda: okno_programu("Trofeusz"), "the program on the accessibility bus")


def koniec_programu(sesja):
    """The program ends by itself, with 0 (under the sanitizers: with nothing leaked)."""
    try:
        kod = sesja.aplikacja.wait(timeout=CZAS_STARTU)
    except subprocess.TimeoutExpired:
        raise Blad("the program did not end")
    if kod != 0:
        raise Blad(f"the program ended with {kod}")


def czekaj_na(warunek, co, czas=CZAS_KROKU):
    koniec = time.monotonic() + czas
    while time.monotonic() < koniec:
        if wynik := warunek():
            return wynik
        time.sleep(0.1)
    raise Blad(f"still waiting for {co} after {czas} s")


def okno_programu(poczatek):
    import pyatspi

    for aplikacja in pyatspi.Registry.getDesktop(0):
        if aplikacja is None or aplikacja.name != "Trofeusz":
            continue
        for okno in aplikacja:
            if (okno is not None and okno.name.startswith(poczatek)
                    and okno.getState().contains(pyatspi.STATE_SHOWING)):
                return okno
    return None


def stan_quizu():
    """What the shown quiz window offers a keyboard: its focused control, whether each answer is
    a tab stop, its counters; None while no quiz window is shown."""
    import pyatspi

    okno = okno_programu("Boks . Pytanie")
    if okno is None:
        return None
    stan = {"fokus": None, "odpowiedzi": [], "liczniki": []}
    for o in pyatspi.findAllDescendants(okno, lambda o: o is not None):
        stany = o.getState()
        if stany.contains(pyatspi.STATE_FOCUSED):
            stan["fokus"] = o.name
        if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name not in ("Od Początku", "Zakończ Test"):
            stan["odpowiedzi"].append(stany.contains(pyatspi.STATE_FOCUSABLE))
        if re.fullmatch(r"(dobrze|źle) \d+", o.name):
            stan["liczniki"].append(o.name)
    return stan


def bez_czytnika(stan, fokus="Od Początku"):
    """Whether the quiz window is as laid out: the answers no tab stops, the focus (where given)
    on "Od Początku"."""
    return (stan is not None and stan["odpowiedzi"] == [False, False, False]
            and (fokus is None or stan["fokus"] == fokus))


def sprawdz_liczniki(stan, *liczniki):
    if stan is None or stan["liczniki"] != list(liczniki):
        raise Blad(f"counters {stan and stan['liczniki']}, not {list(liczniki)}")


class Blad(Exception):
    pass


class Dziennik:
    """Orca's debug log, read line by line from the terminal it writes to, and what it spoke."""

    def __init__(self, kopia):
        self.glowny, podrzedny = os.openpty()
        tty.setraw(podrzedny)  # no echo, no "\r\n": the lines as Orca wrote them
        self.nazwa = os.ttyname(podrzedny)
        self._podrzedny = podrzedny  # kept open, so that the terminal outlives Orca's writes
        self.kopia = open(kopia, "w", encoding="utf-8")
        self.mowa = []  # utterances, in the order spoken
        self._zmiana = threading.Condition()
        threading.Thread(target=self._czytaj, daemon=True).start()

    def _czytaj(self):
        reszta = b""
        while True:
            try:
                kawalek = os.read(self.glowny, 65536)
            except OSError:
                return
            if not kawalek:
                return
            *wiersze, reszta = (reszta + kawalek).split(b"\n")
            with self._zmiana:
                for w in wiersze:
                    tekst = w.decode("utf-8", "replace")
                    self.kopia.write(tekst + "\n")
                    if m := MOWA.search(tekst):
                        self.mowa.append(m[1])
                        print(f"  orca: {m[1]}", flush=True)
                self.kopia.flush()
                self._zmiana.notify_all()

    def czekaj(self, warunek, czas):
        """Waits until warunek() holds, at most czas seconds; returns whether it did."""
        koniec = time.monotonic() + czas
        with self._zmiana:
            while not warunek():
                zostalo = koniec - time.monotonic()
                if zostalo <= 0:
                    return False
                self._zmiana.wait(zostalo)
        return True

    def od(self, nr):
        with self._zmiana:
            return list(self.mowa[nr:])


def brakujace(wypowiedzi, slowa):
    """The phrases not found in order, each within one utterance: an empty list when all were."""
    i = 0
    for n, fraza in enumerate(slowa):
        while i < len(wypowiedzi) and fraza not in wypowiedzi[i]:
            i += 1
        if i == len(wypowiedzi):
            return slowa[n:]
        # The next phrase may stand later in the same utterance.
        wypowiedzi = [wypowiedzi[i][wypowiedzi[i].index(fraza) + len(fraza):]] + wypowiedzi[i + 1:]
        i = 0
    return []


class Sesja:
    """The processes of a run: the accessibility bus, openbox, the program and Orca."""

    def __init__(self, program, profil, katalog):
        self.program, self.profil = program, profil
        self.dziennik = Dziennik(os.path.join(katalog, "orca-debug.log"))
        self.procesy = []
        self.orca = self.aplikacja = None

    def uruchom(self, polecenie, **opcje):
        proces = subprocess.Popen(polecenie, **opcje)
        self.procesy.append(proces)
        return proces

    def uruchom_program(self):
        srodowisko = dict(os.environ)
        # Qt's libraries keep no frame pointers: the quick unwinding stops in them, and a leak that
        # tests/lsan.supp forgives Qt's AT-SPI bridge could not be told by its callers.
        for opcje in ("ASAN_OPTIONS", "LSAN_OPTIONS"):
            if opcje in srodowisko:
                srodowisko[opcje] += ":fast_unwind_on_malloc=0"
        self.aplikacja = self.uruchom([self.program], env=srodowisko)

    def uruchom_orke(self):
        """Orca in a PID namespace of its own: as it starts it ends every other Orca of this user
        that it can see, this user's own screen reader among them."""
        poczatek = len(self.dziennik.mowa)
        self.orca = self.uruchom(ODDZIELNIE + ["orca", "-u", self.profil,
                                               f"--debug-file={self.dziennik.nazwa}"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        if not self.dziennik.czekaj(lambda: self.dziennik.od(poczatek), CZAS_STARTU):
            raise Blad("Orca said nothing after its start")

    def zatrzymaj_orke(self):
        zakoncz(self.orca)
        self.orca = None

    def zakoncz(self):
        for proces in reversed(self.procesy):
            zakoncz(proces)


def zakoncz(proces):
    if proces.poll() is None:
        proces.terminate()
        try:
            proces.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait()


def zagraj(sesja, kroki):
    dziennik = sesja.dziennik
    for krok in kroki:
        print(f"step: {krok.opis}" + (f" [{' '.join(krok.klawisze)}]" if krok.klawisze else ""),
              flush=True)
        poczatek = len(dziennik.mowa)
        if krok.akcja:
            krok.akcja(sesja)
        for klawisz in krok.klawisze:
            subprocess.run(["xdotool", "key", "--clearmodifiers", klawisz], check=True)
            time.sleep(0.15)
        if krok.cisza:
            time.sleep(CISZA)
            if dziennik.od(poczatek):
                raise Blad(f"{krok.opis}: Orca said {dziennik.od(poczatek)}")
            continue

        def brak():
            mowa = dziennik.od(poczatek)
            return brakujace(mowa, krok.slowa) + [f for f in krok.takze if brakujace(mowa, [f])]

        if not dziennik.czekaj(lambda: not brak(), CZAS_KROKU):
            raise Blad(f"{krok.opis}: Orca did not say {brak()} (it said {dziennik.od(poczatek)})")
        if krok.slowa or krok.takze:
            # What comes right after the last phrase still belongs to this step.
            time.sleep(0.5)
        for wzor in krok.nie:
            if zle := [w for w in dziennik.od(poczatek) if re.search(wzor, w)]:
                raise Blad(f"{krok.opis}: Orca said {zle}")
        if krok.potem:
            krok.potem(sesja)


def czekaj_na_bus():
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    koniec = time.monotonic() + CZAS_STARTU
    while time.monotonic() < koniec:
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 1000, None)
            return
        except GLib.Error:
            time.sleep(0.1)
    raise Blad("the accessibility bus did not come up")


def czekaj_na_openbox():
    koniec = time.monotonic() + CZAS_STARTU
    while time.monotonic() < koniec:
        wynik = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        if "window id" in wynik.stdout:
            return
        time.sleep(0.1)
    raise Blad("openbox did not come up")


def main():
    program, profil, katalog, scenariusz = sys.argv[1:5]
    kroki = SCENARIUSZE[scenariusz]()
    sesja = Sesja(program, profil, katalog)
    start = time.monotonic()
    try:
        sesja.uruchom(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        czekaj_na_bus()
        sesja.uruchom(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        czekaj_na_openbox()
        zagraj(sesja, kroki)
        print(f"all {len(kroki)} steps heard in {time.monotonic() - start:.1f} s", flush=True)
    except Blad as blad:
        print(f"FAIL: {blad}", file=sys.stderr)
        return 1
    finally:
        sesja.zakoncz()
    return 0


if __name__ == "__main__":
    sys.exit(main())
