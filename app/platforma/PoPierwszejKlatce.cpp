#include "app/platforma/PoPierwszejKlatce.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

#ifdef Q_OS_WASM
#include <emscripten/html5.h>

namespace {

// Waits for the window's first repaint. Qt asks the browser for the frame that shows it while it
// repaints; the animation frame asked for here, first, is granted in that same frame, and the
// timer set from it fires only after the browser has drawn it.
class CzekanieNaKlatke : public QObject {
 public:
  CzekanieNaKlatke(QWidget* okno, std::function<void()> robota)
      : QObject(okno), robota_(std::move(robota)) {
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::UpdateRequest && !czeka_) {
      czeka_ = true;
      obiekt->removeEventFilter(this);
      emscripten_request_animation_frame(&Klatka, this);
    }
    return false;
  }

 private:
  static EM_BOOL Klatka(double, void* dane) {
    auto* czekanie = static_cast<CzekanieNaKlatke*>(dane);
    QTimer::singleShot(0, czekanie, [czekanie] {
      auto robota = std::move(czekanie->robota_);
      czekanie->deleteLater();
      robota();
    });
    return EM_FALSE;
  }

  std::function<void()> robota_;
  bool czeka_ = false;
};

}  // namespace

void PoPierwszejKlatce(QWidget* okno, std::function<void()> robota) {
  new CzekanieNaKlatke(okno, std::move(robota));
}

#else

void PoPierwszejKlatce(QWidget*, std::function<void()> robota) { robota(); }

#endif
