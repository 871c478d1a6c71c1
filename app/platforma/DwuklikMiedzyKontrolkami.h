#pragma once

// Qt makes a double-click of any press that comes within the double-click interval and distance
// of the previous one (400 ms and 5 px by default), even when the two land on different controls:
// a press on the window's surface 4 px above an answer panel and one on the panel 0.1 s later
// gave the panel only a double-click, which it took for the second press of one on itself, and
// the answer was lost. In the original every control is a window of its own, and the second
// press is an ordinary click. Every platform: the double-click is Qt's own (QGuiApplication).
// Pinned by tests/app/quizwindow/TestKlikowSystemu.cpp (quizwindow_system_click_tests).

class QMouseEvent;
class QWidget;

// From now on, the control under every press that reaches a window is noted (the first call
// sets this up; later ones do nothing).
void SledzNacisniecia();

// Notes that kontrolka took the press zdarzenie (a press or a double-click), where it is not the
// control Qt picked under it: a press passed on by hand, or one sent to the control directly.
void ZapiszNacisniecie(const QWidget* kontrolka, const QMouseEvent* zdarzenie);

// Whether the double-click zdarzenie, just delivered to kontrolka, is the second press of one
// whose first press kontrolka took too.
bool DwuklikZaczalSieNa(const QWidget* kontrolka, const QMouseEvent* zdarzenie);
