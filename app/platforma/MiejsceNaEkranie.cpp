#include "app/platforma/MiejsceNaEkranie.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The start of a span of dlugosc from poczatek, moved onto the free span from wolnyPoczatek of
// wolnaDlugosc: as little as it takes, and its start on the free span first.
int NaWolnym(int poczatek, int dlugosc, int wolnyPoczatek, int wolnaDlugosc, int zapas) {
  const int wolnyKoniec = wolnyPoczatek + wolnaDlugosc;
  if (poczatek + dlugosc > wolnyKoniec) poczatek = wolnyKoniec - dlugosc - zapas;
  return std::max(poczatek, wolnyPoczatek);
}

class NaEkranie : public QObject {
 public:
  explicit NaEkranie(QWidget* okno) : QObject(okno), okno_(okno) { okno->installEventFilter(this); }

 protected:
  // The show event comes before the window is on the screen, its frame already known.
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Show) {
      okno_->removeEventFilter(this);
      Przesun();
      deleteLater();
    }
    return false;
  }

 private:
  void Przesun() {
    const QScreen* ekran = okno_->screen();
    if (!ekran) return;
    const QRect wolne = ekran->availableGeometry();
    const QRect ramka = okno_->frameGeometry();
    // At a fractional scale Qt rounds the moved edge to a device pixel, perhaps the one past the
    // area's last: one pixel more keeps it on.
    const qreal skala = ekran->devicePixelRatio();
    const int zapas = skala == std::floor(skala) ? 0 : 1;
    const QPoint miejsce(NaWolnym(ramka.x(), ramka.width(), wolne.x(), wolne.width(), zapas),
                         NaWolnym(ramka.y(), ramka.height(), wolne.y(), wolne.height(), zapas));
    if (miejsce != ramka.topLeft()) okno_->move(miejsce);
  }

  QWidget* okno_;
};

}  // namespace

void TrzymajNaEkranie(QWidget* okno) { new NaEkranie(okno); }
