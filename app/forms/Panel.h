#pragma once

#include <QColor>
#include <QRegion>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>

// The windows' panel: a coloured box with a raised outer bevel and an optional lowered inner
// bevel, one line of centred text that never wraps (wider text overflows both sides equally and
// is cut at the panel's edges), and a click that counts only when the left button is pressed and
// released inside it. It takes no keyboard input and shows no focus mark, unless chosen by keys
// (UstawWyborKlawiszem).
class Panel : public QWidget {
  Q_OBJECT

 public:
  explicit Panel(QWidget* rodzic = nullptr);

  const QString& Tekst() const { return tekst_; }
  void UstawTekst(const QString& tekst);
  // A text that is soon to be shown: it is laid out once the events waiting now have run (the
  // repaint of what was just set among them), so that UstawTekst with it finds it ready and
  // repaints only the pixels where it differs from the text shown. A panel of a hidden window
  // lays out nothing ahead.
  void PrzygotujTekst(const QString& tekst);
  const QColor& Kolor() const { return kolor_; }
  void UstawKolor(const QColor& kolor);
  void UstawWewnetrznyBevel(bool obnizony);
  void UstawKursorReki();
  // A panel whose click does something; a screen reader takes it for a button, the others for text.
  bool Klikalny() const { return klikalny_; }
  void UstawKlikalny(bool klikalny) { klikalny_ = klikalny; }
  // A clickable panel that is also a tab stop, clicked by Space or Enter: for the user of a screen
  // reader. It still shows no focus mark.
  void UstawWyborKlawiszem(bool wlaczony);

 signals:
  void Klik();
  void RuchMyszy();

 protected:
  bool event(QEvent* zdarzenie) override;
  void changeEvent(QEvent* zdarzenie) override;
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseMoveEvent(QMouseEvent* zdarzenie) override;
  void keyPressEvent(QKeyEvent* zdarzenie) override;

 private:
  // A line laid out once for its text and font, drawn as QPainter::drawText would lay it out.
  struct Linia {
    std::unique_ptr<QTextLayout> uklad = std::make_unique<QTextLayout>();
    QString tekst;  // as given: the layout's own text has its line breaks and tabs made blanks
    bool gotowa = false;
  };
  // What showing one line in place of another changes on the screen, found ahead for the panel's
  // size, scale, font and text colour at that moment; it holds only while all of them do.
  struct Zmiana {
    QRegion obszar;
    QString z, na;
    QSize rozmiar;
    qreal skala = 0;
    QFont czcionka;
    QColor kolor;
  };
  void Uloz(Linia& linia, const QString& tekst) const;
  QPointF Poczatek(const QTextLine& wiersz) const;
  QColor KolorTekstu() const;
  QRect Zasieg(Linia& linia, const QString& tekst) const;
  QRect Wnetrze() const;
  QRegion Roznica(Linia& z, const QString& tekstZ, Linia& na, const QString& tekstNa) const;

  QString tekst_;
  Linia linia_;                 // tekst_
  Linia zapas_;                 // the text given to PrzygotujTekst
  Zmiana zmiana_;               // from linia_ to zapas_
  QString doUlozenia_;          // given to PrzygotujTekst, not yet laid out
  bool czekaUlozenie_ = false;  // the event that lays it out is on its way
  QColor kolor_{Qt::lightGray};
  bool wewnetrznyBevel_ = false;
  bool klikalny_ = false;
  bool wyborKlawiszem_ = false;
  bool wcisniety_ = false;  // a left press inside that has not been released yet
};
