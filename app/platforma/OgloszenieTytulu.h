#pragma once

// Qt tells no screen reader that a window's caption changed, and a quiz window's caption carries
// the question number: a reader would keep reading the first. AT-SPI on Linux, UI Automation on
// Windows. Pinned by tests/app/accessibility/TestDostepnosci.cpp (accessibility_tests, the
// changes a reader is told of).

class QWidget;

// From now on every new caption of the top-level window okno is announced as its new name.
void OglaszajZmianyTytulu(QWidget* okno);
