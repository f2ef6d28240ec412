#include "RegenboogTekst.h"

#include "modules/Algemeen.h"
#include "platform/Lettertypen.h"
#include "platform/Willekeur.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <vector>


namespace RegenboogTekst {

Vb::Color StandaardKleur(int index)
{
    static const Vb::Color kleuren[16] = {
        Vb::RGB(0, 0, 0),       Vb::RGB(0, 0, 128),   Vb::RGB(0, 128, 0),   Vb::RGB(0, 128, 128),
        Vb::RGB(128, 0, 0),     Vb::RGB(128, 0, 128), Vb::RGB(128, 128, 0), Vb::RGB(192, 192, 192),
        Vb::RGB(128, 128, 128), Vb::RGB(0, 0, 255),   Vb::RGB(0, 255, 0),   Vb::RGB(0, 255, 255),
        Vb::RGB(255, 0, 0),     Vb::RGB(255, 0, 255), Vb::RGB(255, 255, 0), Vb::RGB(255, 255, 255),
    };
    return kleuren[index & 15];
}

bool BruikbareGrootte(double punten)
{
    return std::isfinite(punten) && Vb::CInt(punten) >= 1 && punten <= Lettertypen::GrootsteGrootte;
}

Letter KiesLetter(const QStringList &lettertypen, std::int16_t minimaal, std::int16_t maximaal)
{
    Letter l;
    const int gezicht = Willekeur::Kies(int(lettertypen.size()));
    l.Naam = lettertypen.isEmpty() ? QString() : lettertypen.at(gezicht);
    l.Vet = Willekeur::Rnd() < 0.5f;
    l.Schuin = Willekeur::Rnd() < 0.5f;
    l.Grootte = double(maximaal - minimaal) * double(Willekeur::Rnd()) + minimaal;
    l.Kleur = Willekeur::Kies(15);
    return l;
}

// ---------------------------------------------------------------- the kast

namespace {

// The pixels by which hinting and the rounding of the ascent can lift a
// glyph's ink above what its face's outlines and ascent promise.
constexpr int Speling = 2;

// The largest pixel height at which the font system hints glyphs; above it,
// it draws their outlines.
constexpr int GrootsteGehinteHoogte = 64;

// Characters that print as one glyph of their own: letters, digits, signs and
// spaces. Marks, controls and format characters go through the text layout,
// which may draw them on a dotted circle, shift them or draw nothing.
bool Gewoon(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
        return true;
    default:
        return false;
    }
}

// The printable ASCII characters: every face here prints each alone as the
// glyph of its own table, at that glyph's width (the tests check it for every
// face in every style), so they need no look at how the text layout prints them.
bool AlleenZichzelf(char32_t c) { return c >= 0x20 && c <= 0x7E; }

char32_t CodePunt(const QString &tekst, qsizetype i)
{
    const QChar c = tekst.at(i);
    if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, tekst.at(i + 1));
    return c.unicode();
}

// One face in one style, as the font system makes it.
struct Gezicht {
    int Nummer = 0;
    // The face at the pixel height first asked for, and its own font engine,
    // from which every other pixel height is copied. Underlined or struck
    // out faces have no copies: their characters all go through the font.
    QFont Font;
    QRawFont Basis;
    // From its outlines: the highest point of any glyph and the ascent, in
    // ems (unknown for a face without outline tables: then `Begrensd` is false).
    bool Begrensd = false;
    double Top = 0, Ascent = 0;
    // Per character the glyph it prints as on its own, 0 for a character the
    // text layout treats otherwise (another face's glyph, a substitution, an offset).
    std::unordered_map<char32_t, quint32> Glyphs;

    Gezicht(int nummer, const Vb::FontSpec &spec, int pixels)
        : Nummer(nummer),
          Font(Vb::MakePixelFont(spec.Name, pixels, spec.Bold, spec.Italic, spec.Underline, spec.Strikethrough))
    {
        if (spec.Underline || spec.Strikethrough)
            return;
        Basis = QRawFont::fromFont(Font);
        const QByteArray head = Basis.isValid() ? Basis.fontTable("head") : QByteArray();
        if (head.size() < 54)
            return;
        const int upem = qFromBigEndian<quint16>(head.constData() + 18);
        const int yMax = qFromBigEndian<qint16>(head.constData() + 42);
        if (upem < 16)
            return;
        // The ascent as the font system rounds it, at a height of one pixel per unit.
        QRawFont eenheden = Basis;
        eenheden.setPixelSize(upem);
        Top = double(yMax) / upem;
        Ascent = eenheden.ascent() / upem;
        Begrensd = true;
    }

