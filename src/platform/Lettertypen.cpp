#include "Lettertypen.h"

#include "Surface.h"

#include <QFontDatabase>

#include <algorithm>

namespace Lettertypen {

QStringList Namen()
{
    QStringList namen = QFontDatabase::families();
    const QStringList geinstalleerd = namen;
    for (const char *standaard : {"Arial", "Times New Roman", "Courier New", "Comic Sans MS"}) {
        const QString naam = QString::fromLatin1(standaard);
        if (!namen.contains(naam, Qt::CaseInsensitive) &&
            geinstalleerd.contains(Vb::ResolveFamily(naam), Qt::CaseInsensitive))
            namen << naam;
    }
    std::sort(namen.begin(), namen.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    namen.erase(std::unique(namen.begin(), namen.end(),
                            [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                namen.end());
    return namen;
}

std::optional<double> Grootte(const QString &tekst)
{
    const double grootte = double(float(Vb::Val(tekst)));
    if (!(grootte > 0 && grootte <= GrootsteGrootte))
        return std::nullopt;
    return grootte;
}

} // namespace Lettertypen
