#pragma once
// The tool windows the main window can open, by name. Each window's own file
// registers how it is made, so the main window opens whatever this build has.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

namespace Vensters {

using Maker = std::function<QDialog *()>;

struct Registreer {
    Registreer(const char *naam, Maker maker);
};

// A new instance of the named window, or nullptr when this build has none.
QDialog *Maak(const QString &naam);
// For the tests, which visit every window this build has and leave out what it lacks.
bool Bestaat(const QString &naam);
// The names of every window this build has, in alphabetical order.
QStringList Namen();
// Tests watch which windows are asked for (also those this build lacks).
void ZetWaarnemer(std::function<void(const QString &)> waarnemer);

} // namespace Vensters
