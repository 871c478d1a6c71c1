#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real program in the real page, in headless Chromium, played as a user plays it: by clicks
and keys through the DevTools protocol, checked by the page's pixels.
    proba_strony.py <site folder> [--zrzuty <folder>] [--zapisz-napisy]

It loads the page from 127.0.0.1, waits for the first frame, checks the main window where it was
laid out, clicks "BOKS", plays a perfect attempt (every strip cell, both counters, the end box
and its text), dismisses the box and sees the window close; opens "PIŁKA NOŻNA" (a second quiz
window in the same run), plays a failed attempt, dismisses its box, and sees the window back at
question 1 with the keyboard focus; ends it with "Zakończ Test" from the keyboard, and opens the
author window from the menu.

Texts are checked by their ink: the dark pixels of a text's place, as a digest, against
napisy.json beside this file, which holds that digest for each text as the program draws it here
(made with --zapisz-napisy from a run checked by eye; Qt draws the text itself, so Chromium's
version does not change it). A missing or changed text changes its ink."""

import hashlib
import json
import os
import sys
import time

import chromium
import fakty

BARWY = fakty.barwy()
KLUCZE = fakty.klucze()
BEZBLEDNIE, KONIEC_PYTAN = fakty.komunikaty()
GLOWNE = fakty.uklad_okna_glownego()
QUIZ = fakty.uklad_quizu()

# Where each window's frame first stands, as laid out: the top-left corners on the screen, which
# in the browser is the page.
RAMKA_GLOWNEGO = (191, 112)
RAMKA_BOKSU = (127, 106)
RAMKA_PILKI = (126, 105)
RAMKA_AUTORA = (221, 132)
# Qt for WebAssembly frames a window itself: a 4-pixel border and a 22-pixel title bar at 96 dpi.
# The main window's menu bar takes the next 18 pixels.
RAMKA, TYTUL, MENU = 4, 22, 18
SZEROKOSC, WYSOKOSC = 1024, 768
# A click on the same place within Qt's double-click time would be the second press of a
# double-click, which counts as nothing.
ODSTEP_KLIKNIEC = 0.55

NAPISY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "napisy.json")

class Blad(AssertionError):
    pass


def klient(ramka, menu=0):
    return ramka[0] + RAMKA, ramka[1] + RAMKA + TYTUL + menu


def na_ekranie(poczatek, prostokat):
    x, y, w, h = prostokat
    return poczatek[0] + x, poczatek[1] + y, w, h


def srodek(prostokat):
    x, y, w, h = prostokat
    return x + w // 2, y + h // 2


def wnetrze(prostokat, brzeg=3):
    x, y, w, h = prostokat
    return x + brzeg, y + brzeg, w - 2 * brzeg, h - 2 * brzeg


def atrament(obraz, prostokat):
    """The dark pixels of a place as (their number, a digest of where they are)."""
    x0, y0, w, h = prostokat
    maska = bytearray()
    ile = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            ciemny = sum(obraz.piksel(x, y)) < 240
            maska.append(ciemny)
            ile += ciemny
    return ile, hashlib.sha1(bytes(maska)).hexdigest()[:16]


class Proba:
    def __init__(self, folder, zrzuty, zapisz):
        self.folder = folder
        self.zrzuty = zrzuty
        self.zapisz = zapisz
        self.sprawdzenia = 0
        try:
            with open(NAPISY, encoding="utf-8") as f:
                self.napisy = json.load(f)
        except FileNotFoundError:
            self.napisy = {}

    # --- looking
    def obraz(self, nazwa=None):
        png = self.przegladarka.zrzut()
        if nazwa and self.zrzuty:
            with open(os.path.join(self.zrzuty, nazwa + ".png"), "wb") as f:
                f.write(png)
        return chromium.Obraz(png)

    def sprawdz(self, warunek, opis):
        self.sprawdzenia += 1
        if not warunek:
            self.niepowodzenie(opis)

    def niepowodzenie(self, opis):
        """Fails with what the page's console last said (the program's own warnings and crash)."""
        self.obraz("blad")
        self.przegladarka.przetworz_zdarzenia(0.2)
        konsola = "".join(f"\n  console: {w}" for w in self.przegladarka.konsola[-8:])
        raise Blad(opis + konsola)

    def kolor_wnetrza(self, obraz, prostokat, barwa, opis):
        """The whole inside of a control (bevels and text aside) in the colour of the facts."""
        x, y, w, h = wnetrze(prostokat)
        probki = [(x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1),
                  (x + w // 2, y + 1)]
        widziane = [obraz.piksel(*p) for p in probki]
        self.sprawdz(all(p == BARWY[barwa] for p in widziane),
                     f"{opis}: {barwa} {BARWY[barwa]} expected, seen {widziane}")

    def napis(self, obraz, prostokat, tekst, opis):
        ile, skrot = atrament(obraz, prostokat)
        klucz = f"{opis}: {tekst}"
        if self.zapisz:
            self.napisy[klucz] = [ile, skrot]
            return
        self.sprawdz(ile > 0, f"{opis}: no text where {tekst!r} belongs")
        self.sprawdz(self.napisy.get(klucz) == [ile, skrot],
                     f"{opis}: the text drawn is not {tekst!r} "
                     f"(ink {ile} {skrot}, expected {self.napisy.get(klucz)})")

    def czekaj(self, warunek, opis, czas=10):
        """Looks again until the condition holds: a lost click fails here."""
        koniec = time.monotonic() + czas
        while True:
            obraz = self.obraz()
            if warunek(obraz):
                return obraz
            if time.monotonic() > koniec:
                self.niepowodzenie(f"{opis} did not happen within {czas} s")
            self.przegladarka.przetworz_zdarzenia(0.1)

    # --- doing
    def klik(self, punkt):
        self.przegladarka.klik(*punkt)
        self.przegladarka.przetworz_zdarzenia(ODSTEP_KLIKNIEC)

    def klawisz(self, nazwa, kod, tekst=""):
        self.przegladarka.klawisz(nazwa, kod, tekst)
        self.przegladarka.przetworz_zdarzenia(0.3)

    # --- the parts of the play
    def otworz_strone(self, serwer):
        try:
            ms = self.przegladarka.pierwsza_klatka(serwer.adres("trofeusz.html"))
        except (TimeoutError, chromium.BladPrzegladarki) as blad:
            raise Blad(str(blad)) from blad
        self.sprawdz(not self.przegladarka.js("document.getElementById('blad').hidden === false"),
                     "the page shows an error")
        print(f"first frame {ms:.0f} ms after navigation")

    def okno_glowne(self):
        poczatek = klient(RAMKA_GLOWNEGO, MENU)
        obraz = self.czekaj(lambda o: o.piksel(*srodek(na_ekranie(poczatek, GLOWNE["BitBtn1"])))
                            != o.piksel(5, 5), "the main window's buttons")
        obraz = self.obraz("okno-glowne")
        # The picture fills the client area from its corner: its last column at 453 leaves one
        # pixel of clMoneyGreen at the right edge of the laid-out 454.
        x, y = poczatek
        self.sprawdz(obraz.piksel(x + 453, y + 100) == BARWY["clMoneyGreen"],
                     "the main window's client area is clMoneyGreen right of the picture "
                     f"(seen {obraz.piksel(x + 453, y + 100)})")
        self.sprawdz(obraz.piksel(x + 452, y + 100) != BARWY["clMoneyGreen"],
                     "the picture reaches the client area's column 452")
        for nazwa, tekst in (("BitBtn1", "BOKS"), ("BitBtn5", "PIŁKA NOŻNA"),
                             ("BitBtn3", "SKOKI NARCIARSKIE"),
                             ("BitBtn2", "LEKKA  ATLETYKA - SKOKI"),
                             ("BitBtn4", "LEKKA  ATLETYKA - BIEGI"),
                             ("BitBtn6", "LEKKA  ATLETYKA - RZUTY"),
                             ("koniec", "Koniec Programu")):
            self.napis(obraz, wnetrze(na_ekranie(poczatek, GLOWNE[nazwa])), tekst, nazwa)
        return poczatek

    def stan_quizu(self, obraz, poczatek, pasek, opis, pod_skrzynka=False):
        """The strip as the facts say (pasek: 'b' white, 'd' lime, 'z' red per cell), the
        counters and the background; under the end box the question panel is partly hidden."""
        kolory = {"b": "clWhite", "d": "clLime", "z": "clRed"}
        for n, stan in enumerate(pasek, 1):
            self.kolor_wnetrza(obraz, na_ekranie(poczatek, QUIZ[f"PanelPyt{n}"]), kolory[stan],
                               f"{opis}: strip cell {n}")
        self.kolor_wnetrza(obraz, na_ekranie(poczatek, QUIZ["PanelDobrze"]), "clLime",
                           f"{opis}: the correct counter")
        self.kolor_wnetrza(obraz, na_ekranie(poczatek, QUIZ["PanelZle"]), "clRed",
                           f"{opis}: the wrong counter")
        self.kolor_wnetrza(obraz, na_ekranie(poczatek, QUIZ["PanelSekundy"]), "clAqua",
                           f"{opis}: the seconds counter")
        if not pod_skrzynka:
            self.kolor_wnetrza(obraz, na_ekranie(poczatek, QUIZ["PanelPytanie"]), "clCream",
                               f"{opis}: the question panel")
        tlo = (poczatek[0] + 5, poczatek[1] + 5)
        self.sprawdz(obraz.piksel(*tlo) == BARWY["clMoneyGreen"],
                     f"{opis}: the window is clMoneyGreen (seen {obraz.piksel(*tlo)})")

    def licznik(self, obraz, poczatek, nazwa, wartosc, opis):
        self.napis(obraz, wnetrze(na_ekranie(poczatek, QUIZ[nazwa])), str(wartosc),
                   f"{opis}: {nazwa}")

    def odpowiedz(self, poczatek, nr, odpowiedz, poprawna):
        panel = na_ekranie(poczatek, QUIZ[f"PanelOdpowiedz{odpowiedz}"])
        komorka = wnetrze(na_ekranie(poczatek, QUIZ[f"PanelPyt{nr}"]))
        barwa = BARWY["clLime" if poprawna else "clRed"]
        self.klik(srodek(panel))
        self.czekaj(lambda o: o.piksel(komorka[0], komorka[1]) == barwa,
                    f"answer {odpowiedz} to question {nr} colouring its cell")

    def skrzynka(self, obraz):
        """The message box's client area: found by its title bar, Qt's active title colour in a
        band across the middle of the screen."""
        x0 = SZEROKOSC // 2
        for y in range(WYSOKOSC // 2 - 120, WYSOKOSC // 2 + 40):
            kolor = obraz.piksel(x0, y)
            lewo = x0
            while lewo > 0 and obraz.piksel(lewo - 1, y) == kolor:
                lewo -= 1
            prawo = x0
            while prawo < SZEROKOSC - 1 and obraz.piksel(prawo + 1, y) == kolor:
                prawo += 1
            if kolor[2] > 150 and kolor[0] < 100 and prawo - lewo > 150:
                # Centred on the screen, as the facts say.
                self.sprawdz(abs((lewo + prawo) / 2 - SZEROKOSC / 2) <= 2,
                             f"the box stands in the middle ({lewo}..{prawo})")
                dol = y
                while obraz.piksel(x0, dol + 1) == kolor:
                    dol += 1
                return lewo, dol + 1, prawo - lewo + 1, 80
        self.sprawdz(False, "no message box over the quiz window")

    def proba(self, ramka, zestaw, odpowiedzi, nazwa):
        poczatek = klient(ramka)
        klucz = KLUCZE[zestaw - 1]
        obraz = self.czekaj(lambda o: o.piksel(*wnetrze(na_ekranie(
            poczatek, QUIZ["PanelPyt1"]))[:2]) == BARWY["clWhite"], f"the {nazwa} window")
        self.stan_quizu(obraz, poczatek, "b" * 10, f"{nazwa}, question 1")
        for nr, odp in enumerate(odpowiedzi, 1):
            self.odpowiedz(poczatek, nr, int(odp), odp == klucz[nr - 1])
            if nr == 5:
                obraz = self.obraz(f"{nazwa}-w-trakcie")
                pasek = "".join("d" if o == k else "z" for o, k in zip(odpowiedzi, klucz))
                self.stan_quizu(obraz, poczatek, pasek[:5] + "b" * 5, f"{nazwa}, question 6")
        pasek = "".join("d" if o == k else "z" for o, k in zip(odpowiedzi, klucz))
        dobrze = pasek.count("d")
        obraz = self.obraz(f"{nazwa}-koniec")
        self.stan_quizu(obraz, poczatek, pasek, f"{nazwa}, end of the attempt", True)
        self.licznik(obraz, poczatek, "PanelDobrze", dobrze, nazwa)
        self.licznik(obraz, poczatek, "PanelZle", 10 - dobrze, nazwa)
        skrzynka = self.skrzynka(obraz)
        self.napis(obraz, skrzynka, BEZBLEDNIE if dobrze == 10 else KONIEC_PYTAN, "the end box")
        return poczatek, skrzynka

    def play(self):
        serwer = chromium.Serwer(self.folder)
        self.przegladarka = chromium.Chromium(szerokosc=SZEROKOSC, wysokosc=WYSOKOSC)
        try:
            self.otworz_strone(serwer)
            glowne = self.okno_glowne()

            # BOKS: a perfect attempt; the box is dismissed by a click on its "OK".
            self.klik(srodek(na_ekranie(glowne, GLOWNE["BitBtn1"])))
            poczatek, skrzynka = self.proba(RAMKA_BOKSU, 1, KLUCZE[0], "boks")
            x, y, w, h = skrzynka
            self.obraz("boks-skrzynka")
            self.klawisz("Enter", 13, "\r")
            koniec_okna = (poczatek[0] + 580, poczatek[1] + 300)
            self.czekaj(lambda o: o.piksel(*koniec_okna) != BARWY["clMoneyGreen"],
                        "the perfect attempt closing its window")

            # PIŁKA NOŻNA: a second quiz window; answer 1 throughout fails.
            self.klik(srodek(na_ekranie(glowne, GLOWNE["BitBtn5"])))
            poczatek, skrzynka = self.proba(RAMKA_PILKI, 2, "1" * 10, "pilka")
            self.klawisz("Enter", 13, "\r")
            obraz = self.czekaj(lambda o: o.piksel(*wnetrze(na_ekranie(
                poczatek, QUIZ["PanelPyt10"]))[:2]) == BARWY["clWhite"],
                "the failed attempt starting again")
            self.stan_quizu(obraz, poczatek, "b" * 10, "pilka, after the box")
            self.licznik(obraz, poczatek, "PanelDobrze", 0, "pilka after the box")
            self.licznik(obraz, poczatek, "PanelSekundy", 0, "pilka after the box")
            # The window has the keyboard again: Tab from "Od Początku" to "Zakończ Test", and
            # Space presses it.
            self.klawisz("Tab", 9, "\t")
            self.klawisz(" ", 32, " ")
            self.czekaj(lambda o: o.piksel(poczatek[0] + 580, poczatek[1] + 300)
                        != BARWY["clMoneyGreen"], '"Zakończ Test" from the keyboard')

            # The author window, from the menu bar's "Autor".
            self.klik((glowne[0] + 12, glowne[1] - MENU // 2))
            autor = klient(RAMKA_AUTORA)
            obraz = self.czekaj(lambda o: o.piksel(autor[0] + 5, autor[1] + 5)
                                == BARWY["clCream"], "the author window")
            obraz = self.obraz("autor")
            zdjecie = (autor[0] + 136, autor[1] + 48, 110, 129)
            self.sprawdz(sum(1 for yy in range(zdjecie[1], zdjecie[1] + zdjecie[3], 4)
                             for xx in range(zdjecie[0], zdjecie[0] + zdjecie[2], 4)
                             if obraz.piksel(xx, yy) != BARWY["clCream"]) > 600,
                         "the photograph is drawn in the author window")
            self.sprawdz(obraz.piksel(autor[0] + 136 + 111, autor[1] + 100) == BARWY["clCream"],
                         "the photograph's control shows the window colour right of the picture")
        finally:
            self.przegladarka.zamknij()
            serwer.zamknij()
        if self.zapisz:
            with open(NAPISY, "w", encoding="utf-8") as f:
                json.dump(self.napisy, f, ensure_ascii=False, indent=1, sort_keys=True)
                f.write("\n")
            print(f"wrote {len(self.napisy)} texts to {NAPISY}")


def main():
    argumenty = sys.argv[1:]
    zapisz = "--zapisz-napisy" in argumenty
    zrzuty = None
    if "--zrzuty" in argumenty:
        zrzuty = argumenty[argumenty.index("--zrzuty") + 1]
        os.makedirs(zrzuty, exist_ok=True)
    proba = Proba(argumenty[0], zrzuty, zapisz)
    try:
        proba.play()
    except Blad as blad:
        print(f"FAILED after {proba.sprawdzenia} checks: {blad}")
        return 1
    print(f"all {proba.sprawdzenia} checks passed")
    return 0


if __name__ == "__main__":
    if not chromium.znajdz_chromium():
        print("chromium not found: skipped")
        sys.exit(77)
    sys.exit(main())
