#include "app/forms/Komunikat.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "app/forms/Przynaleznosc.h"

namespace {

// Qt places a box before the window manager has framed it, from a guess at the frame. Once the
// box is first on the screen its frame is known, and the box is centred by that.
class Wysrodkowanie : public QObject {
 public:
  explicit Wysrodkowanie(QWidget* okno) : QObject(okno), okno_(okno) {
    okno->winId();
    okno->windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Expose && static_cast<QWindow*>(obiekt)->isExposed()) {
      obiekt->removeEventFilter(this);
      const QRect ekran = okno_->screen()->availableGeometry();
      const QSize ramka = okno_->frameGeometry().size();
      okno_->move(ekran.x() + (ekran.width() - ramka.width()) / 2,
                  ekran.y() + (ekran.height() - ramka.height()) / 2);
    }
    return false;
  }

 private:
  QWidget* okno_;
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
