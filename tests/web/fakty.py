# SPDX-License-Identifier: MIT
"""The facts of tests/fakty (colours, the sets' answer keys, end messages, layout), read from those headers
themselves, so that the browser's tests check against the same written-out values as the
desktop's and never against the program's own constants."""

import os
import re

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fakty")


def _czytaj(plik):
    with open(os.path.join(FOLDER, plik), encoding="utf-8") as f:
        return f.read()


def barwy():
    """{'clLime': (0, 255, 0), ...}"""
    return {nazwa: (int(r), int(g), int(b)) for nazwa, r, g, b in re.findall(
        r'Barwa\s+\w+\{"(\w+)",\s*(\d+),\s*(\d+),\s*(\d+)\}', _czytaj("Barwy.h"))}


def klucze():
    """The correct answers of sets 1 to 6, each a string of ten digits (question 1 first)."""
    tresc = _czytaj("Zestawy.h")
    tresc = tresc[tresc.index("FaktyZestawow{{"):]
    # Each question ends with its three answers in braces and the number of the correct one.
    dobre = re.findall(r"\},\s*([123])\}", tresc)
    if len(dobre) != 60:
        raise ValueError(f"tests/fakty/Zestawy.h: {len(dobre)} questions read, not 60")
    return ["".join(dobre[i:i + 10]) for i in range(0, 60, 10)]


def komunikaty():
    """(the message after a perfect attempt, the one after any other)"""
    tresc = _czytaj("Komunikaty.h")

    def tekst(nazwa):
        return re.search(nazwa + r'\s*=\s*"([^"]*)"', tresc).group(1)

    return tekst("TekstBezbledny"), tekst("TekstKoniecPytan")


def uklad_okna_glownego():
    """{'BitBtn1': (24, 48, 177, 25), ...} in the main window's client coordinates."""
    tresc = _czytaj("Uklad.h")
    tresc = tresc[tresc.index("UkladOknaGlownego"):]
    return {n: tuple(map(int, p)) for n, *p in re.findall(
        r'\{"(\w+)",\s*\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}\}', tresc)}


def uklad_quizu():
    """The quiz window's controls of sets 1 to 4 and 6 in client coordinates, the strip cells
    PanelPyt1 to PanelPyt10 among them."""
    tresc = _czytaj("Uklad.h")
    tresc = tresc[tresc.index("UkladQuizu"):tresc.index("UkladOknaGlownego")]
    uklad = {n: tuple(map(int, p)) for n, *p in re.findall(
        r'\{"(\w+)",\s*\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}\}', tresc)}
    lewe = list(map(int, re.search(r"lewe\[LiczbaPytan\]\s*=\s*\{([^}]*)\}", tresc).group(1)
                    .split(",")))
    for n, x in enumerate(lewe, 1):
        uklad[f"PanelPyt{n}"] = (x, 12, 25, 25)
    uklad["PanelPytanie"] = tuple(map(int, re.search(
        r":\s*QRect\((\d+),\s*(\d+),\s*(\d+),\s*(\d+)\)\}", tresc).groups()))
    return uklad
