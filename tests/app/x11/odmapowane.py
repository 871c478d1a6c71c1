"""A modal window of the program unmapped by another X client (xdotool windowunmap):

    odmapowane.py PROGRAM

A quiz window unmapped in the middle of an attempt counts as closed: the main window takes input
again, and "BOKS" opens the quiz at question 1 with nothing answered. So does the author window,
and so does the end box of an attempt, as if its "OK" had been pressed. Minimising the quiz
window or switching to another desktop, which the window manager does by unmapping it too,
changes nothing: it comes back at the question it was at. The last check ends the program with
"Koniec Programu". Exits 1 at the first thing that is not so. The wrapper gives it an X server,
with openbox or with no window manager.
"""
import os
import subprocess
import sys
import time

from okna import Ekran, czekaj, xdotool

# Places in the windows, as they are laid out; the main window's below its menu bar.
BOKS = (24 + 88, 48 + 12)
KONIEC = (174 + 53, 320 + 12)
AUTOR = (20, 9)  # the menu command "Autor" in the menu bar
KLIENT_GLOWNEGO = 360  # the main window's client height below the menu bar
ODPOWIEDZ = [None, (176 + 116, 232 + 12), (176 + 116, 280 + 12), (176 + 116, 328 + 12)]
DOBRE_BOKS = [1, 2, 3, 2, 1, 2, 1, 3, 2, 1]  # the right answers of the boxing set


class Blad(Exception):
    pass


def stan(o):
    """WM_STATE of a window just listed; "gone" for one destroyed since, as a closed box is."""
    try:
        return o.stan_wm()
    except Exception:
        return "gone"


def sprawdz(warunek, opis):
    if not warunek:
        raise Blad(opis)
    print("ok:", opis)


def main():
    program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    ekran = Ekran()
    z_menedzerem = ekran.root.get_full_property(ekran.atom("_NET_SUPPORTING_WM_CHECK"), 0) is not None
    okna = lambda: ekran.okna_programu(program.pid)

    def okno(tytul, czas=10.0):
        return czekaj(lambda: next((o for o in okna() if o.tytul == tytul and not o.ukryte
                                    and stan(o) not in (3, "gone")), None), repr(tytul), czas)

    def brak(tytul):
        czekaj(lambda: not any(o.tytul == tytul and stan(o) not in (3, "gone") for o in okna()),
               f"no {tytul!r} on the screen")

    def kliknij(o, miejsce, menu=0):
        xdotool("mousemove", o.x + miejsce[0], o.y + menu + miejsce[1], "click", "1")

    try:
        glowne = okno("Trofeusz")
        menu = glowne.wysokosc - KLIENT_GLOWNEGO

        def otworz_boks():
            """Clicks BOKS until the quiz window is there: a window withdrawn from outside is
            closed a moment later, and the main window takes no click before."""
            koniec = time.monotonic() + 10
            while True:
                kliknij(glowne, BOKS, menu)
                try:
                    return okno("Boks . Pytanie1/10", czas=0.5)
                except AssertionError:
                    if time.monotonic() > koniec:
                        raise

        # Unmapped halfway through an attempt.
        quiz = otworz_boks()
        kliknij(quiz, ODPOWIEDZ[1])
        quiz = okno("Boks . Pytanie2/10")
        xdotool("windowunmap", quiz.id)
        brak("Boks . Pytanie2/10")
        quiz = otworz_boks()
        sprawdz(True, "after the quiz window was unmapped, BOKS opens it again at question 1")
        # Inside the cell's bevels, beside its number.
        czekaj(lambda: quiz.piksel(76 + 4, 12 + 4) == (255, 255, 255), "a white cell 1", 5)
        sprawdz(True, "the strip cell of question 1 is white again")

        if z_menedzerem:
            # The window manager unmaps it too, to minimise it or to show another desktop.
            kliknij(quiz, ODPOWIEDZ[1])
            quiz = okno("Boks . Pytanie2/10")
            xdotool("windowminimize", quiz.id)
            czekaj(lambda: all(stan(o) == 3 for o in okna() if o.id == quiz.id),
                   "the quiz window minimised")
            xdotool("windowactivate", quiz.id)
            quiz = okno("Boks . Pytanie2/10")
            sprawdz(True, "minimised and restored, the quiz window is still at question 2")
            xdotool("set_desktop", 1)
            czekaj(lambda: all(stan(o) == 3 for o in okna() if o.id == quiz.id),
                   "the quiz window off the desktop shown")
            xdotool("set_desktop", 0)
            quiz = okno("Boks . Pytanie2/10")
            sprawdz(True, "after a desktop switch there and back, it is still at question 2")
            xdotool("windowunmap", quiz.id)
            brak("Boks . Pytanie2/10")
            quiz = otworz_boks()

        # The end box of a perfect attempt, unmapped: as if its OK were pressed, the quiz window
        # closes.
        for n, dobra in enumerate(DOBRE_BOKS, start=1):
            quiz = okno(f"Boks . Pytanie{n}/10")
            kliknij(quiz, ODPOWIEDZ[dobra])
        pudelko = czekaj(lambda: next((o for o in okna()
                                       if o.tytul == "Trofeusz" and o.wlasciciel == quiz.id),
                                      None), "the end box")
        xdotool("windowunmap", pudelko.id)
        brak("Boks . Pytanie10/10")
        sprawdz(True, "the end box unmapped, the perfect attempt closed the quiz window")

        # The author window, unmapped: the main window takes input again, and the last click
        # on "Koniec Programu" ends the program.
        kliknij(glowne, AUTOR)
        autor = okno("Autor programu")
        xdotool("windowunmap", autor.id)
        koniec = time.monotonic() + 10
        while program.poll() is None and time.monotonic() < koniec:
            kliknij(glowne, KONIEC, menu)
            time.sleep(0.5)
        sprawdz(program.wait(timeout=1) == 0,
                "with the author window unmapped, Koniec Programu ends the program")
    except (Blad, AssertionError, subprocess.TimeoutExpired) as blad:
        print("FAIL:", blad)
        for o in okna():
            print("  window:", o, "WM_STATE", stan(o))
        program.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
