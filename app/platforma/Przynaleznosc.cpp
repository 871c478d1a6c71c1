#include "app/platforma/Przynaleznosc.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Qt names a transient parent to the window system only for dialogs, and only as the window is
// mapped; the owner's native window may be made later than okno's, so it is named at each show.
class Wlasciciel : public QObject {
 public:
  Wlasciciel(QWidget* okno, QWidget* wlasciciel) : QObject(okno), wlasciciel_(wlasciciel) {
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Show && wlasciciel_) {
      QWindow* okno = static_cast<QWidget*>(obiekt)->windowHandle();
      QWindow* jego = wlasciciel_->windowHandle();
      if (okno && jego && okno != jego) okno->setTransientParent(jego);
    }
    return false;
  }

 private:
  QPointer<QWidget> wlasciciel_;
};

}  // namespace

void NalezyDo(QWidget* okno, QWidget* wlasciciel) {
  if ((okno->windowFlags() & Qt::WindowType_Mask) != Qt::Dialog) {
    okno->setWindowFlags((okno->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  }
  new Wlasciciel(okno, wlasciciel);
}
