#pragma once

#include <functional>

// In the browser the page stays blank until the program's first frame, and everything start-up
// builds before showing the main window delays that frame: the seven windows the main window
// opens took as long to build as the main window itself. There they are built once the main
// window's first frame is on the page; elsewhere at once, as before. WebAssembly. Measured by
// bench/web/pierwsza-klatka; pinned by tests/web/proba_strony.py (a click on a category button
// as soon as the page shows still opens its quiz window).

class QWidget;

// Runs robota once okno's first frame has been drawn in the browser; elsewhere, now.
void PoPierwszejKlatce(QWidget* okno, std::function<void()> robota);
