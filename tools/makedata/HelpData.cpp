// The help the program ships: the explanation shown and printed by the help
// window ("Data/Help.lib", one display line per file line, Windows-1252 with
// CR LF) and the document about screen resolution ("Data/Schermresolutie.pdf").
#include "MakeData.h"

#include "platform/TextFile.h"

#include <QBuffer>
#include <QFont>
#include <QHashSeed>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// Every line must fit the help window's picture (633 pixels, Arial 9 pt) and
// the printed page (Arial 10 pt from 600 twips); 57 lines fit above the
// printed footer.
const char *const HelpRegels[] = {
    "DIVUDEVUVOVE - VISITEKAARTJES ONTWERPEN",
    "Met dit programma ontwerpt u een visitekaartje van 85 x 55 mm en drukt u het af op A4-papier.",
    "Het ontwerp is één plaatje van 560 x 360 pixels in het midden van het hoofdvenster.",
    "",
    "DE KNOPPEN BOVENIN",
    "Nieuw begint een leeg ontwerp. Open haalt een opgeslagen ontwerp uit de map Ontwerpen.",
    "Opslaan bewaart het ontwerp als bitmap (.bmp) onder een eigen naam in de map Ontwerpen.",
    "Afdrukken opent het afdrukvenster, About toont de versie en Stop sluit het programma af.",
    "",
    "DE KNOPPEN RECHTS",
    "Achtergrond: achtergronden openen, transparantie, gradiënt, zelf tekenen of een plaatje importeren.",
    "Tekstballon, Polygons, Cliparts en Pijlen en Pins openen elk een venster dat een object maakt.",
    "Teksten: normale tekst, golvende tekst, regenboogtekst, gedraaide tekst of schaduwtekst.",
    "Filters: grijswaarden, spiegelbeeld, kleurwisseling, sepia, negatief, pentekening en meer.",
    "Instellingen: de kleur van de afdrukrand, de tekst onder de kalender en de grootte van de gum.",
    "Help: deze uitleg.",
    "",
    "HET MENU",
    "Bestand: nieuw, openen, opslaan, afdrukken en stoppen, net als de knoppen bovenin.",
    "Bewerken: de laatste bewerking ongedaan maken (Ctrl+Z) of het ontwerp naar het klembord kopiëren.",
    "Tools: afdrukmarges, QR-codes, vectorplaatjes, sterren, raster, scheidingslijnen en logo's.",
    "Help: deze uitleg, meer software, speciale tekens en informatie over het beeldscherm.",
    "",
    "ZELF TEKENEN",
    "Kies onder Achtergrond \"Zelf Tekenen\". Met de tien tekenknoppen tekent u lijnen, rechthoeken,",
    "afgeronde rechthoeken, ellipsen en driehoeken, vult u een vlak met kleur of gumt u iets weg.",
    "De tekenkleur stelt u in met de drie schuifjes, of klik met de rechtermuisknop op een kleur.",
    "",
    "OBJECTEN PLAATSEN EN PLAKKEN",
    "Elk venster dat een object maakt, heeft een knop die het object naar het kaartje stuurt.",
    "Het object zweeft dan boven het kaartje: versleep het met ingedrukte linkermuisknop.",
    "Klik met de rechtermuisknop op het object voor het plakmenu:",
    "   Normaal plakt het object zoals het is, Transparant mengt het met het kaartje,",
    "   Zonder achtergrond laat de achtergrondkleur van het object weg.",
    "   Flip Horizontaal, Flip Vertikaal en Negatief bewerken het object; het blijft dan zweven.",
    "   Anuleren verwijdert het object zonder te plakken.",
    "Een tekst uit het tekstvenster versleept u op dezelfde manier; rechts klikken zet hem vast.",
    "Elke stap maakt u ongedaan met Ctrl+Z (één stap terug).",
    "",
    "AFDRUKKEN",
    "Kies Afdrukken bovenin of Bestand > Project Afdrukken en kies daar een indeling:",
    "een vergroting, negen kaartjes op een liggend A4, tien kaartjes op een staand A4,",
    "een overzicht van alle achtergronden of een jaarkalender met het kaartje erboven.",
    "Marges, tussenruimtes en de maat van het kaartje stelt u in onder Tools > Marges bij Afdrukken.",
    "Met de knop Afdrukken in dit venster drukt u deze uitleg af op de huidige printer.",
    "",
    "TIPS",
    "Bewaar uw ontwerp regelmatig; zo kunt u later altijd verder werken.",
    "Het programma werkt met één schermpixel per pixel van het kaartje: zie Help > Beeldscherm.",
    "Veel plezier met het ontwerpen van uw eigen pelmorantjes!",
};

// Turns each UTF-8 source literal into a QString, joins the list with TextFile::JoinLines and
// writes the result to Data/Help.lib under the program folder, returning what WriteFile returns.
// The array order is the display order, and an empty literal becomes an empty line.
bool makeHelp(const QDir &program)
{
    QStringList lines;
    for (const char *line : HelpRegels)
        lines << QString::fromUtf8(line);
    return MakeData::WriteFile(program.filePath(QStringLiteral("Data/Help.lib")), TextFile::JoinLines(lines));
}

