#pragma once

class QWidget;

// Makes the top-level window okno belong to wlasciciel, as a dialog belongs to the window it
// was opened from: the window manager keeps it above its owner, shows the program as one entry
// in a task list, and minimises and restores the two together, so that a minimised modal
// window can never leave its owner inert with nothing to click. On X11 that is
// WM_TRANSIENT_FOR, on Windows an owned window. okno keeps its own title-bar buttons.
void NalezyDo(QWidget* okno, QWidget* wlasciciel);
