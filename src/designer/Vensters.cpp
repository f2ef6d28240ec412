/*
 * Keeps a map from names to window factories, filled by Registreer objects, plus an optional
 * observer. Maak reports every requested name to the observer before the lookup, so names without
 * a factory are reported too.
 */
#include "Vensters.h"

#include <QDialog>
#include <QMap>

namespace Vensters {

static QMap<QString, Maker> &makers()
{
    static QMap<QString, Maker> m;
    return m;
}

// Registering a name again replaces its earlier factory.
Registreer::Registreer(const char *naam, Maker maker) { makers().insert(QString::fromLatin1(naam), std::move(maker)); }

static std::function<void(const QString &)> &waarnemer()
{
    static std::function<void(const QString &)> w;
    return w;
}

void ZetWaarnemer(std::function<void(const QString &)> w) { waarnemer() = std::move(w); }

QDialog *Maak(const QString &naam)
{
    if (waarnemer())
        waarnemer()(naam);
    const auto it = makers().constFind(naam);
    return it == makers().constEnd() ? nullptr : (*it)();
}

bool Bestaat(const QString &naam) { return makers().contains(naam); }

QStringList Namen() { return makers().keys(); }

} // namespace Vensters
