#include "app/pictures/IkonaProgramu.h"

#include <QDirIterator>
#include <QFileInfo>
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

// Any icon, offering the window system only the sizes a desktop draws a window's icon at (the
// title bar, the task bar, the task switcher): on X11 every size offered is decoded and sent to
// the window manager whole, and the large ones cost more than all the rest of the icon.
class IkonaOkna : public QIconEngine {
 public:
  explicit IkonaOkna(QIcon ikona) : ikona_(std::move(ikona)) {}

  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return ikona_.pixmap(rozmiar, 1.0, tryb, stan);
  }
  QPixmap scaledPixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan,
                       qreal skala) override {
    return ikona_.pixmap(rozmiar / skala, skala, tryb, stan);
  }
  void paint(QPainter* malarz, const QRect& prostokat, QIcon::Mode tryb,
             QIcon::State stan) override {
    ikona_.paint(malarz, prostokat, Qt::AlignCenter, tryb, stan);
  }
  QSize actualSize(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return ikona_.actualSize(rozmiar, tryb, stan);
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {48, 48}};
  }
  QString iconName() override { return ikona_.name(); }
  bool isNull() override { return ikona_.isNull(); }
  QIconEngine* clone() const override { return new IkonaOkna(ikona_); }
  QString key() const override { return QStringLiteral("IkonaOkna"); }

 private:
  QIcon ikona_;
};

// Whether an icon of the program's id lies in one of the icon themes the desktop would take it
// from: a few file tests where themes keep the icons of applications. Qt's own lookup reads the
// theme's whole index first (hicolor's has hundreds of sections), which the program need not pay
// for when the answer is no.
bool JestWMotywie(const QString& id) {
  QStringList motywy{QStringLiteral("hicolor")};
  if (const QString biezacy = QIcon::themeName(); !biezacy.isEmpty() && biezacy != motywy[0]) {
    motywy.prepend(biezacy);
  }
  QStringList katalogi{QStringLiteral("scalable/apps")};
  for (const int rozmiar : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    katalogi << QStringLiteral("%1x%1/apps").arg(rozmiar) << QStringLiteral("apps/%1").arg(rozmiar);
  }
  for (const QString& sciezka : QIcon::themeSearchPaths()) {
    for (const QString& motyw : motywy) {
      const QString korzen = sciezka + u'/' + motyw + u'/';
      if (!QFileInfo::exists(korzen)) continue;
      for (const QString& katalog : katalogi) {
        for (const char* rodzaj : {".png", ".svg"}) {
          if (QFileInfo::exists(korzen + katalog + u'/' + id + QLatin1String(rodzaj))) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

QIcon IkonaProgramu() {
  const QString id = QStringLiteral(TROFEUSZ_ID);
  QIcon ikona;
  if (JestWMotywie(id)) ikona = QIcon::fromTheme(id);
  if (ikona.isNull()) {
    QStringList pliki{QStringLiteral(":/assets/trofeusz.png")};
    QDirIterator ikony(QStringLiteral(":/assets/ikony"), QDir::Files);
    while (ikony.hasNext()) pliki.append(ikony.next());
    ikona = QIcon(new IkonaZPlikow(pliki));
  }
  return QIcon(new IkonaOkna(ikona));
}
