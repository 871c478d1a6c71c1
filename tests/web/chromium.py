# SPDX-License-Identifier: MIT
"""Headless Chromium driven through the DevTools protocol over a pipe (--remote-debugging-pipe:
commands on fd 3, answers and events on fd 4, each a JSON text ended by a NUL byte), with a
small HTTP server for a site folder on 127.0.0.1. Python's standard library only.

    with Strona(folder) as strona:              # the server and the browser
        strona.otworz("trofeusz.html")          # a fresh profile, the page loaded
        obraz = strona.zrzut()                   # the page's pixels (Obraz)
        strona.klik(x, y)                        # a real press and release of the left button
"""

import base64
import functools
import http.server
import json
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The flags that keep Chromium off the network it cannot reach here and off its own updates.
FLAGI = [
    "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--no-default-browser-check",
    "--disable-features=Translate,MediaRouter,OptimizationHints",
    "--metrics-recording-only", "--password-store=basic", "--mute-audio",
    # WebGL through SwiftShader, the software renderer: headless has no GPU.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--hide-scrollbars", "--force-device-scale-factor=1",
]


def znajdz_chromium():
    """The browser named by TROFEUSZ_CHROMIUM, or the first chromium on PATH."""
    for nazwa in (os.environ.get("TROFEUSZ_CHROMIUM"), "chromium", "chromium-browser",
                  "google-chrome"):
        if nazwa:
            sciezka = shutil.which(nazwa)
            if sciezka:
                return sciezka
    return None


# Records the time of the first drawing into a WebGL canvas, from the page's start.
_PIERWSZA_KLATKA = """
(() => {
  const zwykly = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...a) {
    const kontekst = zwykly.apply(this, a);
    if (kontekst && /webgl/.test(a[0]) && !kontekst.__trofeusz) {
      kontekst.__trofeusz = true;
      for (const nazwa of ["drawArrays", "drawElements"]) {
        const rysuj = kontekst[nazwa].bind(kontekst);
        kontekst[nazwa] = (...b) => {
          if (window.__pierwszaKlatka === undefined) window.__pierwszaKlatka = performance.now();
          return rysuj(...b);
        };
      }
    }
    return kontekst;
  };
})();
"""


class BladPrzegladarki(Exception):
    pass


class Obraz:
    """An RGB picture decoded from Chromium's PNG screenshot."""

    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise BladPrzegladarki("the screenshot is not a PNG")
        pos, dane, = 8, b""
        while pos < len(png):
            dlugosc, rodzaj = struct.unpack(">I4s", png[pos:pos + 8])
            tresc = png[pos + 8:pos + 8 + dlugosc]
            if rodzaj == b"IHDR":
                self.szerokosc, self.wysokosc, glebia, kolor = struct.unpack(">IIBB", tresc[:10])
                if glebia != 8 or kolor not in (2, 6):
                    raise BladPrzegladarki(f"unexpected PNG format {glebia}/{kolor}")
                self.bajty_piksela = 3 if kolor == 2 else 4
            elif rodzaj == b"IDAT":
                dane += tresc
            pos += 12 + dlugosc
        surowe = zlib.decompress(dane)
        bpp, wiersz = self.bajty_piksela, self.szerokosc * self.bajty_piksela
        poprzedni = bytearray(wiersz)
        self.wiersze = []
        for y in range(self.wysokosc):
            start = y * (wiersz + 1)
            filtr, biezacy = surowe[start], bytearray(surowe[start + 1:start + 1 + wiersz])
            for i in range(wiersz):
                a = biezacy[i - bpp] if i >= bpp else 0
                b = poprzedni[i]
                c = poprzedni[i - bpp] if i >= bpp else 0
                if filtr == 1:
                    biezacy[i] = (biezacy[i] + a) & 0xFF
                elif filtr == 2:
                    biezacy[i] = (biezacy[i] + b) & 0xFF
                elif filtr == 3:
                    biezacy[i] = (biezacy[i] + (a + b) // 2) & 0xFF
                elif filtr == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    biezacy[i] = (biezacy[i] + (a if pa <= pb and pa <= pc else
                                                b if pb <= pc else c)) & 0xFF
            self.wiersze.append(bytes(biezacy))
            poprzedni = biezacy

    def piksel(self, x, y):
        i = x * self.bajty_piksela
        return tuple(self.wiersze[y][i:i + 3])

    def ile(self, prostokat, kolor):
        """How many pixels of the rectangle (x, y, width, height) have exactly this colour."""
        x0, y0, w, h = prostokat
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if self.piksel(x, y) == kolor)


