/*
 * Builds the author card from the build-time data and the positions in UkladAutora, and reads it
 * aloud to a screen reader. The constructor lays out the labels and the picture, then makes the
 * announcer as soon as a reader is known to be there. From then on changeEvent gathers the labels'
 * accessible names and announces them each time the window gains activation while the reader is
 * still present.
 */
#include "app/authorwindow/Tmorvi.h"

#include <QAccessible>
#include <QLabel>

#include "DaneAutora.h"
#include "app/accessibility/CzytnikEkranu.h"
#include "app/authorwindow/KlawiszDostepu.h"
#include "app/authorwindow/UkladAutora.h"
#include "app/forms/KolorTekstu.h"
#include "app/forms/Kolory.h"
#include "app/pictures/Obrazek.h"
#include "app/platforma/OgloszenieCzytnika.h"

Tmorvi* morvi = nullptr;

namespace {

// Labels size themselves to their one line of text; a long one runs past the window's edge and
// is cut there.
// Rich text only where the caption holds an access-key mark: elsewhere a plain label draws the
// same pixels, blanks included, without building a whole text document.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, QPoint miejsce, const QString& napis) {
  auto* etykieta = new QLabel(rodzic);
  etykieta->setObjectName(QLatin1String(nazwa));
  if (napis.contains(u'&')) {
    etykieta->setTextFormat(Qt::RichText);
    etykieta->setText(TekstZKlawiszemDostepu(napis));
  } else {
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setText(napis);
  }
  etykieta->setWordWrap(false);
  etykieta->setAutoFillBackground(true);
  etykieta->setContentsMargins(0, 0, 0, 0);
  etykieta->setTextInteractionFlags(Qt::NoTextInteraction);
  etykieta->move(miejsce);
  // Must follow the text, format and margins, since the size is computed from them once, here.
  etykieta->adjustSize();
  CzytelnaNaPowierzchni(etykieta, Kolory::clCream);
  return etykieta;
}

}  // namespace

// The zero extent sets no minimum on the client area, so an overlong label is cut at the edge
// instead of bringing up scroll bars.
Tmorvi::Tmorvi() : Formularz(UkladAutora::Rozmiar, QSize(0, 0)) {
  setWindowTitle(QStringLiteral("Autor programu"));
  // CustomizeWindowHint turns off the default title bar buttons, so only the hints listed here
  // apply: there is no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(UkladAutora::Rozmiar);
  QPalette paleta = palette();
  // Replaces the green that Formularz sets. Etykieta names the same cream for the labels, so the
  // two must change together.
  paleta.setColor(QPalette::Window, Kolory::clCream);
  setPalette(paleta);
  move(UkladAutora::PierwszaPozycja);

  QWidget* klient = Klient();
  Label1 = Etykieta(
      klient, "Label1", UkladAutora::Label1,
      QStringLiteral("Autorem programu jest ") + QString::fromUtf8(DaneAutora::ImieNazwisko));
  Image1 = new Obrazek(QString::fromUtf8(DaneAutora::Zdjecie), klient);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(UkladAutora::Image1);
  Image1->setAccessibleName(QStringLiteral("Zdjęcie autora"));
  Label2 = Etykieta(klient, "Label2", UkladAutora::Label2,
                    QStringLiteral("adres: ") + QString::fromUtf8(DaneAutora::Adres));
  Label3 = Etykieta(klient, "Label3", UkladAutora::Label3,
                    QStringLiteral("e-mail: ") + QString::fromUtf8(DaneAutora::Email));
  Label4 = Etykieta(klient, "Label4", UkladAutora::Label4,
                    QStringLiteral(" ") + QString::fromUtf8(DaneAutora::Strona1));
  Label5 = Etykieta(klient, "Label5", UkladAutora::Label5, QString::fromUtf8(DaneAutora::Strona2));
  Label6 = Etykieta(klient, "Label6", UkladAutora::Label6, QString::fromUtf8(DaneAutora::Strona3));

  auto dlaCzytnika = [this](bool aktywny) {
    // Made at most once and kept when the reader leaves, which is why changeEvent asks again
    // whether one is active.
    if (aktywny && !ogloszenie_) ogloszenie_ = new OgloszenieCzytnika(Klient());
  };
  connect(&CzytnikEkranu::Program(), &CzytnikEkranu::Zmiana, this, dlaCzytnika);
  // Zmiana tells only of changes, so a reader that was there before the window is handled by this
  // direct call.
  dlaCzytnika(CzytnikEkranu::Program().Aktywny());
}

// The lines as they read, access-key marks and markup aside, one sentence each.
void Tmorvi::changeEvent(QEvent* zdarzenie) {
  Formularz::changeEvent(zdarzenie);
  // The event comes on losing activation too; only gaining it is announced.
  if (zdarzenie->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (!ogloszenie_ || !CzytnikEkranu::Program().Aktywny()) return;
  QStringList wiersze;
  for (QLabel* etykieta : {Label1, Label2, Label3, Label4, Label5, Label6}) {
    // The accessible name is used because the text of a label with an access key is HTML. Blank
    // lines are dropped, so "a", "" and "b" are read as "a. b." with no stray full stop.
    const QString wiersz =
        QAccessible::queryAccessibleInterface(etykieta)->text(QAccessible::Name).trimmed();
    if (!wiersz.isEmpty()) wiersze << wiersz;
  }
  ogloszenie_->Oglos(wiersze.join(QStringLiteral(". ")) + u'.');
}
