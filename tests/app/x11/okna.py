"""The program's windows as the X server and the window manager see them, for the X11 tests.

Reads only what any X client can read: the windows' properties, their places on the screen,
their pixels, and the answer to _NET_WM_PING. Input goes through xdotool, as a user's would.
Needs Debian's python3-xlib (scripts/install-deps x11).
"""
import subprocess
import time

from Xlib import X, Xatom, display, protocol


class Okno:
    """One mapped top-level window of the program, read at one moment."""

    def __init__(self, ekran, okno, poziom=0):
        self.ekran = ekran
        self.poziom = poziom  # place in the stacking order: higher is above
        self.id = okno.id
        self.x_okno = okno
        self.tytul = ekran.tekst(okno, "_NET_WM_NAME")
        self.stan = ekran.atomy_wlasnosci(okno, "_NET_WM_STATE")
        self.typ = ekran.atomy_wlasnosci(okno, "_NET_WM_WINDOW_TYPE")
        wlasciciel = okno.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
        self.wlasciciel = wlasciciel.value[0] if wlasciciel and len(wlasciciel.value) else None
        geometria = okno.get_geometry()
        miejsce = okno.translate_coords(ekran.root, 0, 0)
        self.x, self.y = -miejsce.x, -miejsce.y
        self.szerokosc, self.wysokosc = geometria.width, geometria.height
        ramka = okno.get_full_property(ekran.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        self.ramka = tuple(ramka.value) if ramka and len(ramka.value) == 4 else (0, 0, 0, 0)

    @property
    def modalne(self):
        return "_NET_WM_STATE_MODAL" in self.stan

    @property
    def ukryte(self):
        return "_NET_WM_STATE_HIDDEN" in self.stan

    def ramka_na_ekranie(self):
        """The frame's left, top, width and height on the screen."""
        lewa, prawa, gora, dol = self.ramka
        return (self.x - lewa, self.y - gora, self.szerokosc + lewa + prawa,
                self.wysokosc + gora + dol)

    def dozwolone(self):
        return self.ekran.atomy_wlasnosci(self.x_okno, "_NET_WM_ALLOWED_ACTIONS")

    def motif(self):
        """_MOTIF_WM_HINTS as (flags, functions, decorations), or None."""
        wskazowki = self.x_okno.get_full_property(self.ekran.atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        return tuple(wskazowki.value[:3]) if wskazowki else None

    def stan_wm(self):
        """ICCCM WM_STATE: 1 normal, 3 iconic, None where no window manager set it."""
        stan = self.x_okno.get_full_property(self.ekran.atom("WM_STATE"), X.AnyPropertyType)
        return stan.value[0] if stan else None

    def piksel(self, x, y):
        """The colour at client point (x, y) as (r, g, b)."""
        obraz = self.x_okno.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = obraz.data[0], obraz.data[1], obraz.data[2]
        return (r, g, b)

    def __repr__(self):
        return f"<{self.tytul!r} 0x{self.id:x}{' modal' if self.modalne else ''}>"


class Ekran:
    """The X display the program runs on."""

    def __init__(self):
        self.d = display.Display()
        # A window can go between being listed and being read or sent to: that is no error here.
        self.d.set_error_handler(lambda *_: None)
        self.root = self.d.screen().root
        self.szerokosc = self.d.screen().width_in_pixels
        self.wysokosc = self.d.screen().height_in_pixels
        self._atomy = {}
        self._nazwy = {}
        # A client answers _NET_WM_PING to the root window, to those listening to its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)

    def atom(self, nazwa):
        if nazwa not in self._atomy:
            self._atomy[nazwa] = self.d.intern_atom(nazwa)
        return self._atomy[nazwa]

    def nazwa_atomu(self, atom):
        if atom not in self._nazwy:
            self._nazwy[atom] = self.d.get_atom_name(atom)
        return self._nazwy[atom]

    def tekst(self, okno, wlasnosc):
        wartosc = okno.get_full_property(self.atom(wlasnosc), self.atom("UTF8_STRING"))
        if not wartosc:
            return None
        dane = wartosc.value
        return dane.decode("utf-8") if isinstance(dane, bytes) else str(dane)

    def atomy_wlasnosci(self, okno, wlasnosc):
        wartosc = okno.get_full_property(self.atom(wlasnosc), Xatom.ATOM)
        return {self.nazwa_atomu(a) for a in wartosc.value} if wartosc else set()

    def okna_programu(self, pid):
        """The program's top-level windows that are mapped (or minimised)."""
        znalezione = []

        def szukaj(okno, glebokosc, poziom=0):
            for numer, dziecko in enumerate(okno.query_tree().children):
                if glebokosc == 0:
                    poziom = numer  # root's children are listed from the bottom up
                try:
                    wlasny = dziecko.get_full_property(self.atom("_NET_WM_PID"), Xatom.CARDINAL)
                    if wlasny and wlasny.value[0] == pid:
                        atrybuty = dziecko.get_attributes()
                        stan = dziecko.get_full_property(self.atom("WM_STATE"), X.AnyPropertyType)
                        zminimalizowane = stan is not None and stan.value[0] == 3
                        if atrybuty.map_state == X.IsViewable or zminimalizowane:
                            znalezione.append(Okno(self, dziecko, poziom))
                    elif glebokosc < 2:
                        szukaj(dziecko, glebokosc + 1, poziom)
                except Exception:  # a window gone between listing and reading it
                    pass

        self.d.sync()
        szukaj(self.root, 0)
        return znalezione

    def aktywne(self):
        """The window the window manager has made active, by its id."""
        wartosc = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), Xatom.WINDOW)
        return wartosc.value[0] if wartosc and len(wartosc.value) else None

    def zamknij(self, okno):
        """Asks the window to close, as a window manager's close button does."""
        zdarzenie = protocol.event.ClientMessage(
            window=okno.x_okno, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        okno.x_okno.send_event(zdarzenie, event_mask=0)
        self.d.flush()

    def pinguj(self, okno, czas=5.0):
        """Sends _NET_WM_PING to the window; True once the program has answered it."""
        znacznik = int(time.monotonic() * 1000) & 0xFFFFFFFF
        zdarzenie = protocol.event.ClientMessage(
            window=okno.x_okno, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("_NET_WM_PING"), znacznik, okno.id, 0, 0]))
        okno.x_okno.send_event(zdarzenie, event_mask=0)
        self.d.flush()
        koniec = time.monotonic() + czas
        while time.monotonic() < koniec:
            while self.d.pending_events():
                odp = self.d.next_event()
                if (odp.type == X.ClientMessage and odp.window == self.root
                        and odp.client_type == self.atom("WM_PROTOCOLS")
                        and odp.data[1][0] == self.atom("_NET_WM_PING")
                        and odp.data[1][1] == znacznik):
                    return True
            time.sleep(0.002)
        return False


def xdotool(*argumenty):
    subprocess.run(["xdotool", *map(str, argumenty)], check=True)


def czekaj(warunek, co, czas=10.0):
    """Polls warunek() until it gives something, and returns it."""
    koniec = time.monotonic() + czas
    while time.monotonic() < koniec:
        wynik = warunek()
        if wynik:
            return wynik
        time.sleep(0.02)
    raise AssertionError(f"still waiting for {co} after {czas} s")
