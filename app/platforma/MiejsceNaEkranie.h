#pragma once

// The windows are laid out at 96 dpi, for a screen of 1024 x 768 or more. On a scaled screen they
// grow as a whole, and at 150 % on 1024 x 768 the quiz window (912 x 630 device pixels at 190,
// 159) ran past the right and bottom edges, its buttons and close box with it; the main window
// past the bottom. Every platform where a window places itself (Windows, X11), on a screen small
// for its scale. Pinned by tests/app/platforma/TestMiejscaNaEkranie.cpp (platforma_screen_tests,
// offscreen at 150 % on 1024 x 768) and tests/windows/skala-150 (windows_platform_150_percent_*,
// the real frames under Wine).

class QWidget;

// When the top-level window okno is first shown, a frame that would run past its screen's free
// area is moved just enough to lie on it, its top left corner on the area where the window is
// the bigger; where it fits, its laid-out position holds. Its size never changes. A window that
// the user moved later shows where it was left.
void TrzymajNaEkranie(QWidget* okno);
