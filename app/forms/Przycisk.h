#pragma once

#include <QPushButton>

// The windows' push button: its caption only, the hand cursor, pressed by the mouse, by Space,
// and by Enter while it has the focus. It is never a window's default button.
class Przycisk : public QPushButton {
  Q_OBJECT

 public:
  Przycisk(const QString& napis, QWidget* rodzic);
};