    // How far the ink of a glyph of this face at this pixel height can rise
    // above its cell (int max: not known).
    int Reik(int pixels) const
    {
        if (!Begrensd)
            return std::numeric_limits<int>::max();
        return int(std::ceil((Top - Ascent) * pixels + 1)) + Speling;
    }

    quint32 Glyph(char32_t c, const QString &ch)
    {
        const auto gevonden = Glyphs.find(c);
        if (gevonden != Glyphs.end())
            return gevonden->second;
        quint32 glyph = 0;
        if (Basis.isValid() && Gewoon(c)) {
            // The glyph of the face's own table, when the text layout prints the
            // character alone as that glyph at its own width and no offset.
            const QList<quint32> eigen = Basis.glyphIndexesForString(ch);
            if (eigen.size() == 1 && eigen.front() != 0 && AlleenZichzelf(c)) {
                glyph = eigen.front();
            } else if (eigen.size() == 1 && eigen.front() != 0) {
                QTextLayout layout(ch, Font);
                layout.beginLayout();
                const QTextLine regel = layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> runs = layout.glyphRuns();
                if (runs.size() == 1 && runs.front().glyphIndexes() == eigen &&
                    runs.front().positions().front().x() == 0 &&
                    runs.front().rawFont().familyName() == Basis.familyName() &&
                    runs.front().rawFont().styleName() == Basis.styleName() &&
                    qRound(regel.horizontalAdvance()) == qRound(Basis.advancesForGlyphIndexes(eigen).front().x()))
                    glyph = eigen.front();
            }
        }
        Glyphs.emplace(c, glyph);
        return glyph;
    }
};

// A face in a style at one pixel height.
struct Lettertype {
    Gezicht *Soort = nullptr;
    int Pixels = 0;
    // The font engine the glyphs are drawn with (invalid: everything goes through the text layout).
    QRawFont Raw;
    int Ascent = 0, Hoogte = 0;
    int Reik = 0; // how far ink can rise above the cell
    // For the characters that go through the text layout, made when the first comes.
    std::unique_ptr<QFont> Font;
    std::unique_ptr<QFontMetrics> Maten;

    struct Teken {
        int Breedte = 0;
        QGlyphRun Run; // empty: printed through the text layout
    };
    std::unordered_map<char32_t, Teken> Tekens;

    Lettertype(Gezicht &gezicht, int pixels) : Soort(&gezicht), Pixels(pixels), Reik(gezicht.Reik(pixels))
    {
        if (gezicht.Basis.isValid()) {
            // Up to 64 pixels the font system hints each glyph, as it is told for
            // each face by the font configuration when it makes a font; a copy at
            // another height does not learn that, so only larger glyphs, drawn
            // from their outlines unhinted, come from a copy.
            if (pixels > GrootsteGehinteHoogte) {
                Raw = gezicht.Basis;
                Raw.setPixelSize(pixels);
            } else {
                Raw = QRawFont::fromFont(*Maak());
            }
        }
        if (Raw.isValid()) {
            Ascent = qRound(Raw.ascent());
            Hoogte = qRound(Raw.ascent()) + qRound(Raw.descent()); // as QFontMetrics::height()
        } else {
            Raw = QRawFont();
            Ascent = Metrics().ascent();
            Hoogte = Metrics().height();
        }
    }

    const QFont *Maak()
    {
        if (!Font) {
            Font = std::make_unique<QFont>(Soort->Font);
            Font->setPixelSize(Pixels);
        }
        return Font.get();
    }

    const QFontMetrics &Metrics()
    {
        if (!Maten)
            Maten = std::make_unique<QFontMetrics>(*Maak());
        return *Maten;
    }

