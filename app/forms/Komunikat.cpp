#include "app/forms/Komunikat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/forms/Przynaleznosc.h"

namespace {

// Qt places a box before the window manager has framed it, from a guess at the frame. The box is
// centred by its frame once it is on the screen, and looked at again for a second after that: on
// a loaded machine Qt learns the real frame only later, and no event says so. After that second
// the box stays where it is, so a user's drag is never fought.
class Wysrodkowanie : public QObject {
 public:
  explicit Wysrodkowanie(QWidget* okno) : QObject(okno), okno_(okno) {
    okno->winId();
    okno->windowHandle()->installEventFilter(this);
    ponownie_.setInterval(OdstepSprawdzania);
    connect(&ponownie_, &QTimer::timeout, this, [this] {
      if (odPokazania_.elapsed() > CzasUkladania) {
        ponownie_.stop();
      } else {
        Wysrodkuj();
      }
    });
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Expose && static_cast<QWindow*>(obiekt)->isExposed()) {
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
    const QRect ramka = okno_->frameGeometry();
    const QPoint srodek(ekran.x() + (ekran.width() - ramka.width()) / 2,
                        ekran.y() + (ekran.height() - ramka.height()) / 2);
    if (ramka.topLeft() != srodek) okno_->move(srodek);
  }

  QWidget* okno_;
  QElapsedTimer odPokazania_;
  QTimer ponownie_;
};

}  // namespace

void PokazWiadomosc(const QString& tekst, QWidget* nad) {
  QMessageBox okno(QMessageBox::NoIcon, QCoreApplication::applicationName(), tekst);
  // Shown as it is written, even where it looks like markup.
  okno.setTextFormat(Qt::PlainText);
  QPushButton* ok = okno.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  okno.setDefaultButton(ok);
  okno.setEscapeButton(ok);
  okno.setWindowModality(Qt::ApplicationModal);
  if (!nad) nad = QApplication::activeModalWidget();
  if (!nad) nad = QApplication::activeWindow();
  if (nad) NalezyDo(&okno, nad->window());
  new Wysrodkowanie(&okno);
  okno.exec();
}
