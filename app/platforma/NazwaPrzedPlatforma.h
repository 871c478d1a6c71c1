#pragma once

// Qt loads its platform plugin inside the application object's constructor, and where the plugin
// is missing (platforms/qwindows.dll left out of a copy) shows its own error box, captioned with
// the application's name: the executable's, "trofeusz", unless the name was set before. Qt's
// windows platform. Pinned by tests/windows/instalator (windows_installer).

#include <QCoreApplication>
#include <QString>

// A base of the application object placed before QApplication, so that the name is set first.
struct NazwaPrzedPlatforma {
  explicit NazwaPrzedPlatforma(const QString& nazwa) {
    QCoreApplication::setApplicationName(nazwa);
  }
};
