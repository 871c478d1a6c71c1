#include "app/forms/Komunikat.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/platforma/Przynaleznosc.h"
#include "app/platforma/WysrodkowanieRamki.h"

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
  WysrodkujWedlugRamki(&okno);
  okno.exec();
}