    const Teken &Neem(char32_t c, const QString &ch)
    {
        const auto gevonden = Tekens.find(c);
        if (gevonden != Tekens.end())
            return gevonden->second;
        Teken t;
        const quint32 glyph = Raw.isValid() ? Soort->Glyph(c, ch) : 0;
        if (glyph != 0) {
            t.Breedte = qRound(Raw.advancesForGlyphIndexes(QList<quint32>{glyph}).front().x());
            t.Run.setRawFont(Raw);
            t.Run.setGlyphIndexes({glyph});
            t.Run.setPositions({QPointF(0, 0)});
        } else {
            t.Breedte = Metrics().horizontalAdvance(ch);
        }
        return Tekens.emplace(c, std::move(t)).first->second;
    }
};

// What the kast knows of the last text: where its last character stands that
// may take its glyph from another face.
struct Tekst {
    QStringList Namen;
    QString Inhoud;
    qsizetype LaatsteVreemde = -1;
    // Per character whether it can take its glyph from another face, for these faces.
    std::unordered_map<char32_t, bool> Vreemd;
};

// Every face of the list in every style, as the characters can get them
// (the font of no name when the list is empty).
std::vector<Vb::FontSpec> AlleStijlen(const QStringList &namen, double punten)
{
    std::vector<Vb::FontSpec> stijlen;
    for (const QString &naam : namen.isEmpty() ? QStringList{QString()} : namen)
        for (int stijl = 0; stijl < 4; ++stijl)
            stijlen.push_back(Vb::FontSpec{naam, punten, (stijl & 1) != 0, (stijl & 2) != 0});
    return stijlen;
}

} // namespace

// The fonts of a kast by face, style and height, what it knows of the last
// text, and how far it has made fonts ahead.
struct Letterkast::Binnen {
    std::map<std::tuple<QString, bool, bool, bool, bool>, std::unique_ptr<Gezicht>> Gezichten;
    std::unordered_map<std::uint64_t, std::unique_ptr<Lettertype>> Soorten;
    std::unique_ptr<Tekst> Laatste;
    // Where MaakVooruit goes on: the fonts it has gone through of these.
    std::tuple<QStringList, double, double> Vooruit;
    int VooruitGedaan = 0;
    int Gemaakt = 0;

    static Binnen &Van(Letterkast &kast) { return *kast.binnen_; }

    Gezicht &ZoekGezicht(const Vb::FontSpec &spec, int pixels)
    {
        auto &plek = Gezichten[{spec.Name, spec.Bold, spec.Italic, spec.Underline, spec.Strikethrough}];
        if (!plek)
            plek = std::make_unique<Gezicht>(int(Gezichten.size()), spec, pixels);
        return *plek;
    }

    // Where the text's last character starts that may take its glyph from
    // another face than its own in some style of these faces (-1: none).
    qsizetype LaatsteVreemde(const QString &tekst, const QStringList &namen, int pixels)
    {
        if (!Laatste || Laatste->Namen != namen) {
            Laatste = std::make_unique<Tekst>();
            Laatste->Namen = namen;
            Laatste->Inhoud = tekst;
        } else if (Laatste->Inhoud == tekst) {
            return Laatste->LaatsteVreemde;
        }
        Tekst &t = *Laatste;
        t.Inhoud = tekst;
        std::vector<Gezicht *> gezichten;
        for (const Vb::FontSpec &spec : AlleStijlen(namen, 0))
            gezichten.push_back(&ZoekGezicht(spec, pixels));
        t.LaatsteVreemde = -1;
        for (qsizetype j = tekst.size() - 1; j >= 0; --j) {
            if (tekst.at(j).isLowSurrogate() && j > 0 && tekst.at(j - 1).isHighSurrogate())
                --j;
            const char32_t c = CodePunt(tekst, j);
            auto [plek, nieuw] = t.Vreemd.try_emplace(c, false);
            if (nieuw)
                plek->second = !Gewoon(c) || std::any_of(gezichten.begin(), gezichten.end(), [c](const auto *g) {
                                   return !g->Begrensd || !g->Basis.supportsCharacter(c);
                               });
            if (plek->second) {
                t.LaatsteVreemde = j;
                break;
            }
        }
        return t.LaatsteVreemde;
    }

