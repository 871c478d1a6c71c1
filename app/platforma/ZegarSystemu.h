#pragma once

// A timer that the system refused (it has run out of them) has no id, though Qt 6.4 still calls
// it active: it never ticks, and the seconds would stand at 0 while the attempt claimed a running
// clock. Every platform. Pinned by
// tests/app/quizwindow/TestProbyWOknie.cpp (quizwindow_attempt_tests, the clock refused).

class QTimer;

// Starts zegar and returns whether the system gave it a timer; a refused one is left stopped,
// inactive in every version of Qt.
bool UruchomZegar(QTimer* zegar);
