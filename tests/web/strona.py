#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page around the program, in headless Chromium: its title and language, the progress bar
while the .wasm arrives, and the Polish message that a browser without WebAssembly or WebGL
shows instead of the program.
    strona.py <site folder>"""

import sys
import time

import chromium

OCZEKIWANE_BEZ_WEBASSEMBLY = ("Ta przeglądarka nie obsługuje WebAssembly, a bez niego Trofeusz "
                              "nie może działać.")
OCZEKIWANE_BEZ_WEBGL = "Ta przeglądarka nie udostępnia WebGL, przez który Trofeusz rysuje"


def blad_strony(przegladarka):
    return przegladarka.js("document.getElementById('blad').hidden ? '' : "
                           "document.getElementById('blad').textContent")


def main():
    folder = sys.argv[1]
    bledy = []

    def sprawdz(warunek, opis):
        print(("ok    " if warunek else "BŁĄD  ") + opis)
        if not warunek:
            bledy.append(opis)

    serwer = chromium.Serwer(folder, powoli=True)
    try:
        przegladarka = chromium.Chromium()
        try:
            przegladarka.nowa_karta()
            przegladarka.polecenie("Page.navigate", {"url": serwer.adres("trofeusz.html")})
            przegladarka.czekaj_na("Page.domContentEventFired")
            sprawdz(przegladarka.js("document.title") == "Trofeusz", 'the title is "Trofeusz"')
            sprawdz(przegladarka.js("document.documentElement.lang") == "pl", 'lang="pl"')
            # While the .wasm arrives the bar fills and says how far it has got.
            widziane = set()
            koniec = time.monotonic() + 60
            while time.monotonic() < koniec:
                stan = przegladarka.js(
                    "[getComputedStyle(document.getElementById('wczytywanie')).display, "
                    "document.getElementById('postep').value, document.getElementById('postep').max,"
                    " document.getElementById('stan').textContent]")
                if stan[0] == "none":
                    break
                if stan[2] > 1 and 0 < stan[1] < stan[2]:
                    widziane.add(stan[3])
                time.sleep(0.05)
            sprawdz(len(widziane) >= 2 and all(t.startswith("Pobieranie… ") and t.endswith("%")
                                               for t in widziane),
                    f"the progress bar counts the download ({sorted(widziane)[:3]}…)")
            sprawdz(przegladarka.js("getComputedStyle(document.getElementById('wczytywanie'))"
                                    ".display") == "none", "the bar is gone once the program runs")
            sprawdz(blad_strony(przegladarka) == "", "no message where the browser has it all")
        finally:
            przegladarka.zamknij()

        # A browser of before WebAssembly, as the page's scripts see it (V8's own switch for that
        # is not passed on by Chromium), and one with WebGL turned off.
        for flagi, przed_strona, oczekiwane, opis in (
                ([], "delete globalThis.WebAssembly;", OCZEKIWANE_BEZ_WEBASSEMBLY, "WebAssembly"),
                (["--disable-webgl", "--disable-3d-apis"], None, OCZEKIWANE_BEZ_WEBGL, "WebGL")):
            przegladarka = chromium.Chromium(flagi)
            try:
                przegladarka.nowa_karta(przed_strona)
                przegladarka.idz(serwer.adres("trofeusz.html"))
                tekst = blad_strony(przegladarka)
                sprawdz(tekst.startswith(oczekiwane), f"without {opis} the page says so: {tekst!r}")
                sprawdz(przegladarka.js("document.getElementById('blad').getAttribute('role')")
                        == "alert", f"without {opis} the message is an alert")
            finally:
                przegladarka.zamknij()
    finally:
        serwer.zamknij()
    print(f"{len(bledy)} failed" if bledy else "all passed")
    return 1 if bledy else 0


if __name__ == "__main__":
    if not chromium.znajdz_chromium():
        print("chromium not found: skipped")
        sys.exit(77)
    sys.exit(main())
