"""The program has no command line: Qt's own options on it change nothing.

    opcje_qt.py PROGRAM

Starts PROGRAM without arguments and reads its main window (caption, place, size and every pixel
of it); then starts it once per option Qt would otherwise obey (-reverse, -stylesheet,
-qwindowtitle, -style, -qwindowgeometry, -platform) and expects the same window
each time, on this X server. Exits 1 at the first difference. The wrapper gives it an X server
without a window manager, where every window stands where it asks to.
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X

from okna import Ekran, czekaj

KLIENT_GLOWNEGO = (454, 360)  # the main window's client area below its menu bar


def obraz(okno):
    return okno.x_okno.get_image(0, 0, okno.szerokosc, okno.wysokosc, X.ZPixmap, 0xFFFFFFFF).data


def glowne_okno(program, argumenty):
    """The main window of PROGRAM started with argumenty, once it has stopped changing: its
    caption, its place and size, and its pixels."""
    proces = subprocess.Popen([program, *argumenty], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                              stderr=subprocess.PIPE, text=True)
    ekran = Ekran()
    try:
        okno = czekaj(lambda: next(iter(ekran.okna_programu(proces.pid)), None),
                      f"a window of the program started with {argumenty}")
        # The background picture is drawn on the first paint: two reads alike, a moment apart.
        poprzedni, obecny = None, obraz(okno)
        koniec = time.monotonic() + 10
        while obecny != poprzedni and time.monotonic() < koniec:
            time.sleep(0.3)
            okno = next(iter(ekran.okna_programu(proces.pid)), okno)
            poprzedni, obecny = obecny, obraz(okno)
        return (okno.tytul, (okno.x, okno.y, okno.szerokosc, okno.wysokosc), obecny)
    finally:
        proces.kill()
        bledy = proces.communicate()[1]
        if bledy.strip():
            print(f"  stderr with {argumenty}: {bledy.strip()}")


def main():
    program = sys.argv[1]
    with tempfile.NamedTemporaryFile("w", suffix=".qss") as arkusz:
        arkusz.write("* { background: magenta; color: yellow; }\n")
        arkusz.flush()
        opcje = [["-reverse"], ["-stylesheet", arkusz.name], ["-qwindowtitle", "XXX"],
                 ["-style", "windows"], ["-qwindowgeometry", "200x100+300+300"],
                 ["-platform", "offscreen"]]
        tytul, miejsce, piksele = glowne_okno(program, [])
        if tytul != "Trofeusz" or miejsce[2:] < KLIENT_GLOWNEGO:
            print(f"FAIL: without arguments the main window is {tytul!r} at {miejsce}")
            return 1
        print(f"ok: without arguments: {tytul!r} at {miejsce}")
        bledy = 0
        for argumenty in opcje:
            try:
                t, m, p = glowne_okno(program, argumenty)
            except AssertionError as blad:
                print(f"FAIL: {' '.join(argumenty)}: {blad}")
                bledy += 1
                continue
            if (t, m) != (tytul, miejsce):
                print(f"FAIL: {' '.join(argumenty)}: the main window is {t!r} at {m}")
                bledy += 1
            elif p != piksele:
                rozne = sum(1 for a, b in zip(p, piksele) if a != b)
                print(f"FAIL: {' '.join(argumenty)}: {rozne} bytes of the main window differ")
                bledy += 1
            else:
                print(f"ok: {' '.join(argumenty)} changes nothing")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
