#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What a screen reader is told of an attempt, gathered from what the quiz window was asked to
// show since it last spoke: the verdict on the answer, the counters, the question now shown and
// its three answers, in that order.
class KomentarzProby {
 public:
  void Werdykt(bool poprawna) { poprawna_ = poprawna; }
  void Liczniki(int dobrze, int zle) { liczniki_ = {dobrze, zle}; }
  void Pytanie(const QString& tresc, const QStringList& odpowiedzi);
  bool Pusty() const { return !poprawna_ && !liczniki_ && tresc_.isEmpty(); }
  // The text gathered, and a fresh start.
  QString Zabierz();
  void Porzuc() { *this = {}; }

 private:
  std::optional<bool> poprawna_;
  std::optional<std::pair<int, int>> liczniki_;
  QString tresc_;
  QStringList odpowiedzi_;
};
