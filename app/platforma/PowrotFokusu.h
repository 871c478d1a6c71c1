#pragma once

// Qt 6.4 for WebAssembly gives the keyboard to no window when a modal one closes: after the end
// box the quiz window, after a quiz window the main window, took no key until clicked. The window
// it belongs to is activated again as it closes. WebAssembly. Pinned by tests/web/proba_strony.py
// (web.proba_strony: Tab and Space in the quiz window right after its end box).

class QWidget;

// From now on, each time okno is hidden (not minimised), wlasciciel becomes the active window.
void OddawajFokus(QWidget* okno, QWidget* wlasciciel);
