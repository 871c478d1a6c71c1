#pragma once

// Qt keeps a hidden window's drawing buffer, its backing store the size of its client area in
// 32-bit pixels, until the window is shown again: the six quiz windows and the author window,
// hidden nearly all the time, would each hold one for the whole run. Every platform. Given back
// only after a while: on X11 a fresh buffer costs the server a new shared-memory segment, which
// would slow an opening right after a close by half. Not in the browser (BuforWPrzegladarce.h).
// Pinned by tests/app/platforma/TestBuforow.cpp (platforma_buffer_tests).

class QWidget;

// How long a closed window keeps its drawing buffer before giving it back.
inline constexpr int BuforUkrytegoMs = 1000;

// From now on okno gives back its drawing buffer once it has stayed hidden for BuforUkrytegoMs,
// by shrinking its backing store to one pixel; its platform window stays, and Qt resizes the
// store to the window again before the next paint. Minimising, a spontaneous hide, keeps it.
void ZwalniajBuforUkrytego(QWidget* okno);
