#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The windows' picture control: a JPEG from the program's resources, drawn at its own size from
// the control's top-left corner and cut at the control's edges, never stretched or centred.
// Where there is no picture, the control paints nothing and its parent's background shows. The
// picture is decoded the first time the control is painted and kept from then on; a picture that
// cannot be read or decoded leaves the control empty for good, and the program goes on.
class Obrazek : public QWidget {
  Q_OBJECT

 public:
  explicit Obrazek(const QString& sciezkaZasobu, QWidget* rodzic = nullptr);

  bool CzyProbowanoDekodowac() const { return probowano_; }
  bool CzyZdekodowany() const { return !obraz_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  void Dekoduj();

  QString sciezka_;
  QPixmap obraz_;
  bool probowano_ = false;
};
