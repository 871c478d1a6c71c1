#pragma once

// Another X client can unmap one of the program's windows (xdotool windowunmap, a script, a
// pager gone wrong). Qt keeps such a window shown, and modal: the windows under it take no input,
// "Koniec Programu" and Alt+F4 do nothing, until it is mapped again. A window manager unmaps
// windows too, to minimise them or to show another desktop, and then marks them Iconic (ICCCM's
// WM_STATE); an unmapped window that nobody marked so has been withdrawn. Such a window, when it
// is modal, is closed as its close box would close it: a quiz window starts afresh and the main
// window takes input again; a message box is dismissed as by its "OK". Showing it again instead
// would fight whoever unmapped it. X11 only. Pinned by tests/app/x11/odmapowane.py
// (x11_unmapped_window_openbox, x11_unmapped_window_bez).

class QWidget;

// From now on, okno is closed whenever it is withdrawn from outside while it is shown modally.
void ZamykajOdmapowane(QWidget* okno);
