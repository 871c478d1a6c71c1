/*
 * A hide starts a one-shot timer, a show stops it, and its timeout shrinks the window's backing
 * store. The helper is the window's child and is destroyed with it.
 */
#include "app/platforma/ZwolnienieBufora.h"

#include "app/platforma/BuforWPrzegladarce.h"

#include <QBackingStore>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class ZwalnianieBufora : public QObject {
 public:
  explicit ZwalnianieBufora(QWidget* okno) : QObject(okno), okno_(okno) {
    zwolnienie_ = new QTimer(this);
    zwolnienie_->setSingleShot(true);
    zwolnienie_->setInterval(BuforUkrytegoMs);
    connect(zwolnienie_, &QTimer::timeout, this, [this] {
      // A window that has no backing store yet gives null here.
      if (QBackingStore* bufor = okno_->backingStore()) bufor->resize(QSize(1, 1));
    });
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Show) {
      zwolnienie_->stop();
    } else if (zdarzenie->type() == QEvent::Hide && !zdarzenie->spontaneous()) {
      zwolnienie_->start();
    }
    return false;
  }

 private:
  QWidget* okno_;
  QTimer* zwolnienie_;  // runs while the window is hidden
};

}  // namespace

void ZwalniajBuforUkrytego(QWidget* okno) {
  // Where BuforDoOddania is false, no helper is made and this call does nothing.
  if constexpr (BuforDoOddania) new ZwalnianieBufora(okno);
}
