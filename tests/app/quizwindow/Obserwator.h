#pragma once

// What a user of a quiz window sees, and the user's own moves: answers with real mouse clicks
// and a look at the window while a message box stands over it.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string_view>
#include <utility>

#include "app/forms/Panel.h"
#include "app/quizwindow/Ttest.h"
#include "tests/app/Pomocnicze.h"
#include "tests/fakty/Barwy.h"
#include "tests/fakty/Zestawy.h"

// One letter per colour of the window, so that a strip reads like "LLRWWWWWWW".
inline QChar Litera(const QColor& kolor) {
  if (kolor == Barwy::clWhite.Rgb()) return u'W';
  if (kolor == Barwy::clLime.Rgb()) return u'L';
  if (kolor == Barwy::clRed.Rgb()) return u'R';
  if (kolor == Barwy::clSkyBlue.Rgb()) return u'B';
  if (kolor == Barwy::clCream.Rgb()) return u'C';
  return u'?';
}

inline Panel* PanelOkna(const Ttest& okno, const QString& nazwa) {
  return Kontrolka<Panel>(okno, nazwa);
}
inline Panel* PanelOdpowiedzi(const Ttest& okno, int k) {
  return PanelOkna(okno, QStringLiteral("PanelOdpowiedz%1").arg(k));
}
inline QTimer* Timer1(const Ttest& okno) { return Kontrolka<QTimer>(okno, "Timer1"); }
// Whether the clock really runs: a timer that the system refused has no id (timerId() 0), even
// where Qt still calls it active.
inline bool ZegarChodzi(const Ttest& okno) { return Timer1(okno)->timerId() > 0; }

struct Ekran {
  QString tytul;
  QString pytanie;
  QStringList odpowiedzi;
  QString koloryOdpowiedzi;  // answer panels 1 to 3
  QString pasek;             // strip cells 1 to 10
  QString dobrze;
  QString zle;
  QString sekundy;
  bool zegar = false;

  bool operator==(const Ekran&) const = default;
};

inline Ekran Zobacz(const Ttest& okno) {
  Ekran e;
  e.tytul = okno.windowTitle();
  e.pytanie = PanelOkna(okno, "PanelPytanie")->Tekst();
  for (int k = 1; k <= 3; ++k) {
    const Panel* p = PanelOdpowiedzi(okno, k);
    e.odpowiedzi << p->Tekst();
    e.koloryOdpowiedzi += Litera(p->Kolor());
  }
  for (int n = 1; n <= LiczbaPytan; ++n)
    e.pasek += Litera(PanelOkna(okno, QStringLiteral("PanelPyt%1").arg(n))->Kolor());
  e.dobrze = PanelOkna(okno, "PanelDobrze")->Tekst();
  e.zle = PanelOkna(okno, "PanelZle")->Tekst();
  e.sekundy = PanelOkna(okno, "PanelSekundy")->Tekst();
  e.zegar = ZegarChodzi(okno);
  return e;
}

// How QCOMPARE prints a screen.
inline char* toString(const Ekran& e) {
  return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3 | %4 | strip %5 | %6:%7 | %8 s%9}")
                                .arg(e.tytul, e.pytanie, e.odpowiedzi.join(u'/'),
                                     e.koloryOdpowiedzi, e.pasek, e.dobrze, e.zle, e.sekundy,
                                     e.zegar ? QStringLiteral(", clock running") : QString())));
}

// The screen at question nr of a set, before any answer to it and with the clock as given.
inline Ekran EkranPytania(const ZestawPytan& zestaw, int nr, const QString& pasek,
                          const QString& dobrze, const QString& zle, const QString& sekundy,
                          bool zegar) {
  const Pytanie& p = zestaw.PytanieNr(nr);
  return {QString::fromStdString(zestaw.Naglowek()) + QString::number(nr) + QStringLiteral("/10"),
          QString::fromStdString(p.Tresc),
          {QString::fromStdString(p.Odpowiedz1), QString::fromStdString(p.Odpowiedz2),
           QString::fromStdString(p.Odpowiedz3)},
          QStringLiteral("BBB"),
          pasek,
          dobrze,
          zle,
          sekundy,
          zegar};
}

inline Ekran EkranStartowy(const ZestawPytan& zestaw) {
  return EkranPytania(zestaw, 1, QStringLiteral("WWWWWWWWWW"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("0"), false);
}

// The question number that the window's caption carries: "…Pytanie3/10" is 3; 0 for none.
inline int NumerZTytulu(const Ttest& okno) {
  const QString tytul = okno.windowTitle().section(u'/', 0, 0);
  qsizetype i = tytul.size();
  while (i > 0 && tytul.at(i - 1).isDigit()) --i;
  return tytul.mid(i).toInt();
}

// Clicks one answer per character of wzor on the quiz window of set zestaw: '+' the right one, '-'
// a wrong one. The right answer to the question whose number the caption shows is taken from the
// answer key.
inline bool Odpowiadaj(const Ttest& okno, int zestaw, std::string_view wzor) {
  for (char znak : wzor) {
    const int nr = NumerZTytulu(okno);
    if (nr < 1 || nr > LiczbaPytan) return false;
    const int dobra = DobraOdpowiedz(zestaw, nr);
    QTest::mouseClick(PanelOdpowiedzi(okno, znak == '+' ? dobra : dobra % 3 + 1), Qt::LeftButton);
  }
  return true;
}

// One tick of the running Timer1, delivered as the system delivers it, without waiting a second.
inline void Tyknij(const Ttest& okno) {
  QTimerEvent tik(Timer1(okno)->timerId());
  QCoreApplication::sendEvent(Timer1(okno), &tik);
}

// What a message box said, and when it came up. The wait for the box ends with it, so that a test
// that failed before its box came up leaves no wait behind for the boxes of the tests after it.
struct Komunikat {
  bool byl = false;
  QString tytul;
  QString tekst;
  QPointer<QTimer> czekanie;

  Komunikat() = default;
  Komunikat(const Komunikat&) = delete;
  Komunikat& operator=(const Komunikat&) = delete;
  ~Komunikat() { delete czekanie.data(); }
};

// Waits, from inside whatever loop runs, for a modal message box; then runs krok with the box up,
// records it and presses its OK as a user would. krok must not fail out of the loop, so it only
// records what it sees.
inline void PrzyKomunikacie(Komunikat& komunikat, std::function<void()> krok = {}) {
  auto* czekanie = new QTimer(qApp);
  czekanie->setInterval(5);
  QObject::connect(czekanie, &QTimer::timeout, czekanie,
                   [czekanie, &komunikat, krok = std::move(krok), proby = 1000]() mutable {
                     auto* pudlo = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     if (!pudlo && --proby > 0) return;
                     czekanie->stop();
                     czekanie->deleteLater();
                     if (!pudlo) return;
                     komunikat.byl = true;
                     komunikat.tytul = pudlo->windowTitle();
                     komunikat.tekst = pudlo->text();
                     if (krok) krok();
                     QTest::mouseClick(pudlo->buttons().first(), Qt::LeftButton);
                   });
  komunikat.czekanie = czekanie;
  czekanie->start();
}