class _Cichy(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    powoli = False
    dodatkowe = {}

    def log_message(self, *args):
        pass

    def do_GET(self):
        tresc = self.dodatkowe.get(self.path.split("?")[0])
        if tresc is None:
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(tresc)))
        self.end_headers()
        self.wfile.write(tresc)

    def copyfile(self, zrodlo, cel):
        try:
            if not (self.powoli and self.path.endswith(".wasm")):
                return super().copyfile(zrodlo, cel)
            while kawalek := zrodlo.read(256 * 1024):
                cel.write(kawalek)
                cel.flush()
                time.sleep(0.05)
        except ConnectionError:
            pass  # the browser went away mid-file


class Serwer:
    """The site folder over HTTP on 127.0.0.1, on a port the system picks; powoli: the .wasm in
    slices of 256 KiB, 20 a second, so that the page can be seen while it arrives; dodatkowe:
    pages of its own, {"/path": bytes}."""

    def __init__(self, folder, powoli=False, dodatkowe=None):
        obsluga = functools.partial(
            type("Obsluga", (_Cichy,), {"powoli": powoli, "dodatkowe": dodatkowe or {}}),
            directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), obsluga)
        self.port = self.httpd.server_address[1]
        self.watek = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.watek.start()

    def adres(self, plik):
        return f"http://127.0.0.1:{self.port}/{plik}"

    def zamknij(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Chromium:
    """One headless Chromium with a fresh profile, spoken to over the DevTools pipe."""

    def __init__(self, flagi=(), szerokosc=1024, wysokosc=768):
        sciezka = znajdz_chromium()
        if not sciezka:
            raise FileNotFoundError("chromium")
        self.profil = tempfile.mkdtemp(prefix="trofeusz-chromium-")
        polecenie = [sciezka, *FLAGI, *flagi, f"--user-data-dir={self.profil}",
                     f"--window-size={szerokosc},{wysokosc}", "--remote-debugging-pipe",
                     "about:blank"]
        # Chromium refuses to start as root without its sandbox off; users never are root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            polecenie.insert(1, "--no-sandbox")
        do_przegladarki, self._pisz = os.pipe()
        self._czytaj, od_przegladarki = os.pipe()

        def rury():
            # Copies first: either pipe may already sit on 3 or 4.
            wejscie, wyjscie = os.dup(do_przegladarki), os.dup(od_przegladarki)
            os.dup2(wejscie, 3)
            os.dup2(wyjscie, 4)

        self.log = tempfile.TemporaryFile()
        # Python's own descriptors are not inherited; the two made in rury() are.
        self.proces = subprocess.Popen(polecenie, preexec_fn=rury, close_fds=False,
                                       stdout=self.log, stderr=self.log)
        os.close(do_przegladarki)
        os.close(od_przegladarki)
        self._bufor = b""
        self._nr = 0
        self.zdarzenia = []
        self.sesja = None
        self.konsola = []

    # --- the protocol
    def _wyslij(self, metoda, parametry, sesja):
        self._nr += 1
        wiadomosc = {"id": self._nr, "method": metoda, "params": parametry or {}}
        if sesja:
            wiadomosc["sessionId"] = sesja
        os.write(self._pisz, json.dumps(wiadomosc).encode() + b"\0")
        return self._nr

    def _odbierz(self, koniec):
        while b"\0" not in self._bufor:
            pozostalo = koniec - time.monotonic()
            if pozostalo <= 0:
                raise TimeoutError("Chromium did not answer in time")
            gotowe, _, _ = select.select([self._czytaj], [], [], pozostalo)
            if gotowe:
                kawalek = os.read(self._czytaj, 1 << 20)
                if not kawalek:
                    raise BladPrzegladarki("Chromium closed its pipe" + self._koniec_logu())
                self._bufor += kawalek
        tekst, self._bufor = self._bufor.split(b"\0", 1)
        return json.loads(tekst)

    def _koniec_logu(self):
        self.log.seek(0)
        return ": " + self.log.read()[-2000:].decode(errors="replace")

    def _zdarzenie(self, wiadomosc):
        if wiadomosc.get("method") == "Runtime.consoleAPICalled":
            tekst = " ".join(str(a.get("value", a.get("description", "")))
                             for a in wiadomosc["params"]["args"])
            self.konsola.append(tekst)
            if os.environ.get("TROFEUSZ_KONSOLA"):
                print("konsola:", tekst, file=sys.stderr)
        elif wiadomosc.get("method") == "Runtime.exceptionThrown":
            opis = wiadomosc["params"]["exceptionDetails"]
            self.konsola.append("wyjątek: " + opis.get("exception", {}).get(
                "description", opis.get("text", "")))
        self.zdarzenia.append(wiadomosc)

    def polecenie(self, metoda, parametry=None, sesja=None, czas=30):
        if sesja is None:
            sesja = self.sesja
        nr = self._wyslij(metoda, parametry, sesja)
        koniec = time.monotonic() + czas
        while True:
            wiadomosc = self._odbierz(koniec)
            if wiadomosc.get("id") == nr:
                if "error" in wiadomosc:
                    raise BladPrzegladarki(f"{metoda}: {wiadomosc['error']}")
                return wiadomosc.get("result", {})
            self._zdarzenie(wiadomosc)

    def czekaj_na(self, metoda, czas=30):
        """The next event of this kind, after any already received."""
        for i, z in enumerate(self.zdarzenia):
            if z.get("method") == metoda:
                del self.zdarzenia[:i + 1]
                return z
        self.zdarzenia.clear()
        koniec = time.monotonic() + czas
        while True:
            wiadomosc = self._odbierz(koniec)
            if "id" not in wiadomosc:
                self._zdarzenie(wiadomosc)
                if wiadomosc.get("method") == metoda:
                    self.zdarzenia.clear()
                    return wiadomosc

    def przetworz_zdarzenia(self, czas=0.0):
        """Takes in what the browser sent meanwhile (console lines among it)."""
        koniec = time.monotonic() + czas
        try:
            while True:
                pozostalo = max(0.0, koniec - time.monotonic())
                if b"\0" not in self._bufor and not select.select([self._czytaj], [], [],
                                                                  pozostalo)[0]:
                    return
                self._zdarzenie(self._odbierz(time.monotonic() + 5))
        except TimeoutError:
            return

    # --- a page
    def nowa_karta(self, przed_strona=None):
        """A tab of its own, with a script run before every document's own (przed_strona)."""
        cel = self.polecenie("Target.createTarget", {"url": "about:blank"}, sesja="")
        self.sesja = self.polecenie("Target.attachToTarget",
                                    {"targetId": cel["targetId"], "flatten": True},
                                    sesja="")["sessionId"]
        self.polecenie("Page.enable")
        self.polecenie("Runtime.enable")
        if przed_strona:
            self.polecenie("Page.addScriptToEvaluateOnNewDocument", {"source": przed_strona})

    def idz(self, adres, czas=30):
        self.polecenie("Page.navigate", {"url": adres})
        self.czekaj_na("Page.loadEventFired", czas)

    def pierwsza_klatka(self, adres, szerokosc=1024, wysokosc=768, czas=60):
        """Opens the page in a fresh tab of a viewport this size and returns the milliseconds
        from the navigation to the first drawing into a WebGL canvas."""
        self.nowa_karta(_PIERWSZA_KLATKA)
        self.polecenie("Emulation.setDeviceMetricsOverride", {
            "width": szerokosc, "height": wysokosc, "deviceScaleFactor": 1, "mobile": False})
        self.idz(adres)
        koniec = time.monotonic() + czas
        while (ms := self.js("window.__pierwszaKlatka")) is None:
            if time.monotonic() > koniec:
                raise TimeoutError(f"no frame drawn within {czas} s")
            self.przetworz_zdarzenia(0.02)
        return ms

    def js(self, wyrazenie, czas=30):
        wynik = self.polecenie("Runtime.evaluate", {"expression": wyrazenie, "returnByValue": True,
                                                    "awaitPromise": True}, czas=czas)
        if "exceptionDetails" in wynik:
            raise BladPrzegladarki(f"{wyrazenie}: {wynik['exceptionDetails']}")
        return wynik["result"].get("value")

    def zrzut(self):
        dane = self.polecenie("Page.captureScreenshot", {"format": "png"})["data"]
        return base64.b64decode(dane)

    def mysz(self, rodzaj, x, y, przycisk="none", klikniecia=0):
        self.polecenie("Input.dispatchMouseEvent", {
            "type": rodzaj, "x": x, "y": y, "button": przycisk, "clickCount": klikniecia,
            "buttons": 1 if rodzaj == "mousePressed" or (rodzaj == "mouseMoved" and przycisk ==
                                                          "left") else 0})

    def klik(self, x, y):
        self.mysz("mouseMoved", x, y)
        self.mysz("mousePressed", x, y, "left", 1)
        self.mysz("mouseReleased", x, y, "left", 1)

    def klawisz(self, klawisz, kod, tekst=""):
        for rodzaj in ("keyDown", "keyUp"):
            parametry = {"type": rodzaj, "key": klawisz, "code": klawisz,
                         "windowsVirtualKeyCode": kod, "nativeVirtualKeyCode": kod}
            if tekst and rodzaj == "keyDown":
                parametry["text"] = tekst
            self.polecenie("Input.dispatchKeyEvent", parametry)

    def zamknij(self):
        try:
            self.polecenie("Browser.close", sesja="", czas=5)
        except (BladPrzegladarki, TimeoutError, OSError):
            pass
        try:
            self.proces.wait(10)
        except subprocess.TimeoutExpired:
            self.proces.kill()
            self.proces.wait()
        os.close(self._pisz)
        os.close(self._czytaj)
        shutil.rmtree(self.profil, ignore_errors=True)
