#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a Qt program of the browser build, a window test, in headless Chromium, as CTest runs a
program: its output on ours, its exit status as ours (the CROSSCOMPILING_EMULATOR of the window
tests in the browser build).
    w-przegladarce.py <program>.js <arguments>..."""

import json
import os
import sys
import time

import chromium

STRONA = """<!doctype html>
<html lang="pl"><head><meta charset="utf-8"><title>test</title>
<style>html, body {{ margin: 0; height: 100%; overflow: hidden; }}
canvas {{ display: block; width: 100%; height: 100%; }}</style></head>
<body><canvas id="ekran"></canvas>
<script src="{program}"></script>
<script>
"use strict";
const ekran = document.getElementById("ekran");
window.__wyjscie = [];
createQtAppInstance({{
  arguments: {argumenty},
  thisProgram: {program_json},
  preRun: [m => {{ m.qtContainerElements = [ekran]; m.qtFontDpi = 96; }}],
  print: t => window.__wyjscie.push(["1", t]),
  printErr: t => window.__wyjscie.push(["2", t]),
  quit: kod => {{ window.__kod = kod; }},
  onAbort: t => {{ window.__wyjscie.push(["2", "Aborted: " + t]); window.__kod = 134; }},
}});
</script></body></html>
"""


def main():
    program = os.path.abspath(sys.argv[1])
    folder, nazwa = os.path.split(program)
    czas = float(os.environ.get("TROFEUSZ_CZAS_TESTU", "240"))
    strona = STRONA.format(program=nazwa, program_json=json.dumps(nazwa),
                           argumenty=json.dumps(sys.argv[2:])).encode()
    serwer = chromium.Serwer(folder, dodatkowe={"/__test.html": strona})
    przegladarka = chromium.Chromium()
    kod = None
    try:
        przegladarka.nowa_karta()
        przegladarka.polecenie("Emulation.setDeviceMetricsOverride", {
            "width": 1024, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        przegladarka.idz(serwer.adres("__test.html"))
        koniec = time.monotonic() + czas
        while True:
            stan = przegladarka.js("[window.__kod, window.__wyjscie.splice(0)]")
            for strumien, tekst in stan[1]:
                print(tekst, file=sys.stdout if strumien == "1" else sys.stderr, flush=True)
            if stan[0] is not None:
                kod = stan[0]
                break
            if time.monotonic() > koniec:
                print(f"w-przegladarce: no exit within {czas:.0f} s", file=sys.stderr)
                kod = 124
                break
            przegladarka.przetworz_zdarzenia(0.05)
        for wiersz in przegladarka.konsola:
            if wiersz.startswith("wyjątek"):
                print(wiersz, file=sys.stderr)
    finally:
        przegladarka.zamknij()
        serwer.zamknij()
    return kod


if __name__ == "__main__":
    if not chromium.znajdz_chromium():
        print("chromium not found: skipped")
        sys.exit(77)
    sys.exit(main())
