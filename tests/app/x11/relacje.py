"""How the program's windows stand towards each other under a real window manager (openbox):

    relacje.py PROGRAM

The quiz window, the author window and the message boxes are transient for the window they are
opened from (WM_TRANSIENT_FOR); the quiz window keeps its minimise and maximise buttons; the
author window offers no maximise and asks for no minimise, and minimising it takes the main window
with it, so neither is left behind; every box is centred on the screen within 1 px, its frame
included. Exits 1 at the first thing that is not so. The wrapper `na-serwerze` gives it an X
server and openbox.
"""
import os
import subprocess
import sys

from okna import Ekran, czekaj, xdotool

# Places in the windows, as they are laid out; the main window's below its menu bar.
BOKS = (24 + 88, 48 + 12)
KONIEC = (174 + 53, 320 + 12)
AUTOR = (20, 9)  # the menu commands "Autor" and "Program" in the menu bar
PROGRAM = (68, 9)
KLIENT_GLOWNEGO = 360  # the main window's client height below the menu bar
ODPOWIEDZI = [(176 + 116, 232 + 12), (176 + 116, 280 + 12)]  # far enough apart for no double-click
ZAKONCZ_TEST = (488 + 40, 312 + 12)


class Blad(Exception):
    pass


def sprawdz(warunek, opis):
    if not warunek:
        raise Blad(opis)
    print("ok:", opis)


def kliknij(okno, miejsce, menu=0):
    xdotool("mousemove", okno.x + miejsce[0], okno.y + menu + miejsce[1], "click", "1")


def otworz(okno, miejsce, menu, warunek, co):
    """Clicks until warunek() gives the window the click opens, and returns it. Right after a
    modal window has closed openbox may still be handing the focus back, and a click then can be
    lost on its way (the outside monkey tells such clicks apart); this test is about how the
    windows stand, so it clicks again, at most twice more, before it gives up."""
    for proba in range(3):
        kliknij(okno, miejsce, menu)
        try:
            return czekaj(warunek, co, czas=4 if proba < 2 else 10)
        except AssertionError:
            if proba == 2:
                raise
            print("note: no", co, "after the click; clicking again")


def main():
    program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    ekran = Ekran()
    okna = lambda: ekran.okna_programu(program.pid)
    jedno = lambda warunek: (lambda: next((o for o in okna() if warunek(o)), None))
    try:
        glowne = czekaj(jedno(lambda o: o.tytul == "Trofeusz" and o.ramka != (0, 0, 0, 0)),
                        "the main window framed by openbox")
        sprawdz(ekran.pinguj(glowne), "the program answers _NET_WM_PING")
        sprawdz(glowne.wlasciciel is None, "the main window belongs to no other window")
        menu = glowne.wysokosc - KLIENT_GLOWNEGO

        def srodek_pudelka(pudelko):
            lewa, gora, szer, wys = pudelko.ramka_na_ekranie()
            return (abs(2 * lewa + szer - ekran.szerokosc) <= 2
                    and abs(2 * gora + wys - ekran.wysokosc) <= 2)

        def pudelko_nad(wlasciciel):
            pudelko = czekaj(jedno(lambda o: o.tytul == "Trofeusz" and o.modalne), "a message box")
            sprawdz(pudelko.wlasciciel == wlasciciel.id,
                    f"the box is transient for {wlasciciel.tytul!r}")
            try:
                czekaj(lambda: srodek_pudelka(czekaj(jedno(lambda o: o.id == pudelko.id), "box")),
                       "the box centred", czas=5)
            except AssertionError:
                raise Blad(f"the box's frame {pudelko.ramka_na_ekranie()} is not centred "
                           f"on the {ekran.szerokosc} x {ekran.wysokosc} screen")
            print("ok: the box's frame is centred on the screen within 1 px")
            ekran.zamknij(pudelko)
            czekaj(lambda: not any(o.id == pudelko.id for o in okna()), "the box closed")

        # A quiz window, and the end box of an attempt inside it.
        kliknij(glowne, BOKS, menu)
        quiz = czekaj(jedno(lambda o: (o.tytul or "").startswith("Boks")), "the quiz window")
        sprawdz(quiz.wlasciciel == glowne.id, "the quiz window is transient for the main window")
        dozwolone = quiz.dozwolone()
        sprawdz({"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"} <= dozwolone,
                "the quiz window can still be minimised and maximised")
        for n in range(1, 11):
            czekaj(jedno(lambda o: o.tytul == f"Boks . Pytanie{n}/10"), f"question {n}")
            kliknij(quiz, ODPOWIEDZI[n % 2])
        pudelko_nad(quiz)
        if any(o.id == quiz.id for o in okna()):
            kliknij(quiz, ZAKONCZ_TEST)
        czekaj(lambda: not any(o.id == quiz.id for o in okna()), "the quiz window closed")

        # The author window.
        autor = otworz(glowne, AUTOR, 0, jedno(lambda o: o.tytul == "Autor programu"),
                       "the author window")
        sprawdz(autor.wlasciciel == glowne.id, "the author window is transient for the main window")
        dozwolone = autor.dozwolone()
        sprawdz(not dozwolone & {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                 "_NET_WM_ACTION_RESIZE"},
                "the window manager offers no maximise and no resize for the author window")
        motif = autor.motif()
        sprawdz(motif is not None and motif[0] & 1 and not motif[1] & (0x08 | 0x10),
                "the author window asks for neither minimise nor maximise (_MOTIF_WM_HINTS)")
        # openbox offers its iconify button on every dialog, whatever the hints say: minimising
        # the author window must then take the main window with it, and restoring it restores both.
        xdotool("windowminimize", autor.id)
        czekaj(lambda: all(o.stan_wm() == 3 for o in okna() if o.id in (glowne.id, autor.id)),
               "the main window minimised with the author window")
        print("ok: minimising the author window minimises the main window with it")
        xdotool("windowactivate", glowne.id)
        czekaj(lambda: all(o.stan_wm() == 1 for o in okna() if o.id in (glowne.id, autor.id)),
               "both restored")
        print("ok: restoring the main window restores the author window")
        ekran.zamknij(autor)
        czekaj(lambda: not any(o.id == autor.id for o in okna()), "the author window closed")

        # The note about the program, once the main window is active again.
        czekaj(lambda: ekran.aktywne() == glowne.id, "the main window active")
        otworz(glowne, PROGRAM, 0, jedno(lambda o: o.tytul == "Trofeusz" and o.modalne),
               "a message box")
        pudelko_nad(glowne)

        kliknij(glowne, KONIEC, menu)
        sprawdz(program.wait(timeout=10) == 0, "Koniec Programu ends the program")
    except (Blad, AssertionError) as blad:
        print("FAIL:", blad)
        for o in okna():
            print("  window:", o, "transient for", o.wlasciciel and hex(o.wlasciciel))
        program.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
