"""The program with a damaged copy of fonts-wine's "MS Sans Serif" clone in the clone's place:

    czcionka_uszkodzona.py PROGRAM

Each copy (cut short, or with its bitmap tables EBLC or EBDT garbled) is bound over the installed
file in a mount namespace of the program's own (unshare, as an unprivileged user where the
kernel allows it). The main window must still write its texts: ink in "BOKS", in "Koniec
Programu" and in the menu bar, as much as with the intact file within a factor of three; stderr
names the file once, and says nothing with the intact file. Exits 77 (skipped) where the clone is
not installed or no mount namespace can be made, 1 at the first thing that is not so.
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

from Xlib import X

from okna import Ekran, czekaj

KLONY = ["/usr/share/wine/fonts/ms_sans_serif.ttf",
         "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"]
KLIENT_GLOWNEGO = 360
# Texts of the main window, client coordinates below the menu bar, inset from the controls'
# frames; the menu bar's by its own coordinates (menu=False).
NAPISY = {"BOKS": (24 + 4, 48 + 4, 177 - 8, 25 - 8, True),
          "Koniec Programu": (174 + 4, 320 + 4, 107 - 8, 25 - 8, True),
          "the menu bar": (2, 2, 120, 14, False)}


def tabele(dane):
    """The font's tables by tag: (offset, length)."""
    n = struct.unpack(">H", dane[4:6])[0]
    wynik = {}
    for i in range(n):
        tag, _, poczatek, dlugosc = struct.unpack(">4sIII", dane[12 + 16 * i:28 + 16 * i])
        wynik[tag.decode("latin-1")] = (poczatek, dlugosc)
    return wynik


def kopie(dane):
    """The damaged copies, by name."""
    t = tabele(dane)

    def zamazana(tag, bajt):
        poczatek, dlugosc = t[tag]
        return dane[:poczatek] + bytes([bajt]) * dlugosc + dane[poczatek + dlugosc:]

    return {"cut to 8,000 bytes": dane[:8000], "cut to 20,000 bytes": dane[:20000],
            "cut to 35,000 bytes": dane[:35000], "EBLC garbled": zamazana("EBLC", 0xFF),
            "EBDT zeroed": zamazana("EBDT", 0x00)}


def atrament(okno, menu):
    """Dark pixels in each text's place."""
    wynik = {}
    for nazwa, (x, y, w, h, pod_menu) in NAPISY.items():
        dane = okno.x_okno.get_image(x, y + (menu if pod_menu else 0), w, h, X.ZPixmap,
                                     0xFFFFFFFF).data
        wynik[nazwa] = sum(1 for i in range(0, len(dane), 4)
                           if dane[i] + dane[i + 1] + dane[i + 2] < 3 * 96)
    return wynik


def uruchom(program, plik_klonu, kopia):
    """The ink of the main window and the program's stderr, with kopia in the clone's place."""
    polecenie = [program] if kopia is None else [
        "unshare", "--map-root-user", "--mount", "sh", "-c",
        'mount --bind "$1" "$2" && exec "$3"', "sh", kopia, plik_klonu, program]
    proces = subprocess.Popen(polecenie, env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                              stderr=subprocess.PIPE, text=True)
    ekran = Ekran()
    try:
        glowne = czekaj(lambda: next((o for o in ekran.okna_programu(proces.pid)
                                      if o.tytul == "Trofeusz"), None), "the main window")
        time.sleep(1)  # its first paint
        return atrament(glowne, glowne.wysokosc - KLIENT_GLOWNEGO), proces
    finally:
        proces.kill()
        proces.bledy = proces.communicate()[1]


def main():
    program = sys.argv[1]
    plik_klonu = next((p for p in KLONY if os.path.isfile(p)), None)
    if plik_klonu is None:
        print("SKIP: fonts-wine's MS Sans Serif clone is not installed")
        return 77
    if subprocess.run(["unshare", "--map-root-user", "--mount", "true"]).returncode != 0:
        print("SKIP: no mount namespace of our own here (unshare --map-root-user --mount)")
        return 77
    with open(plik_klonu, "rb") as f:
        dane = f.read()

    with tempfile.TemporaryDirectory() as katalog:
        cala = os.path.join(katalog, "cala.ttf")
        with open(cala, "wb") as f:
            f.write(dane)
        wzor, proces = uruchom(program, plik_klonu, cala)
        print(f"ok: the intact file: ink {wzor}")
        if plik_klonu in proces.bledy:
            print(f"FAIL: with the intact file the program said: {proces.bledy.strip()}")
            return 1
        bledy = 0
        for nazwa, zepsute in kopie(dane).items():
            kopia = os.path.join(katalog, "kopia.ttf")
            with open(kopia, "wb") as f:
                f.write(zepsute)
            tusz, proces = uruchom(program, plik_klonu, kopia)
            puste = [n for n in NAPISY if tusz[n] * 3 < wzor[n]]
            wzmianki = [w for w in proces.bledy.splitlines() if plik_klonu in w]
            if puste:
                print(f"FAIL: {nazwa}: no text in {', '.join(puste)} (ink {tusz})")
                bledy += 1
            elif len(wzmianki) != 1:
                print(f"FAIL: {nazwa}: stderr names the file {len(wzmianki)} times, not once:\n"
                      f"{proces.bledy.strip()}")
                bledy += 1
            else:
                print(f"ok: {nazwa}: the texts are written (ink {tusz}); said: {wzmianki[0]}")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
