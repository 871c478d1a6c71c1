#include "app/platforma/OknoOdmapowane.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef TROFEUSZ_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace {

#ifdef TROFEUSZ_XCB
template <typename T>
using Odpowiedz = std::unique_ptr<T, decltype(&std::free)>;

// Whether the X window is unmapped and no window manager has made it Iconic: withdrawn.
bool Wycofane(xcb_connection_t* polaczenie, xcb_window_t okno) {
  Odpowiedz<xcb_get_window_attributes_reply_t> atrybuty(
      xcb_get_window_attributes_reply(polaczenie, xcb_get_window_attributes(polaczenie, okno),
                                      nullptr),
      &std::free);
  if (!atrybuty || atrybuty->map_state != XCB_MAP_STATE_UNMAPPED) return false;
  constexpr char Nazwa[] = "WM_STATE";
  Odpowiedz<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(polaczenie, xcb_intern_atom(polaczenie, 1, std::strlen(Nazwa), Nazwa),
                            nullptr),
      &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return true;
  Odpowiedz<xcb_get_property_reply_t> stan(
      xcb_get_property_reply(
          polaczenie, xcb_get_property(polaczenie, 0, okno, atom->atom, atom->atom, 0, 1), nullptr),
      &std::free);
  constexpr uint32_t Ikona = 3;  // IconicState
  return !stan || stan->format != 32 || xcb_get_property_value_length(stan.get()) < 4 ||
         *static_cast<const uint32_t*>(xcb_get_property_value(stan.get())) != Ikona;
}
#endif

// Watches the window's exposure: each time it goes, the X server is asked a moment later (a
// window manager marks a window Iconic as it unmaps it) what became of it.
class Obserwacja : public QObject {
 public:
  explicit Obserwacja(QWidget* okno) : QObject(okno), okno_(okno) {
    okno->installEventFilter(this);
    if (okno->windowHandle()) okno->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    // The platform window exists from the first showing on.
    if (obiekt == okno_ && zdarzenie->type() == QEvent::Show && okno_->windowHandle()) {
      okno_->windowHandle()->installEventFilter(this);
    } else if (obiekt->isWindowType() && zdarzenie->type() == QEvent::Expose &&
               !static_cast<QWindow*>(obiekt)->isExposed()) {
      QTimer::singleShot(CzasMenedzeraMs, this, &Obserwacja::Sprawdz);
    }
    return false;
  }

 private:
  static constexpr int CzasMenedzeraMs = 200;

  void Sprawdz() {
    QWindow* okno = okno_->windowHandle();
    if (!okno || !okno_->isVisible() || okno_->windowModality() == Qt::NonModal ||
        okno->isExposed() || (okno_->windowState() & Qt::WindowMinimized)) {
      return;
    }
#ifdef TROFEUSZ_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && Wycofane(x11->connection(), xcb_window_t(okno->winId()))) okno_->close();
#endif
  }

  QWidget* okno_;
};

}  // namespace

void ZamykajOdmapowane(QWidget* okno) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  new Obserwacja(okno);
}
