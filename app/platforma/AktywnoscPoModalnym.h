#pragma once

// When a modal window closes right after a message box over it did (the end box of a perfect
// attempt, then the quiz window), openbox now and then leaves the window manager's active window
// on one already unmapped: no window of the program is active, and the keyboard reaches none
// until a click; a screen reader's user is stuck. Two rounds in six on X11 under openbox.
// Pinned by tests/a11y/orca (a11y_orca_attempts, the main window after a perfect attempt).

#include <QPointer>
#include <QWidget>

// Remembers the active window as a modal one opens, and activates it again once that has closed,
// as the window manager should have done.
class AktywnoscPoModalnym {
 public:
  AktywnoscPoModalnym();
  void Przywroc(const QWidget* zamkniete) const;

 private:
  QPointer<QWidget> wczesniej_;
};
