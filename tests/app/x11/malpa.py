"""A black-box monkey: the real program on an X server, driven by xdotool as a user would drive it.

    malpa.py PROGRAM [--ziarno N] [--sekundy S] [--wm]

Real clicks, bursts of them while the program is stopped (SIGSTOP/SIGCONT), double-clicks, keys,
window-manager closes, minimises and resizes, all from a seeded generator. After every action the
program is given time to settle (it must answer _NET_WM_PING), and then what it shows is checked:
  - at most one quiz or author window is up, at most one message box, and the note about the
    program never stands beside a quiz or author window;
  - while one of them is up the main window is inert: a click on a part of it that no other
    window covers changes nothing;
  - a quiz window's caption, strip and counters agree with a model of the answers: the caption
    carries the question n, the cells before n are lime or red and the rest white, each counter
    shows as many as the strip has of its colour, a single click on an answer moves to n + 1 and
    the same answer to the same question always gets the same verdict;
  - the program answers _NET_WM_PING; it ends only on a user's command to the main window, with
    status 0; and it writes no sanitizer report.
Prints the seed first, so that a run can be replayed; the figures at the end. Exits 1 at the first
thing that is not so. The wrapper `uruchom-malpe` gives it an X server, with openbox or without.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X

from okna import Ekran, czekaj, xdotool

NAGLOWKI = ["Boks . Pytanie", "Piłka nożna. Pytanie", "Skoki narciarskie . Pytanie",
            "Lekka atletyka - skoki . Pytanie", "Lekka atletyka - biegi. Pytanie",
            "Lekka atletyka - rzuty . Pytanie"]
TYTUL_QUIZU = re.compile(r"^(.*?)(\d+)/10$")

# The main window's controls (left, top, width, height) in its client area below the menu bar,
# and the menu commands in the menu bar.
GLOWNE = {"koniec": (174, 320, 107, 25), "BitBtn1": (24, 48, 177, 25),
          "BitBtn2": (248, 48, 177, 25), "BitBtn3": (24, 128, 177, 25),
          "BitBtn4": (248, 88, 177, 25), "BitBtn5": (24, 88, 177, 25),
          "BitBtn6": (248, 128, 177, 25)}
MENU = {"Autor": (20, 9), "Program": (68, 9)}
KLIENT_GLOWNEGO = (454, 360)
# The quiz window's controls.
ODPOWIEDZI = [(176, 232, 233, 25), (176, 280, 233, 25), (176, 328, 233, 25)]
PRZYCISKI_QUIZU = {"OdPoczatku": (488, 256, 81, 25), "ZakonczTest": (488, 312, 81, 25)}
PASEK = [76, 123, 170, 217, 264, 311, 358, 405, 452, 500]  # strip cells at top 12, 25 x 25
LICZNIKI = {"dobrze": (220, 96, 45, 40), "zle": (320, 96, 45, 40)}
ROZMIAR_QUIZU = (569, 353)  # below this the quiz window scrolls
BIALY, LIMONKA, CZERWONY = (255, 255, 255), (0, 255, 0), (255, 0, 0)
KLAWISZE = ["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Return", "space", "Escape",
            "alt+a", "alt+p", "alt+F4"]
RAPORT_SANITIZERA = re.compile(rb"(ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: )")


class Usterka(Exception):
    pass


def srodek(prostokat):
    lewa, gora, szer, wys = prostokat
    return (lewa + szer // 2, gora + wys // 2)


class Malpa:
    def __init__(self, argumenty):
        self.a = argumenty
        self.los = random.Random(argumenty.ziarno)
        self.ekran = Ekran()
        self.akcje = self.zdarzenia = self.uruchomienia = 0
        self.sprawdzone = {"answers": 0, "inert main window": 0, "strips": 0}
        self.werdykty = {}  # (set, question, answer) -> right
        self.glify = {}  # a counter's pixels -> the number they show
        self.historia = []
        self.ostatni_klik, self.drugi_klik = (None, 0.0), False
        self.pod_modalnym = 0  # actions in a row with a window over the main one
        self.dziennik = tempfile.NamedTemporaryFile(prefix="trofeusz-stderr-", delete=False)
        self.program = None

    # -- the program -------------------------------------------------------------------------

    def uruchom(self):
        self.uruchomienia += 1
        srodowisko = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([self.a.program], env=srodowisko, stdout=self.dziennik,
                                        stderr=self.dziennik)
        self.glowne = czekaj(lambda: next(
            (o for o in self.okna() if o.tytul == "Trofeusz" and (o.ramka != (0, 0, 0, 0)
                                                                  or not self.a.wm)), None),
            "the main window", czas=30)
        self.menu = self.glowne.wysokosc - KLIENT_GLOWNEGO[1]
        return self.uspokoj()

    def okna(self):
        return self.ekran.okna_programu(self.program.pid)

    def sanitizer(self):
        with open(self.dziennik.name, "rb") as plik:
            tekst = plik.read()
        if RAPORT_SANITIZERA.search(tekst):
            raise Usterka("sanitizer report:\n" + tekst.decode("utf-8", "replace")[-3000:])

    def uspokoj(self):
        """Waits until the program has handled what it was sent and its windows stand still."""
        # The program answers a ping as it reads it, before the input read with it has been
        # handled, and a click that openbox lets through reaches it later still. So the windows
        # must also stand still: two readings of everything that is checked, 50 ms apart, agree.
        # The second reading is the one returned and checked.
        poprzedni = None
        for _ in range(50):
            for _ in range(2):
                if self.program.poll() is not None:
                    return None
                if not self.ekran.pinguj(self.glowne, czas=10) and self.program.poll() is None:
                    raise Usterka("the program does not answer _NET_WM_PING")
            time.sleep(0.05)
            okna = self.okna()
            for o in okna:
                o.odczyt = None
                if self.rodzaj(o) == "quiz" and self.quiz_czytelny(o):
                    pasek = self.pasek(o)
                    if pasek:
                        o.odczyt = (pasek, self.licznik(o, "dobrze"), self.licznik(o, "zle"))
            stan = self.stan(okna) + tuple(o.odczyt for o in okna)
            if stan == poprzedni:
                return okna
            poprzedni = stan
        raise Usterka("the windows never stand still")

    # -- what the program shows --------------------------------------------------------------

    def stan(self, okna):
        return tuple(sorted((o.id, o.tytul, o.ukryte, o.szerokosc, o.wysokosc) for o in okna))

    def rodzaj(self, okno):
        if okno.id == self.glowne.id:
            return "glowne"
        if okno.tytul == "Autor programu":
            return "autor"
        if okno.tytul == "Trofeusz":
            return "pudelko"
        dopasowanie = TYTUL_QUIZU.match(okno.tytul or "")
        if dopasowanie and dopasowanie.group(1) in NAGLOWKI:
            return "quiz"
        return "inne"

    def quiz_czytelny(self, okno):
        return (not okno.ukryte and okno.szerokosc >= ROZMIAR_QUIZU[0]
                and okno.wysokosc >= ROZMIAR_QUIZU[1])

    def pasek(self, okno):
        kolory = []
        for lewa in PASEK:
            kolor = okno.piksel(lewa + 4, 12 + 4)  # inside the bevels, clear of the number
            if kolor not in (BIALY, LIMONKA, CZERWONY):
                return None  # covered by another window
            kolory.append(kolor)
        return kolory

    def licznik(self, okno, nazwa):
        lewa, gora, szer, wys = LICZNIKI[nazwa]
        return okno.x_okno.get_image(lewa + 3, gora + 3, szer - 6, wys - 6, X.ZPixmap,
                                     0xFFFFFFFF).data

    def sprawdz_okna(self, okna):
        rodzaje = [self.rodzaj(o) for o in okna]
        quizy_i_autor = [o for o, r in zip(okna, rodzaje) if r in ("quiz", "autor")]
        pudelka = [o for o, r in zip(okna, rodzaje) if r == "pudelko"]
        if len(quizy_i_autor) > 1:
            raise Usterka(f"two modal windows up at once: {quizy_i_autor}")
        if len(pudelka) > 1:
            raise Usterka(f"{len(pudelka)} message boxes up at once")
        if pudelka and quizy_i_autor and quizy_i_autor[0].tytul == "Autor programu":
            raise Usterka("a message box beside the author window")
        if "inne" in rodzaje:
            raise Usterka(f"a window of no known kind: {okna}")
        return (quizy_i_autor[0] if quizy_i_autor else None), (pudelka[0] if pudelka else None)

    def sprawdz_quiz(self, quiz, pudelko):
        """Caption, strip and counters agree with each other; returns (set, n, strip) or None."""
        dopasowanie = TYTUL_QUIZU.match(quiz.tytul)
        zestaw, n = NAGLOWKI.index(dopasowanie.group(1)), int(dopasowanie.group(2))
        if not 1 <= n <= 10:
            raise Usterka(f"caption {quiz.tytul!r}")
        if not getattr(quiz, "odczyt", None):
            return zestaw, n, None
        pasek, dobrze, zle = quiz.odczyt
        self.sprawdzone["strips"] += 1
        koniec = pudelko is not None and n == 10 and pasek[9] != BIALY
        for k, kolor in enumerate(pasek, start=1):
            odpowiedziany = k < n or (k == n and koniec)
            if odpowiedziany != (kolor != BIALY):
                raise Usterka(f"at {quiz.tytul!r} strip cell {k} is {kolor}")
        for nazwa, kolor, obraz in (("dobrze", LIMONKA, dobrze), ("zle", CZERWONY, zle)):
            liczba = pasek.count(kolor)
            znana = self.glify.setdefault(obraz, liczba)
            if znana != liczba:
                raise Usterka(f"counter {nazwa} shows what it showed for {znana}, but the strip "
                              f"has {liczba} (at {quiz.tytul!r})")
        return zestaw, n, pasek

    # -- actions -----------------------------------------------------------------------------

    def punkt_glownego(self, prostokat, menu=True):
        x, y = srodek(prostokat)
        return (self.glowne.x + x, self.glowne.y + (self.menu if menu else 0) + y)

    def cel_glownego(self):
        if self.los.random() < 0.35:
            nazwa = self.los.choice(list(MENU))
            x, y = MENU[nazwa]
            return nazwa, (self.glowne.x + x, self.glowne.y + y)
        nazwa = self.los.choice(list(GLOWNE))
        return nazwa, self.punkt_glownego(GLOWNE[nazwa])

    def cel_quizu(self, quiz):
        los = self.los.random()
        if los < 0.75:
            a = self.los.randrange(3)
            x, y = srodek(ODPOWIEDZI[a])
            return f"odpowiedz{a + 1}", (quiz.x + x, quiz.y + y)
        if los < 0.9:
            nazwa = self.los.choice(list(PRZYCISKI_QUIZU))
            x, y = srodek(PRZYCISKI_QUIZU[nazwa])
            return nazwa, (quiz.x + x, quiz.y + y)
        return "surface", (quiz.x + self.los.randrange(quiz.szerokosc),
                           quiz.y + self.los.randrange(quiz.wysokosc))

    def losowy_cel(self, okna):
        quiz = next((o for o in okna if self.rodzaj(o) == "quiz" and not o.ukryte), None)
        if quiz and self.los.random() < 0.85:
            return ("quiz",) + self.cel_quizu(quiz)
        return ("glowne",) + self.cel_glownego()

    def klik(self, punkt, podwojny=False):
        # A press soon after one at the same place is the second of a double-click, which Qt
        # (at 400 ms by default) gives no click of its own: no answer is expected of it.
        self.drugi_klik = (punkt == self.ostatni_klik[0]
                           and time.monotonic() - self.ostatni_klik[1] < 1.0)
        self.ostatni_klik = (punkt, float("inf"))  # the time is taken once it has been sent
        self.zdarzenia += 5 if podwojny else 3
        return ["mousemove", punkt[0], punkt[1], "click", "--repeat", 2 if podwojny else 1,
                "--delay", 60, 1]

    def zamknij_przez_wm(self, okno):
        self.ekran.zamknij(okno)
        self.zdarzenia += 1

    def akcja(self, okna):
        """Does one random action; returns what the model expects of it, or None."""
        los = self.los.random()
        widoczne = [o for o in okna if not o.ukryte]
        # A user who finds everything minimised brings it back, and one who has been kept in a
        # modal window for a while closes it, topmost first.
        modalne = [o for o in okna if self.rodzaj(o) != "glowne"]
        self.pod_modalnym = self.pod_modalnym + 1 if modalne else 0
        if okna and not widoczne and self.los.random() < 0.6:
            self.historia.append("activate the main window")
            subprocess.run(["xdotool", "windowactivate", str(self.glowne.id)], check=False,
                           stderr=subprocess.DEVNULL)
            self.zdarzenia += 1
            return None
        if self.pod_modalnym > self.los.randint(6, 20):
            okno = max(modalne, key=lambda o: self.rodzaj(o) == "pudelko")
            self.historia.append(f"window-manager close of {okno}, kept up long enough")
            self.zamknij_przez_wm(okno)
            return ("zamkniecie", okno)
        if los < 0.55:
            okno, nazwa, punkt = self.losowy_cel(okna)
            podwojny = self.los.random() < 0.15
            self.historia.append(f"{'double-click' if podwojny else 'click'} {okno}:{nazwa}")
            xdotool(*self.klik(punkt, podwojny))
            self.ostatni_klik = (punkt, time.monotonic())
            return ("klik", okno, nazwa, punkt)
        if los < 0.67:
            # A burst while the program is stopped: a chattering button, or a user who goes on
            # clicking while nothing seems to happen.
            ile = self.los.randint(2, 20)
            powtarzany = self.los.random() < 0.5
            cele = [self.losowy_cel(okna)] * ile if powtarzany else [
                self.losowy_cel(okna) for _ in range(ile)]
            if self.los.random() < 0.5:
                # Most often a menu command first: its window comes up only after the press.
                nazwa = self.los.choice(list(MENU))
                x, y = MENU[nazwa]
                cele[0] = ("glowne", nazwa, (self.glowne.x + x, self.glowne.y + y))
                if powtarzany:
                    cele = [cele[0]] * ile
            self.historia.append(f"burst of {ile} while stopped: {[c[:2] for c in cele]}")
            polecenia = []
            for _, _, punkt in cele:
                polecenia += self.klik(punkt, self.los.random() < 0.1)
            os.kill(self.program.pid, signal.SIGSTOP)
            try:
                xdotool(*polecenia)
                self.ostatni_klik = (cele[-1][2], time.monotonic())
                time.sleep(self.los.uniform(0.05, 0.4))
            finally:
                os.kill(self.program.pid, signal.SIGCONT)
            return None
        if los < 0.80:
            klawisz = self.los.choice(KLAWISZE)
            self.historia.append(f"key {klawisz}")
            self.zdarzenia += 2 * (klawisz.count("+") + 1)
            xdotool("key", klawisz)
            return None
        if los < 0.85 and widoczne:
            okno = self.los.choice(widoczne)
            self.historia.append(f"window-manager close of {okno}")
            self.zamknij_przez_wm(okno)
            return ("zamkniecie", okno)
        if los < 0.91 and widoczne:
            okno = self.los.choice(okna)
            if self.a.wm and not okno.ukryte and self.los.random() < 0.5:
                self.historia.append(f"minimise {okno}")
                subprocess.run(["xdotool", "windowminimize", str(okno.id)], check=False)
            else:
                self.historia.append(f"activate {okno}")
                subprocess.run(["xdotool", "windowactivate", str(okno.id)], check=False,
                               stderr=subprocess.DEVNULL)
            self.zdarzenia += 1
            return None
        if los < 0.95 and widoczne:
            okno = self.los.choice(widoczne)
            rozmiar = (self.los.randint(200, 900), self.los.randint(150, 650))
            if self.rodzaj(okno) in ("glowne", "quiz") and self.los.random() < 0.6:
                rozmiar = ((KLIENT_GLOWNEGO[0], KLIENT_GLOWNEGO[1] + self.menu)
                           if self.rodzaj(okno) == "glowne" else (600, 393))
            self.historia.append(f"resize {okno} to {rozmiar}")
            subprocess.run(["xdotool", "windowsize", str(okno.id), *map(str, rozmiar)],
                           check=False)
            self.zdarzenia += 1
            return None
        # A stall on its own: the program stopped for a moment with nothing sent.
        self.historia.append("stall")
        os.kill(self.program.pid, signal.SIGSTOP)
        time.sleep(self.los.uniform(0.05, 0.3))
        os.kill(self.program.pid, signal.SIGCONT)
        return None

    # -- the model ---------------------------------------------------------------------------

    def zaslaniany(self, punkt, okna, okno):
        """Whether another of the program's windows stands above okno at punkt."""
        for o in okna:
            if o.id == okno.id or o.ukryte or o.poziom <= okno.poziom:
                continue
            lewa, gora, szer, wys = o.ramka_na_ekranie()
            if lewa <= punkt[0] < lewa + szer and gora <= punkt[1] < gora + wys:
                return True
        return False

    def sprawdz_oczekiwania(self, oczekiwanie, przed, po, okna_przed, okna_po):
        rodzaj = oczekiwanie[0] if oczekiwanie else None
        quiz_przed, pudelko_przed = przed
        quiz_po, pudelko_po = po
        if rodzaj == "klik" and oczekiwanie[1] == "glowne":
            glowne = next(o for o in okna_przed if o.id == self.glowne.id)
            modalne = quiz_przed or pudelko_przed
            if (modalne and not glowne.ukryte
                    and not self.zaslaniany(oczekiwanie[3], okna_przed, glowne)):
                self.sprawdzone["inert main window"] += 1
                if self.stan(okna_przed) != self.stan(okna_po) or self.program.poll() is not None:
                    raise Usterka(f"a click on {oczekiwanie[2]} of the main window under "
                                  f"{modalne} changed {self.stan(okna_przed)} into "
                                  f"{self.stan(okna_po)}")
        if (rodzaj == "klik" and oczekiwanie[1] == "quiz" and not self.drugi_klik
                and (not self.a.wm or (quiz_przed and self.aktywne_przed == quiz_przed.id))
                and oczekiwanie[2].startswith("odpowiedz") and quiz_przed and not pudelko_przed
                and self.quiz_czytelny(quiz_przed) and quiz_po and quiz_po.id == quiz_przed.id
                and not self.zaslaniany(oczekiwanie[3], okna_przed, quiz_przed)):
            zestaw, n, _ = self.sprawdz_quiz(quiz_przed, None)
            self.sprawdzone["answers"] += 1
            _, n_po, pasek_po = self.sprawdz_quiz(quiz_po, pudelko_po)
            oczekiwane = n if n == 10 else n + 1
            if n_po != oczekiwane or (n == 10) != (pudelko_po is not None):
                raise Usterka(f"one click on an answer at {quiz_przed.tytul!r} led to "
                              f"{quiz_po.tytul!r}, box {pudelko_po}")
            if pasek_po is not None:
                klucz = (zestaw, n, int(oczekiwanie[2][-1]))
                dobra = pasek_po[n - 1] == LIMONKA
                if self.werdykty.setdefault(klucz, dobra) != dobra:
                    raise Usterka(f"answer {klucz[2]} to question {n} of set {zestaw + 1} was "
                                  f"{'right' if not dobra else 'wrong'} before, not now")

    def zakoncz(self):
        """Closes the windows from the top down, as a user would; the program ends with 0."""
        for _ in range(10):
            if self.program.poll() is not None:
                break
            kolejnosc = {"pudelko": 0, "quiz": 1, "autor": 1, "glowne": 2}
            okna = sorted(self.okna(), key=lambda o: kolejnosc.get(self.rodzaj(o), 0))
            if okna:
                self.zamknij_przez_wm(okna[0])
            time.sleep(0.3)
        try:
            kod = self.program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Usterka("the program did not end once its windows were closed")
        if kod != 0:
            raise Usterka(f"the program ended with status {kod}")

    def przebieg(self):
        print(f"monkey: seed {self.a.ziarno} ({'openbox' if self.a.wm else 'no window manager'}),"
              f" {self.a.sekundy} s; replay with --ziarno {self.a.ziarno}", flush=True)
        start = time.monotonic()
        okna = self.uruchom()
        przed = self.sprawdz_okna(okna)
        while time.monotonic() - start < self.a.sekundy:
            self.akcje += 1
            # openbox may drop a click that lands while it hands the focus back to a window.
            self.aktywne_przed = self.ekran.aktywne() if self.a.wm else None
            oczekiwanie = self.akcja(okna)
            okna_po = self.uspokoj()
            self.sanitizer()
            if okna_po is None:
                self.program.wait(timeout=30)
                kod = self.program.returncode
                doglownego = oczekiwanie and (oczekiwanie[0] == "zamkniecie"
                                             and oczekiwanie[1].id == self.glowne.id
                                             or oczekiwanie[0] == "klik"
                                             and oczekiwanie[1] == "glowne")
                klawisz = self.historia[-1].startswith("key")
                seria = self.historia[-1].startswith("burst")
                if kod != 0:
                    raise Usterka(f"the program ended with status {kod}")
                # A burst may close a modal window and then reach "Koniec Programu".
                if przed != (None, None) and not seria:
                    raise Usterka(f"the program ended while {przed} was up")
                if not (doglownego or klawisz or seria):
                    raise Usterka("the program ended without a command to the main window")
                okna, przed = self.uruchom(), (None, None)
                continue
            po = self.sprawdz_okna(okna_po)
            if po[0] and po[0].tytul != "Autor programu":
                self.sprawdz_quiz(po[0], po[1])
            self.sprawdz_oczekiwania(oczekiwanie, przed, po, okna, okna_po)
            okna, przed = okna_po, po
        sekundy = time.monotonic() - start
        self.zakoncz()
        self.sanitizer()
        print(f"monkey: seed {self.a.ziarno}: {self.akcje} actions, about {self.zdarzenia} input "
              f"events, {self.uruchomienia} starts, {len(self.werdykty)} verdicts learned, checked "
              f"{self.sprawdzone}, {sekundy:.0f} s, no fault", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--ziarno", type=int, default=None)
    parser.add_argument("--sekundy", type=float, default=30)
    parser.add_argument("--wm", action="store_true", help="openbox manages the windows")
    argumenty = parser.parse_args()
    if argumenty.ziarno is None:
        argumenty.ziarno = random.SystemRandom().randrange(1 << 31)
    malpa = Malpa(argumenty)
    start = time.monotonic()
    try:
        malpa.przebieg()
    except (Usterka, AssertionError) as usterka:
        print(f"monkey: FAULT after {malpa.akcje} actions, about {malpa.zdarzenia} input events, "
              f"{time.monotonic() - start:.1f} s (seed {argumenty.ziarno}): {usterka}")
        print("last actions:", *malpa.historia[-8:], sep="\n  ")
        try:
            for o in malpa.okna():
                print("  window:", o)
        except Exception:
            pass
        if malpa.program and malpa.program.poll() is None:
            os.kill(malpa.program.pid, signal.SIGCONT)
            malpa.program.kill()
        return 1
    finally:
        os.unlink(malpa.dziennik.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
