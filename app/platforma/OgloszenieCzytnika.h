#pragma once

// Qt 6.4 has no announcement of its own (QAccessibleAnnouncementEvent comes with Qt 6.8), and
// Orca 43 speaks none of the name changes that Qt 6.4 sends: Qt puts the object where the new
// name belongs, Orca takes it for the text and gives up ("bad content sent to speak()"). So a
// screen reader would hear nothing of what changes while the focus stays put, such as the verdict
// on an answer. What Orca does speak, whole, is a notification that appears. AT-SPI on Linux.
// Pinned by tests/a11y/orca (a11y_orca_attempts) and
// tests/app/accessibility/TestCzytnikaEkranu.cpp (screen_reader_tests).

#include <QString>
#include <QWidget>

// What a screen reader is to say at once, although no focus moves. It stays hidden, so that it
// never draws, takes no input and is not shown again with its window; a screen reader sees a
// notification whose name is the text, told it appeared each time.
class OgloszenieCzytnika : public QWidget {
  Q_OBJECT

 public:
  explicit OgloszenieCzytnika(QWidget* rodzic);

  const QString& Tekst() const { return tekst_; }
  void Oglos(const QString& tekst);

 private:
  QString tekst_;
};