// ---------------------------------------------------------------- the resolution document

struct Blok {
    // Chooses the font, colour and spacing that resolutionPdf gives the block; a Punt also gets a
    // bullet and an indent.
    enum Soort { Titel, Ondertitel, Kop, Tekst, Punt } soort;
    const char *tekst;
};

// Drawn top to bottom in this order, each block directly below the one before.
const Blok Document[] = {
    {Blok::Titel, "Schermresolutie en schaal"},
    {Blok::Ondertitel, "Divudevuvove op Linux"},
    {Blok::Kop, "Pixels op het scherm"},
    {Blok::Tekst, "Een beeldscherm bestaat uit beeldpunten: pixels. Het aantal pixels in de breedte en in de hoogte "
                  "is de schermresolutie, bijvoorbeeld 1920 x 1080. Hoeveel pixels er op een centimeter passen, hangt "
                  "af van de grootte van het scherm; dat heet de pixeldichtheid en wordt uitgedrukt in dpi "
                  "(dots per inch)."},
    {Blok::Tekst, "Op een scherm met veel pixels per centimeter worden letters en knoppen klein. Daarom kan het "
                  "bureaublad alles vergroten met een schaal, bijvoorbeeld 125%, 150% of 200%."},
    {Blok::Kop, "Hoe Divudevuvove het scherm gebruikt"},
    {Blok::Tekst, "Divudevuvove werkt met echte schermpixels: één pixel van het kaartje is altijd één pixel op het "
                  "scherm, ook als het bureaublad een schaal gebruikt. Het ontwerp van 560 x 360 pixels wordt dus "
                  "nooit uitgerekt of verzacht: wat u ziet, is precies wat wordt opgeslagen en afgedrukt."},
    {Blok::Tekst, "Het hoofdvenster is ongeveer 1100 x 670 pixels groot en past op elk scherm vanaf 1280 x 720. Op "
                  "een scherm met een hoge pixeldichtheid ziet het er kleiner uit dan andere programma's. Dat is geen "
                  "fout: het kaartje blijft scherp, pixel voor pixel."},
    {Blok::Tekst, "Onder Help > Beeldscherm > Schermresolutie toont het programma de resolutie in dpi en de grootte "
                  "van het scherm. Bij 96 dpi is één pixel 15 twips, de eenheid waarin de vensters van het programma "
                  "rekenen."},
    {Blok::Kop, "De schaal of de resolutie wijzigen"},
    {Blok::Tekst, "De plaats van de instelling hangt af van het bureaublad; de namen kunnen per versie iets "
                  "verschillen."},
    {Blok::Punt, "GNOME (onder andere Ubuntu, Fedora en Debian): Instellingen > Beeldschermen. Kies daar de "
                 "resolutie en de schaal; 100% geeft de kleinste weergave."},
    {Blok::Punt, "KDE Plasma: Systeeminstellingen > Beeldscherm en monitor > Beeldschermconfiguratie, met de "
                 "resolutie en de globale schaal."},
    {Blok::Punt, "Xfce: Instellingen > Beeldscherm voor de resolutie en de schaal; onder Instellingen > Uiterlijk > "
                 "Lettertypen stelt u de dpi van de letters in."},
    {Blok::Punt, "Cinnamon (Linux Mint): Systeeminstellingen > Beeldscherm, met de resolutie en de schaal van de "
                 "gebruikersinterface."},
    {Blok::Tekst, "Na het wijzigen van de schaal moet u zich soms af- en weer aanmelden. Start Divudevuvove daarna "
                  "opnieuw."},
};

// Qt stamps a PDF with the time of writing; the shipped document carries a fixed one, so that
// every build writes the same bytes. The replacement keeps every length, and so the file's offsets.
QByteArray fixStamps(const QByteArray &pdf)
{
    // Latin-1 maps each byte to exactly one character and back, so the binary streams inside the
    // PDF survive the round trip and character positions equal byte offsets.
    QString text = QString::fromLatin1(pdf);
    // "D:20240101120000Z" or "D:20240101120000+01'00'" in the document information.
    static const QRegularExpression zone(QStringLiteral("D:\\d{14}([+\\-])\\d{2}'\\d{2}'"));
    // Stamps with a zone are replaced first. The plain pattern below then catches the rest,
    // including stamps that end in Z, whose Z stays in place. It also matches stamps already fixed
    // here and rewrites them to the same text. Each replacement is as long as what it replaces:
    // "D:" plus 14 digits, plus 7 zone characters where a zone was matched.
    text.replace(zone, QStringLiteral("D:20181001120000+00'00'"));
    static const QRegularExpression date(QStringLiteral("D:\\d{14}"));
    text.replace(date, QStringLiteral("D:20181001120000"));
    const QByteArray out = text.toLatin1();
    // Keeps the unfixed bytes if the length changed, since a different length would shift every
    // offset in the PDF's cross-reference table.
    return out.size() == pdf.size() ? out : pdf;
}

