#include "app/forms/PoleceniaModalne.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// What a user can do to a window: everything Qt itself keeps from a window under a modal one.
bool JestWejsciem(QEvent::Type rodzaj) {
  switch (rodzaj) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

PoleceniaModalne::PoleceniaModalne(QWidget* okno) : QObject(okno), okno_(okno) {}

void PoleceniaModalne::Dodaj(QAction* polecenie, std::function<void()> wykonaj) {
  connect(polecenie, &QAction::triggered, this, [this, wykonaj = std::move(wykonaj)] {
    if (czeka_ || QApplication::activeModalWidget()) return;
    czeka_ = true;
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this, wykonaj] { Uruchom(wykonaj); });
  });
}

// From here on the window the command opens keeps the input from the window itself, as every
// modal window does, and lets it through again the moment it closes.
void PoleceniaModalne::Uruchom(const std::function<void()>& wykonaj) {
  qApp->removeEventFilter(this);
  czeka_ = false;
  wykonaj();
}

bool PoleceniaModalne::eventFilter(QObject* odbiorca, QEvent* zdarzenie) {
  const QEvent::Type rodzaj = zdarzenie->type();
  if (odbiorca->isWindowType()) {
    // The window system's close box, too, as under a modal window.
    return odbiorca == okno_->windowHandle() && (JestWejsciem(rodzaj) || rodzaj == QEvent::Close);
  }
  if (!JestWejsciem(rodzaj)) return false;
  if (odbiorca->isWidgetType()) return static_cast<QWidget*>(odbiorca)->window() == okno_;
  if (auto* polecenie = qobject_cast<QAction*>(odbiorca)) {
    const QObject* rodzic = polecenie->parent();
    return rodzic && rodzic->isWidgetType() &&
           static_cast<const QWidget*>(rodzic)->window() == okno_;
  }
  return false;
}

bool CzekaNaOknoPolecenia(const QWidget* okno) {
  const auto* polecenia = okno->findChild<PoleceniaModalne*>(QString(), Qt::FindDirectChildrenOnly);
  return polecenia && polecenia->Czeka();
}
