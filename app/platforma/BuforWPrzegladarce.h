#pragma once

// Qt 6.4's WebAssembly backing store cannot be shrunk while its window is hidden: the next show
// of a window whose buffer was given back (ZwolnienieBufora.h) ended the program in
// QWasmBackingStore::resize ("memory access out of bounds"), at the second quiz window opened in
// a run. There a hidden window keeps its buffer. WebAssembly. Pinned by tests/web/proba_strony.py
// (web.proba_strony: "PIŁKA NOŻNA" played after "BOKS").

#include <QtGlobal>

// Whether a hidden window may give back its drawing buffer.
inline constexpr bool BuforDoOddania =
#ifdef Q_OS_WASM
    false;
#else
    true;
#endif
