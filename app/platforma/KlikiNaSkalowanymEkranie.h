#pragma once

// On a scaled screen a control's edges fall between device pixels. A panel draws each edge at the
// device pixel boundary nearest to it, but Qt gives a click to the control under the layout
// point nearest to the clicked device pixel (QWidgetWindow picks the receiver by the rounded
// position): at a scale of 1.5 the last column and row of every answer panel were drawn as the
// panel and answered nothing; at 2 the surface's column and row before each panel answered. So
// the panels and the surface they stand on take the mouse by the device pixel under it, against
// what each panel draws. Every platform, at any scale but 1 (QT_SCALE_FACTOR, scaled desktops).
// Pinned by tests/app/quizwindow/TestKlikowSystemu.cpp (quizwindow_system_click_tests_1.5 and
// _2, and at 1 that nothing changes there).

#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

// The device pixel boundary nearest to a position in device pixels: where an edge is drawn.
int KrawedzUrzadzenia(qreal pozycja);

// The device pixels of its window that kontrolka is drawn over, each edge of its rectangle at
// the boundary nearest to it.
QRect PikseleRysunku(const QWidget* kontrolka);

// The device pixel of kontrolka's window under the mouse of zdarzenie, which kontrolka received.
QPoint PikselPodMysza(const QWidget* kontrolka, const QMouseEvent* zdarzenie);

// Delivers zdarzenie, which powierzchnia received, to its child kontrolka instead, in
// kontrolka's coordinates. Returns whether kontrolka took it.
bool PrzekazMysz(QWidget* powierzchnia, QWidget* kontrolka, const QMouseEvent* zdarzenie);
