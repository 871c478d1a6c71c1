#pragma once

#include <QPushButton>
#include <QRect>

// The windows' push button: its caption only, the hand cursor, pressed by the mouse, by Space,
// and by Enter while it has the focus. It is never a window's default button.
class Przycisk : public QPushButton {
  Q_OBJECT

 public:
  Przycisk(const QString& napis, QWidget* rodzic);
};

// A push button of rodzic at miejsce, with nazwa as its object name, by which tests find it.
Przycisk* NowyPrzycisk(QWidget* rodzic, const char* nazwa, const QString& napis, QRect miejsce);
