// Linked into a program beside its own main(); Qt calls the hook from inside the application
// object's constructor, and the program itself is left as it is. Start-up ends when the first
// window shown has a complete frame: every visible widget of it painted at least once, the flush
// done, and the event loop about to wait for input. Then the process writes one line to stdout,
//   <steady clock in ns> <resident set in KiB>
// (the clock bench_startup reads) and quits. With TROFEUSZ_BENCH_ZAGRAJ=1 it first plays every
// quiz window once through ten answers and the end box, found by their object names, and writes a
// second line with the resident set once idle again.
#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>

#include "app/platforma/ZwolnienieBufora.h"
#include "bench/Pomiar.h"

namespace {

// What the kernel counts as resident now, from /proc; 0 where there is none.
long long RssKib() {
  std::ifstream statm("/proc/self/statm");
  long long rozmiar = 0, rezydentne = 0;
  if (!(statm >> rozmiar >> rezydentne)) return 0;
  return rezydentne * (sysconf(_SC_PAGESIZE) / 1024);
}

void Wypisz(const char* tekst) {
  std::fputs(tekst, stdout);
  std::fflush(stdout);
}

class KoniecStartu : public QObject {
 public:
  explicit KoniecStartu(QObject* rodzic) : QObject(rodzic) {}

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && obiekt->isWidgetType()) {
      auto* w = static_cast<QWidget*>(obiekt);
      if (!glowne_) {
        glowne_ = w->window();
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &KoniecStartu::Bezczynnosc);
      }
      if (w->window() == glowne_) namalowane_.insert(w);
    }
    return false;
  }

 private:
  // A widget wholly covered by one of its children (a scroll area by its viewport) is never
  // painted itself.
  static bool Zakryty(const QWidget* w) {
    for (const QObject* o : w->children()) {
      const auto* dziecko = qobject_cast<const QWidget*>(o);
      if (dziecko && dziecko->isVisible() && dziecko->geometry().contains(w->rect())) return true;
    }
    return false;
  }

  bool KlatkaPelna() const {
    if (!namalowane_.contains(glowne_) && !Zakryty(glowne_)) return false;
    for (QWidget* w : glowne_->findChildren<QWidget*>()) {
      if (w->isVisible() && !namalowane_.contains(w) && !Zakryty(w)) return false;
    }
    return true;
  }

  void Bezczynnosc() {
    if (gra_) {
      if (!zagrane_) return;
      char linia[32];
      std::snprintf(linia, sizeof linia, "%lld\n", RssKib());
      Wypisz(linia);
      Koniec();
      return;
    }
    if (zgloszone_ || !KlatkaPelna()) return;
    zgloszone_ = true;
    char linia[64];
    std::snprintf(linia, sizeof linia, "%lld %lld\n", static_cast<long long>(TerazNs()), RssKib());
    Wypisz(linia);
    if (qEnvironmentVariableIntValue("TROFEUSZ_BENCH_ZAGRAJ") == 1) {
      gra_ = true;
      QTimer::singleShot(0, this, [this] { Zagraj(); });
    } else {
      Koniec();
    }
  }

  void Koniec() {
    disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

  // Each category button opens its quiz window modally; a timer inside that window's loop gives
  // ten answers with answer 1, presses OK in the end box and closes the window.
  void Zagraj() {
    for (int n = 1; n <= 6; ++n) {
      auto* przycisk = glowne_->findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(n));
      if (!przycisk) continue;
      int odpowiedzi = 0;
      QTimer krok;
      krok.setInterval(1);
      connect(&krok, &QTimer::timeout, this, [&] {
        QWidget* modalne = QApplication::activeModalWidget();
        if (!modalne) return;
        if (auto* skrzynka = qobject_cast<QMessageBox*>(modalne)) {
          skrzynka->accept();
        } else if (odpowiedzi == 10) {
          modalne->close();
        } else if (auto* panel = modalne->findChild<QWidget*>(QStringLiteral("PanelOdpowiedz1"))) {
          const QPointF srodek = panel->rect().center();
          // Posted, not sent: the end box that the tenth opens runs its loop outside this timer,
          // which Qt would not fire again from inside itself.
          for (QEvent::Type rodzaj : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                panel,
                new QMouseEvent(rodzaj, srodek, panel->mapToGlobal(srodek), Qt::LeftButton,
                                rodzaj == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
          }
          ++odpowiedzi;
        }
      });
      krok.start();
      przycisk->click();
    }
    // Read once the closed windows have had time to give back their drawing buffers.
    QTimer::singleShot(BuforUkrytegoMs * 3 / 2, this, [this] { zagrane_ = true; });
  }

  QWidget* glowne_ = nullptr;
  QSet<QWidget*> namalowane_;
  bool zgloszone_ = false;
  bool gra_ = false, zagrane_ = false;
};

void ZainstalujPomiar() { qApp->installEventFilter(new KoniecStartu(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZainstalujPomiar)
