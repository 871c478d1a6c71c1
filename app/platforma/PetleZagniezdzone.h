#pragma once

// Qt 6.4 for WebAssembly runs an event loop nested in a handler only with emscripten's asyncify,
// and even then suspends just one: a quiz window's modal loop with its end box's loop inside hung
// the page for good. Where loops cannot nest, a modal window is shown and the handler returns at
// once; what comes after the window's closing runs when it closes, from the main event loop.
// WebAssembly. Pinned by tests/web/proba_strony.py (web.proba_strony: the end box of a perfect
// attempt dismissed, the window closed, a second quiz window played).

#include <QtGlobal>
#include <functional>

class QDialog;

// Whether a handler may wait in an event loop of its own until a modal window closes.
inline constexpr bool PetleZagniezdzone =
#ifdef Q_OS_WASM
    false;
#else
    true;
#endif

// Where loops cannot nest: shows the dialog okno modally and returns at once; poZamknieciu runs
// once the user has closed it.
void OtworzBezPetli(QDialog* okno, std::function<void()> poZamknieciu);
