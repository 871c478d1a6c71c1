#pragma once

// Qt places a box before the window manager has framed it, from a guess at the frame, and on a
// loaded machine learns the real frame only later, with no event to say so: centred once, a
// message box stood 10 px above the middle of the screen in 1 run in 8. X11 window managers that
// frame a window after it is mapped (openbox). Pinned by tests/app/x11/relacje.py
// (x11_window_relations): every box centred within 1 px, its frame included.

class QWidget;

// Centres the top-level window okno on its screen by its frame once it is first on the screen,
// and again whenever that frame turns out another size within the next second. A drag leaves the
// frame's size alone, so a user moving the window is never fought.
void WysrodkujWedlugRamki(QWidget* okno);
