/*
 * Builds a plain-text message box with a single OK button and shows it in one of two ways, chosen
 * at compile time: blocking in a nested event loop, or opened without one, with the callback
 * handed on. Both ways run the same preparation before the box is shown.
 */
#include "app/forms/Komunikat.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/platforma/KomunikatNaWierzchu.h"
#include "app/platforma/OknoOdmapowane.h"
#include "app/platforma/PetleZagniezdzone.h"
#include "app/platforma/PowrotFokusu.h"
#include "app/platforma/Przynaleznosc.h"
#include "app/platforma/WysrodkowanieRamki.h"

namespace {

void Przygotuj(QMessageBox* okno, QWidget* nad) {
  // Shown as it is written, even where it looks like markup.
  okno->setTextFormat(Qt::PlainText);
  QPushButton* ok = okno->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  okno->setDefaultButton(ok);
  okno->setEscapeButton(ok);
  okno->setWindowModality(Qt::ApplicationModal);
  // With neither a modal nor an active window to fall back on, nad stays null and the box is tied
  // to no window.
  if (!nad) nad = QApplication::activeModalWidget();
  if (!nad) nad = QApplication::activeWindow();
  if (nad) {
    // nad may be a control inside a form, so its top-level window is used.
    NalezyDo(okno, nad->window());
    OddawajFokus(okno, nad->window());
  }
  WysrodkujWedlugRamki(okno);
  ZamykajOdmapowane(okno);
  NaWierzchPrzyPokazaniu(okno);
}

}  // namespace

void PokazWiadomosc(const QString& tekst, QWidget* nad, std::function<void()> poZamknieciu) {
  const QString tytul = QCoreApplication::applicationName();
  if constexpr (PetleZagniezdzone) {
    QMessageBox okno(QMessageBox::NoIcon, tytul, tekst);
    Przygotuj(&okno, nad);
    okno.exec();
    // exec() has returned by now, so the callback runs after the dismissal, though the box object
    // lives until this block ends.
    if (poZamknieciu) poZamknieciu();
  } else {
    auto* okno = new QMessageBox(QMessageBox::NoIcon, tytul, tekst);
    // The box must outlive this call, so it is on the heap and closing it deletes it.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    Przygotuj(okno, nad);
    OtworzBezPetli(okno, std::move(poZamknieciu));
  }
}
