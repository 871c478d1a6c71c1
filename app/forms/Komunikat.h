#pragma once

#include <QString>
#include <functional>

class QWidget;

// The standard message box: captioned with the application's title, no icon, the text
// word-wrapped, one "OK" button that Enter and Esc press too, centred on the screen. Modal; once
// the user has dismissed it, poZamknieciu runs: before this returns on the desktop, later in the
// browser, where no handler can wait for it (app/platforma/PetleZagniezdzone.h). It belongs to
// the window it is shown from (nad, or else the modal window on top, or else the active window):
// the window manager keeps it above that window.
void PokazWiadomosc(const QString& tekst, QWidget* nad = nullptr,
                    std::function<void()> poZamknieciu = {});