    // The kast's font of this description, made now if it has none yet.
    Lettertype &ZoekLettertype(const Vb::FontSpec &spec)
    {
        const int pixels = std::max(1, Vb::PointsToPixels(spec.Size));
        Gezicht &gezicht = ZoekGezicht(spec, pixels);
        const std::uint64_t sleutel = (std::uint64_t(gezicht.Nummer) << 32) | std::uint32_t(pixels);
        auto &plek = Soorten[sleutel];
        if (!plek) {
            plek = std::make_unique<Lettertype>(gezicht, pixels);
            ++Gemaakt;
        }
        return *plek;
    }
};

Letterkast::Letterkast() : binnen_(std::make_unique<Binnen>()) {}
Letterkast::~Letterkast() = default;

int Letterkast::AantalGemaakt() const { return binnen_->Gemaakt; }

namespace {

// Prints characters on one surface in fonts of the kast, with one painter.
class Zetter {
public:
    Zetter(Vb::Surface &pic, const Opmaak &opmaak, Letterkast &kast)
        : pic_(pic), opmaak_(opmaak), kast_(Letterkast::Binnen::Van(kast))
    {
        verf_.begin(&pic.image());
        pic.preparePainter(verf_, pic.ForeColor);
    }

    // The five draws of one character, its print and the move to its end (and
    // to the next line when it ends within the margin).
    void Letter(const QString &ch)
    {
        const RegenboogTekst::Letter l = KiesLetter(opmaak_.Lettertypen, opmaak_.MinimaleGrootte, opmaak_.MaximaleGrootte);
        pic_.Font.Name = l.Naam;
        pic_.Font.Bold = l.Vet;
        pic_.Font.Italic = l.Schuin;
        pic_.Font.Size = l.Grootte;
        pic_.ForeColor = StandaardKleur(l.Kleur);
        if (!ch.isEmpty())
            print(kast_.ZoekLettertype(pic_.Font), ch);
        const int randMarge = opmaak_.Reserve + 10;
        if (pic_.CurrentX + randMarge > pic_.ScaleWidth()) {
            pic_.CurrentY = pic_.CurrentY + opmaak_.RegelHoogte;
            pic_.CurrentX = Kantlijn;
        }
    }

private:

    // The surface's Print without a line break, in a font of the kast: the
    // cell's top at CurrentY, and CurrentX moved on by the width.
    void print(Lettertype &soort, const QString &ch)
    {
        // The kast keeps one character at a time; anything longer goes through the text layout.
        const Lettertype::Teken *teken =
            Algemeen::TekenLengte(ch, 0) == ch.size() ? &soort.Neem(CodePunt(ch, 0), ch) : nullptr;
        const int breedte = teken ? teken->Breedte : soort.Metrics().horizontalAdvance(ch);
        const int x = pic_.toPx(pic_.CurrentX), y = pic_.toPx(pic_.CurrentY);
        if (!pic_.FontTransparent)
            verf_.fillRect(QRect(x, y, breedte, soort.Hoogte), QColor(Vb::ToQRgb(pic_.BackColor)));
        if (!teken || teken->Run.isEmpty()) {
            soort.Metrics(); // makes the font
            verf_.setPen(QColor(Vb::ToQRgb(pic_.ForeColor)));
            verf_.setFont(*soort.Font);
            verf_.drawText(x, y + soort.Ascent, ch);
        } else if (y - static_cast<long long>(soort.Reik) >= pic_.heightPx()) {
            // Ink that would stay below the surface is left out.
        } else {
            verf_.setPen(QColor(Vb::ToQRgb(pic_.ForeColor)));
            verf_.drawGlyphRun(QPointF(x, y + soort.Ascent), teken->Run);
        }
        pic_.CurrentX = pic_.CurrentX + pic_.fromPx(breedte);
    }

private:
    Vb::Surface &pic_;
    const Opmaak &opmaak_;
    Letterkast::Binnen &kast_;
    QPainter verf_;
};

} // namespace

