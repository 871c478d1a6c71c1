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
// centred by its frame once it is on the screen, and again if that frame turns out another size
// within the next second: on a loaded machine Qt learns the real frame only later, and no event
// says so. A drag leaves the frame's size alone, so a user moving the box is never fought.
class Wysrodkowanie : public QObject {
 public:
  explicit Wysrodkowanie(QWidget* okno) : QObject(okno), okno_(okno) {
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
    okno_->move(ekran.x() + (ekran.width() - ramka_.width()) / 2,
                ekran.y() + (ekran.height() - ramka_.height()) / 2);
  }

  QWidget* okno_;
  QSize ramka_;  // the frame's size when the box was last centred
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
