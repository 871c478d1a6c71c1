#pragma once

// Qt for WebAssembly shows every top-level window but a dialog or a popup full screen when it is
// simply shown: the main window covered the whole page, frameless, from its top-left corner. It is
// shown in its normal state there, at its laid-out place and size. WebAssembly. Pinned by
// tests/web/proba_strony.py (web.proba_strony: the main window's picture and buttons where they
// were laid out).

class QWidget;

// Shows the top-level window okno as the platform shows a window of its own, in its normal state
// where the platform would fill the screen with it.
void PokazOkno(QWidget* okno);
