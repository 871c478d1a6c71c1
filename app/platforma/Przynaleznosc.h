#pragma once

// Qt makes a window transient for another only where it is a dialog, and names its owner to the
// window system only as it is mapped: without this the quiz and author windows would stand apart
// from the main window. X11 and Windows. Pinned by tests/app/x11/relacje.py
// (x11_window_relations, under openbox).

class QWidget;

// Makes the top-level window okno belong to wlasciciel, as a dialog belongs to the window it
// was opened from: the window manager keeps it above its owner, shows the program as one entry
// in a task list, and minimises and restores the two together, so that a minimised modal
// window can never leave its owner inert with nothing to click. On X11 that is
// WM_TRANSIENT_FOR, on Windows an owned window. okno keeps its own title-bar buttons.
void NalezyDo(QWidget* okno, QWidget* wlasciciel);
