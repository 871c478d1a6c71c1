#include "app/forms/KolorTekstu.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

constexpr double NajmniejszyKontrast = 4.5;

// WCAG 2 relative luminance: the sRGB channels made linear, weighted by how bright each looks.
double Luminancja(const QColor& kolor) {
  const auto liniowo = [](int kanal) {
    const double c = kanal / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = kolor.toRgb();
  return 0.2126 * liniowo(rgb.red()) + 0.7152 * liniowo(rgb.green()) + 0.0722 * liniowo(rgb.blue());
}

// Keeps its label's text colour chosen for the label's surface as the palette changes.
class KolorNapisu : public QObject {
 public:
  KolorNapisu(QLabel* etykieta, const QColor& powierzchnia)
      : QObject(etykieta), etykieta_(etykieta), powierzchnia_(powierzchnia) {
    etykieta->installEventFilter(this);
    Ustaw();
  }

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::ApplicationPaletteChange ||
        zdarzenie->type() == QEvent::PaletteChange) {
      Ustaw();
    }
    return false;
  }

 private:
  // Setting the same palette again is no change, so the PaletteChange this causes ends here.
  void Ustaw() {
    const QPalette systemowa = QApplication::palette(etykieta_);
    QPalette paleta = etykieta_->palette();
    for (const auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      paleta.setColor(grupa, QPalette::WindowText,
                      KolorTekstuNa(powierzchnia_, systemowa.color(grupa, QPalette::WindowText)));
    }
    etykieta_->setPalette(paleta);
  }

  QLabel* etykieta_;
  QColor powierzchnia_;
};

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor KolorTekstuNa(const QColor& powierzchnia, const QColor& tekstSystemu) {
  return Kontrast(tekstSystemu, powierzchnia) >= NajmniejszyKontrast ? tekstSystemu
                                                                     : QColor(Qt::black);
}

void CzytelnaNaPowierzchni(QLabel* etykieta, const QColor& powierzchnia) {
  new KolorNapisu(etykieta, powierzchnia);
}
