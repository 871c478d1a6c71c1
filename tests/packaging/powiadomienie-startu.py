#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""powiadomienie-startu.py <program>: the startup notification that the menu entry's
StartupNotify=true promises, on the X display of $DISPLAY.

Launches the program as a desktop's launcher does with freedesktop.org's startup notification:
it announces the launch on the root window ("new: ID=..."), starts the program with
DESKTOP_STARTUP_ID set, and listens for the program's "remove: ID=..." that ends the busy cursor.
Passes when that message comes within 20 s, once the program's main window is on the screen (so
that the busy cursor ends with the window's appearance, not before). Needs Debian's python3-xlib.
"""
import os
import subprocess
import sys
import time

from Xlib import X, display, protocol

ekran = display.Display()
root = ekran.screen().root
POCZATEK = ekran.intern_atom("_NET_STARTUP_INFO_BEGIN")
CIAG = ekran.intern_atom("_NET_STARTUP_INFO")
# Each launch needs an ID of its own; launchers end it in _TIME<server time>.
identyfikator = "trofeusz-test-%d_TIME0" % os.getpid()


def wyslij(okno, tekst):
    """A startup-notification message: NUL-terminated UTF-8 in 20-byte client messages."""
    dane = tekst.encode("utf-8") + b"\0"
    for poczatek in range(0, len(dane), 20):
        kawalek = dane[poczatek:poczatek + 20].ljust(20, b"\0")
        zdarzenie = protocol.event.ClientMessage(
            window=okno, client_type=POCZATEK if poczatek == 0 else CIAG, data=(8, kawalek))
        root.send_event(zdarzenie, event_mask=X.PropertyChangeMask)
    ekran.flush()


def okno_glowne(okno):
    """The program's main window, WM_CLASS "trofeusz" titled "Trofeusz", where it is mapped."""
    for dziecko in okno.query_tree().children:
        klasa = dziecko.get_wm_class()
        tytul = dziecko.get_full_property(ekran.intern_atom("_NET_WM_NAME"), X.AnyPropertyType)
        if (klasa and klasa[0] == "trofeusz" and tytul and bytes(tytul.value) == b"Trofeusz"
                and dziecko.get_attributes().map_state == X.IsViewable):
            return dziecko
        znalezione = okno_glowne(dziecko)
        if znalezione:
            return znalezione
    return None


root.change_attributes(event_mask=X.PropertyChangeMask)
nadawca = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
wyslij(nadawca, 'new: ID="%s" NAME="Trofeusz" BIN="trofeusz" SCREEN=0' % identyfikator)
srodowisko = dict(os.environ, DESKTOP_STARTUP_ID=identyfikator, QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([sys.argv[1]], env=srodowisko)

wiadomosci = {}  # sender window -> bytes gathered so far
uslyszane = []
koniec = time.monotonic() + 20
usunieto = False
try:
    while time.monotonic() < koniec and not usunieto:
        if program.poll() is not None:
            break
        if not ekran.pending_events():
            time.sleep(0.05)
            continue
        zdarzenie = ekran.next_event()
        if zdarzenie.type != X.ClientMessage or zdarzenie.client_type not in (POCZATEK, CIAG):
            continue
        okno = zdarzenie.window.id
        if zdarzenie.client_type == POCZATEK:
            wiadomosci[okno] = b""
        wiadomosci[okno] = wiadomosci.get(okno, b"") + bytes(zdarzenie.data[1])
        if b"\0" in wiadomosci[okno]:
            tekst = wiadomosci.pop(okno).split(b"\0")[0].decode("utf-8", "replace")
            uslyszane.append(tekst)
            if okno != nadawca.id and tekst.startswith("remove:") and identyfikator in tekst:
                usunieto = True
    glowne = okno_glowne(root) if usunieto else None
finally:
    program.terminate()
    program.wait(10)

print("heard on the root window:")
for tekst in uslyszane:
    print("  " + tekst)
if not usunieto:
    print("FAIL: no 'remove: ID=%s' from the program within 20 s" % identyfikator)
    sys.exit(1)
if not glowne:
    print("FAIL: the program ended its startup notification before its main window was mapped")
    sys.exit(1)
print("the program ended its startup notification with its main window 0x%x mapped" % glowne.id)
