/*
 * Builds the font list from Qt's installed families plus the standard names that resolve to one of
 * them. It also turns typed size text into a point size, and installs a fontconfig rule that has
 * every font autohinted.
 */
#include "Lettertypen.h"

#include "Surface.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace Lettertypen {

QStringList Namen()
{
    QStringList namen = QFontDatabase::families();
    // A copy taken before any standard names are added, so each standard name is checked against
    // the installed families only.
    const QStringList geinstalleerd = namen;
    for (const char *standaard : {"Arial", "Times New Roman", "Courier New", "Comic Sans MS"}) {
        const QString naam = QString::fromLatin1(standaard);
        if (!namen.contains(naam, Qt::CaseInsensitive) &&
            geinstalleerd.contains(Vb::ResolveFamily(naam), Qt::CaseInsensitive))
            namen << naam;
    }
    // Sorted case-blind first, because std::unique drops only neighbouring entries; sorting puts
    // every case variant next to its twin so it is removed.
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
    // Written as a negation so that a NaN, for which both comparisons are false, also gives no
    // size.
    if (!(grootte > 0 && grootte <= GrootsteGrootte))
        return std::nullopt;
    return grootte;
}

void HintMetAutohinter()
{
    // Added after the system's own rules, so it holds whatever they say.
    static const char regel[] = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                                "<match target=\"font\"><edit name=\"autohint\" mode=\"assign\"><bool>true</bool>"
                                "</edit></match></fontconfig>";
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(regel), FcFalse))
        FcConfigSetCurrent(config); // takes its own reference
    FcConfigDestroy(config);
}

} // namespace Lettertypen
