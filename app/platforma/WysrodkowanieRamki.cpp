/*
 * Centres a window by its frame at its first expose, then polls for about a second and centres it
 * again when the frame's size has changed. The helper is the window's child, so it is destroyed
 * with it.
 */
#include "app/platforma/WysrodkowanieRamki.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class Wysrodkowanie : public QObject {
 public:
  explicit Wysrodkowanie(QWidget* okno) : QObject(okno), okno_(okno) {
    // Forces the native window into being; until then windowHandle() may be null.
    okno->winId();
    okno->windowHandle()->installEventFilter(this);
    ponownie_.setInterval(OdstepSprawdzania);
    connect(&ponownie_, &QTimer::timeout, this, [this] {
      if (odPokazania_.elapsed() > CzasUkladania) {
        ponownie_.stop();
      } else if (okno_->frameGeometry().size() != ramka_) {
        Wysrodkuj();
      }
    });
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Expose && static_cast<QWindow*>(obiekt)->isExposed()) {
      // Later exposes must neither restart the second nor move the window again.
      obiekt->removeEventFilter(this);
      odPokazania_.start();
      ponownie_.start();
      Wysrodkuj();
    }
    return false;
  }

 private:
  static constexpr int OdstepSprawdzania = 40;   // ms
  static constexpr qint64 CzasUkladania = 1000;  // ms

  void Wysrodkuj() {
    const QRect ekran = okno_->screen()->availableGeometry();
    ramka_ = okno_->frameGeometry().size();
    // move() places the frame's corner, not the client area's: a frame 400 wide on a screen 1000
    // wide starts 300 from its left edge.
    okno_->move(ekran.x() + (ekran.width() - ramka_.width()) / 2,
                ekran.y() + (ekran.height() - ramka_.height()) / 2);
  }

  QWidget* okno_;
  QSize ramka_;  // the frame's size when the window was last centred
  QElapsedTimer odPokazania_;
  QTimer ponownie_;
};

}  // namespace

void WysrodkujWedlugRamki(QWidget* okno) { new Wysrodkowanie(okno); }