// Declared here so that makeResolutionPdf can call it before its definition below.
QByteArray resolutionPdf();

// Qt orders the fonts inside a PDF by hash, with a seed that differs at every
// run; a fixed seed keeps the order, and so the bytes, the same at every build.
const bool vasteVolgorde = [] {
    // Fixes the seed of every QHash in the process. The lambda runs once, when this file's globals
    // are initialized, and not at each call.
    QHashSeed::setDeterministicGlobalSeed();
    return true;
}();

// Sets TZ to UTC only around resolutionPdf. Afterwards it puts back the earlier value, or removes
// TZ if it was unset, so the rest of the process sees the original zone. An empty result means
// drawing failed and nothing is written; otherwise the stamps are fixed and the bytes are saved as
// Data/Schermresolutie.pdf.
bool makeResolutionPdf(const QDir &program)
{
    // The stamp is written in universal time, whatever the build machine's zone.
    const QByteArray zone = qgetenv("TZ");
    // Checked separately because qgetenv returns an empty array both for an unset TZ and for an
    // empty one.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "UTC");
    const QByteArray bytes = resolutionPdf();
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    return !bytes.isEmpty() &&
           MakeData::WriteFile(program.filePath(QStringLiteral("Data/Schermresolutie.pdf")), fixStamps(bytes));
}

// Draws the whole document onto one A4 page in memory and returns the finished bytes. Returns an
// empty array when the painter cannot start.
QByteArray resolutionPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(22, 22, 22, 22), QPageLayout::Millimeter);
        // At 1200 dots per inch every coordinate below is in device units. The pt lambda converts
        // points, for example pt(12) = 12 × 1200 / 72 = 200 units.
        pdf.setResolution(1200);
        pdf.setTitle(QStringLiteral("Schermresolutie"));
        pdf.setCreator(QStringLiteral("Divudevuvove"));
        QPainter p(&pdf);
        if (!p.isActive())
            return QByteArray();
        const double dpi = pdf.resolution();
        auto pt = [dpi](double points) { return points * dpi / 72.0; };
        const double width = pdf.width();
        // The top of the next block. Only paragraph and the explicit gaps move it down.
        double y = 0;

        auto font = [](double size, bool bold) {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPointSizeF(size);
            f.setBold(bold);
            return f;
        };
        // Measures the wrapped text with boundingRect in an area as wide as the page minus the
        // indent and practically unbounded in height. It then draws the text in that same area and
        // moves y down by the measured height plus spaceAfter points.
        auto paragraph = [&](const QString &text, const QFont &f, const QColor &colour, double indent,
                             double spaceAfter) {
            p.setFont(f);
            p.setPen(colour);
            const QRectF area(indent, y, width - indent, 1e9);
            const QRectF used = p.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            p.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            y += used.height() + pt(spaceAfter);
        };

        for (const Blok &b : Document) {
            const QString text = QString::fromUtf8(b.tekst);
            switch (b.soort) {
            case Blok::Titel:
                paragraph(text, font(22, true), QColor(40, 90, 50), 0, 2);
                break;
            case Blok::Ondertitel:
                paragraph(text, font(13, false), QColor(110, 110, 90), 0, 6);
                // A rule 1.5 pt thick across the full width under the subtitle, followed by 12 pt
                // of space.
                p.setPen(QPen(QColor(180, 180, 150), pt(1.5)));
                p.drawLine(QPointF(0, y), QPointF(width, y));
                y += pt(12);
                break;
            case Blok::Kop:
                // 6 pt extra above each heading separates it from the paragraph before.
                y += pt(6);
                paragraph(text, font(14, true), QColor(0, 0, 90), 0, 6);
                break;
            case Blok::Tekst:
                paragraph(text, font(11, false), QColor(40, 40, 40), 0, 8);
                break;
            case Blok::Punt: {
                p.setFont(font(11, false));
                p.setPen(QColor(40, 40, 40));
                // The bullet's baseline is one ascent below y, which is where the top-aligned
                // first line of the paragraph below puts its baseline, so the two line up. The
                // bullet sits 6 pt in and the text 18 pt in.
                p.drawText(QPointF(pt(6), y + QFontMetricsF(font(11, false), &pdf).ascent()),
                           QString(QChar(0x2022)));
                paragraph(text, font(11, false), QColor(40, 40, 40), pt(18), 6);
                break;
            }
            }
        }
    }
    buffer.close();
    return buffer.data();
}

// The PDF is made only after the help file was written, because && stops at the first false.
bool generate(const QDir &program) { return makeHelp(program) && makeResolutionPdf(program); }

// Registers both outputs under the name Help; the header says generators run in name order.
const MakeData::Register reg("Help", generate);

} // namespace
