#include "app/forms/Komunikat.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

void PokazWiadomosc(const QString& tekst) {
  QMessageBox okno(QMessageBox::NoIcon, QCoreApplication::applicationName(), tekst);
  // Shown as it is written, even where it looks like markup.
  okno.setTextFormat(Qt::PlainText);
  QPushButton* ok = okno.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  okno.setDefaultButton(ok);
  okno.setEscapeButton(ok);
  okno.setWindowModality(Qt::ApplicationModal);
  okno.exec();
}