int Letterkast::MaakVooruit(const QStringList &namen, double klein, double groot, int hoeveel)
{
    const int laagste = std::max(1, Vb::PointsToPixels(std::min(klein, groot)));
    const int hoogste = std::max(1, Vb::PointsToPixels(std::max(klein, groot)));
    const std::vector<Vb::FontSpec> stijlen = AlleStijlen(namen, 0);
    const int alle = int(stijlen.size()) * (hoogste - laagste + 1);
    if (alle > int(GrootsteAantal))
        return 0;
    // Fonts that would empty the kast before the next text are not made ahead.
    Binnen &b = *binnen_;
    if (b.Soorten.size() >= GrootsteAantal)
        return 0;
    if (b.Vooruit != std::tuple{namen, klein, groot}) {
        b.Vooruit = {namen, klein, groot};
        b.VooruitGedaan = 0;
    }
    int gemaakt = 0;
    for (; b.VooruitGedaan < alle && gemaakt < hoeveel; ++b.VooruitGedaan) {
        Vb::FontSpec spec = stijlen[std::size_t(b.VooruitGedaan) % stijlen.size()];
        const int pixels = laagste + b.VooruitGedaan / int(stijlen.size());
        spec.Size = pixels * 0.75;
        const int voor = b.Gemaakt;
        b.ZoekLettertype(spec);
        gemaakt += b.Gemaakt - voor;
    }
    return gemaakt;
}

void PrintRegenboogLetter(Vb::Surface &pic, const QString &ch, const Opmaak &opmaak, Letterkast &kast)
{
    {
        Zetter zetter(pic, opmaak, kast);
        zetter.Letter(ch);
    }
    pic.changed();
}

void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak, Letterkast &kast)
{
    pic.Cls();
    pic.FontTransparent = true;
    pic.CurrentX = Kantlijn;
    pic.CurrentY = Kantlijn;
    Letterkast::Binnen &binnen = Letterkast::Binnen::Van(kast);
    if (binnen.Soorten.size() > Letterkast::GrootsteAantal) {
        binnen.Soorten.clear();
        binnen.VooruitGedaan = 0;
    }

    // Lines only run down (with a pitch of 0 or more), so once a line lies far
    // enough below the surface, nothing of it or of the lines after it shows.
    // A character's ink rises above its cell by at most the reach its face
    // promises, and by less than an em when it takes its glyph from another
    // face: past the reach, only such characters are laid out still.
    const bool omlaag = opmaak.RegelHoogte >= 0;
    const int klein = std::min(opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
    const int grootste = std::max(opmaak.MinimaleGrootte, opmaak.MaximaleGrootte);
    const int em = std::max(0, Vb::PointsToPixels(grootste));
    const double onzichtbaar = pic.fromPx(pic.heightPx() + em);
    long long reik = -1; // known once a line reaches below the surface
    qsizetype laatsteVreemde = -2;

    qsizetype i = 0;
    {
        Zetter zetter(pic, opmaak, kast);
        for (; i < tekst.size(); i += Algemeen::TekenLengte(tekst, i)) {
            if (omlaag && pic.CurrentY >= onzichtbaar)
                break;
            const int y = pic.toPx(pic.CurrentY);
            if (omlaag && y >= pic.heightPx()) {
                if (reik < 0) {
                    reik = 0;
                    for (const double punten : {double(klein), double(grootste)})
                        for (const Vb::FontSpec &spec : AlleStijlen(opmaak.Lettertypen, punten)) {
                            const int pixels = std::max(1, Vb::PointsToPixels(punten));
                            reik = std::max<long long>(reik, binnen.ZoekGezicht(spec, pixels).Reik(pixels));
                        }
                }
                if (y >= pic.heightPx() + reik) { // only characters from other faces can still show
                    if (laatsteVreemde == -2)
                        laatsteVreemde = binnen.LaatsteVreemde(tekst, opmaak.Lettertypen, std::max(1, em));
                    if (laatsteVreemde < i)
                        break;
                }
            }
            zetter.Letter(tekst.mid(i, Algemeen::TekenLengte(tekst, i)));
        }
    }
    pic.changed();
    // The characters below still take their draws (KiesLetter's five, four
    // without faces), so the same draws give the same picture whatever the
    // text's length.
    long long onder = 0;
    for (; i < tekst.size(); i += Algemeen::TekenLengte(tekst, i))
        ++onder;
    Willekeur::Sla(onder * (opmaak.Lettertypen.isEmpty() ? 4 : 5));
}

void Teken(Vb::Surface &pic, const QString &tekst, const Opmaak &opmaak)
{
    Letterkast kast;
    Teken(pic, tekst, opmaak, kast);
}

} // namespace RegenboogTekst
