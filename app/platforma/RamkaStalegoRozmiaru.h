#pragma once

// Qt's windows platform gives a window of fixed size, its least and greatest sizes equal, the
// sizing border of every other window unless it is flagged a fixed-size dialog: the system then
// offers to resize it (Wine's hints allow it; under openbox it got minimise and maximise, and
// maximised it painted 393 x 348 of 1024 x 749). Elsewhere the flag does nothing. Pinned by
// tests/windows/okno-autora (windows_platform_author_window) and
// tests/app/shell/TestOknaAutora.cpp (shell_author_window_tests).

class QSize;
class QWidget;

// Gives the top-level window okno the fixed size rozmiar and the single border that goes with it.
void UstalRozmiar(QWidget* okno, QSize rozmiar);
