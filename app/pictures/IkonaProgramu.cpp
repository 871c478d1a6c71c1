#include "app/pictures/IkonaProgramu.h"

#include <QDirIterator>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <vector>

namespace {

// The compiled-in icon, one file a size, each decoded only when a size it answers is first asked
// for. Qt's own engine for files decodes every file as it is added, which at start-up is all
// eight; on X11 the window system asks for every size when the main window is first shown, but
// elsewhere nothing draws the icon before the first input. Which file answers a size, and how its
// picture is fitted to it, is Qt's: the smallest file at least as large, else the largest, drawn
// by a Qt icon of that one file.
class IkonaZPlikow : public QIconEngine {
 public:
  explicit IkonaZPlikow(const QStringList& sciezki) {
    for (const QString& sciezka : sciezki) pliki_.push_back({sciezka, {}, {}});
  }

  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    Plik& plik = Najlepszy(rozmiar);
    if (plik.ikona.isNull()) plik.ikona.addFile(plik.sciezka);
    return plik.ikona.pixmap(rozmiar, 1.0, tryb, stan);
  }

  void paint(QPainter* malarz, const QRect& prostokat, QIcon::Mode tryb,
             QIcon::State stan) override {
    const qreal skala = malarz->device() ? malarz->device()->devicePixelRatio() : 1.0;
    malarz->drawPixmap(prostokat, pixmap(prostokat.size() * skala, tryb, stan));
  }

  QSize actualSize(const QSize& rozmiar, QIcon::Mode, QIcon::State) override {
    QSize wlasny = Najlepszy(rozmiar).rozmiar;
    if (wlasny.width() > rozmiar.width() || wlasny.height() > rozmiar.height()) {
      wlasny.scale(rozmiar, Qt::KeepAspectRatio);
    }
    return wlasny;
  }

  // Like Qt's, only the sizes of the mode and state the files were given for.
  QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override {
    QList<QSize> rozmiary;
    if (tryb != QIcon::Normal || stan != QIcon::Off) return rozmiary;
    CzytajRozmiary();
    for (const Plik& plik : pliki_) rozmiary.append(plik.rozmiar);
    return rozmiary;
  }

  QIconEngine* clone() const override { return new IkonaZPlikow(*this); }
  QString key() const override { return QStringLiteral("IkonaZPlikow"); }

 private:
  struct Plik {
    QString sciezka;
    QSize rozmiar;  // read from the file's header when first needed
    QIcon ikona;    // this file alone, decoded when first drawn
  };

  void CzytajRozmiary() {
    for (Plik& plik : pliki_) {
      if (!plik.rozmiar.isValid()) plik.rozmiar = QImageReader(plik.sciezka).size();
    }
  }

  Plik& Najlepszy(const QSize& rozmiar) {
    CzytajRozmiary();
    const auto pole = [](QSize s) { return qint64(s.width()) * s.height(); };
    const qint64 chciane = pole(rozmiar);
    Plik* najlepszy = &pliki_.front();
    for (Plik& plik : pliki_) {
      const qint64 a = pole(najlepszy->rozmiar), b = pole(plik.rozmiar);
      const bool obaWystarcza = std::min(a, b) >= chciane;
      if (obaWystarcza ? b < a : b > a) najlepszy = &plik;
    }
    return *najlepszy;
  }

  std::vector<Plik> pliki_;
};

}  // namespace

QIcon IkonaProgramu() {
  QStringList pliki{QStringLiteral(":/assets/trofeusz.png")};
  QDirIterator ikony(QStringLiteral(":/assets/ikony"), QDir::Files);
  while (ikony.hasNext()) pliki.append(ikony.next());
  return QIcon::fromTheme(QStringLiteral(TROFEUSZ_ID), QIcon(new IkonaZPlikow(pliki)));
}
