/*
 * Computes Gregorian calendar facts (leap years, the weekday of 1 January, month lengths, Dutch
 * month and day names) and prints a one-page year calendar from them. PrintJaarkalender prints the
 * year, the card and the caption, then lays out twelve month blocks with Kaartvellen::Raster. Each
 * PrintMaand call returns the start offset that the next month needs, so the months must be
 * printed in order from January. All positions are twips on a portrait sheet.
 */
#include "Jaarkalender.h"

#include "Kaartvellen.h"
#include "platform/Papier.h"

namespace Jaarkalender {

namespace {

// The remainder in 0..d-1, also for negative years.
long long Rest(long long a, long long d) { return ((a % d) + d) % d; }

constexpr double BlokBreedte = 2310, BlokHoogte = 2400;
constexpr double Cel = 330, Rij = 300;

// A black rectangle of four lines, in the order the corners are met.
void PrintRechthoek(Papier &p, double x1, double y1, double x2, double y2)
{
    p.Line(x1, y1, x2, y1, 0);
    p.Line(x2, y1, x2, y2, 0);
    p.Line(x2, y2, x1, y2, 0);
    p.Line(x1, y2, x1, y1, 0);
}

void PrintKalenderTekst(Papier &p, const QString &tekst, double x, double y)
{
    p.FontSize = 10;
    p.FontBold = true;
    p.ForeColor = Vb::RGB(90, 90, 90);
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(tekst);
}

// A number as the run-time prints it: a blank for the sign and one after it.
QString Getal(long long n) { return Vb::Str(double(n)) + QLatin1Char(' '); }

// One month block at (bx, by); returns the start offset of the next month.
int PrintMaand(Papier &p, int maand, int jaar, int eerste, double bx, double by)
{
    PrintRechthoek(p, bx, by, bx + BlokBreedte, by + BlokHoogte);
    p.FontSize = 10;
    p.ForeColor = Vb::RGB(32, 32, 32);
    p.CurrentX = bx + 630;
    p.CurrentY = by + 30;
    p.Print(MaandNaam(maand));
    p.Line(bx, by + Rij, bx + 2100, by + Rij, 0);

    double col = 0;
    for (int d = 1; d <= 7; ++d) {
        PrintRechthoek(p, bx + col, by + Rij, bx + col + Cel, by + 2 * Rij);
        p.FontSize = 8;
        p.ForeColor = Vb::RGB(0, 0, 200);
        p.CurrentX = bx + col + 60;
        p.CurrentY = by + 360;
        p.Print(DagNaam(d));
        col += Cel;
    }

    // Forty-two cells give six weeks of seven. With the limit at 2300, x wraps after the seventh
    // cell, when it reaches 7 * 330 = 2310. The rows start at y = 300, which the drawing adds
    // below the weekday row.
    const auto cellen = Kaartvellen::Raster(42, 0, Rij, Cel, Rij, 2300);
    for (const auto &c : cellen)
        PrintRechthoek(p, bx + c.x, by + Rij + c.y, bx + c.x + Cel, by + 2 * Rij + c.y);

    const int dagen = DagenInMaand(maand, jaar);
    int volgende = eerste;
    for (int c = 1; c <= 42; ++c) {
        const auto &cel = cellen[std::size_t(c - 1)];
        // Column c % 7 is 1 for the Sunday column and 0 for the Saturday column (cells 7, 14,
        // ...), so both ends of every week are red.
        const bool weekend = c % 7 == 1 || c % 7 == 0;
        p.ForeColor = weekend ? Vb::RGB(190, 0, 0) : Vb::RGB(100, 100, 100);
        p.CurrentX = bx + cel.x + 30;
        p.CurrentY = by + cel.y + 345;
        // Cell c shows day c - eerste. With eerste = 3 (1 January on a Wednesday), cells 4 to 34
        // print January's days 1 to 31.
        if (eerste < c && c < dagen + eerste + 1) {
            p.Print(Getal(c - eerste));
            // The last printed day's column becomes the next month's offset. January's day 31 in
            // cell 34 gives 34 % 7 = 6, so February's day 1 lands in cell 7, a Saturday. A month
            // ending on a Saturday gives 0, so the next month starts on Sunday.
            volgende = c % 7;
        }
    }
    return volgende;
}

} // namespace

bool IsSchrikkeljaar(int jaar)
{
    const long long j = jaar;
    // A year divisible by 4 but not by 100, or divisible by 400, is a leap year: 1900 is not, 2000
    // is. Rest keeps the remainders non-negative for years below zero.
    return (Rest(j, 4) == 0 && Rest(j, 100) != 0) || Rest(j, 400) == 0;
}

int EersteWeekdag(int jaar)
{
    // Gauss's rule for 1 January in the proleptic Gregorian calendar.
    const long long y = (long long)jaar - 1;
    // For 2000, y = 1999 gives 1 + 5*3 + 4*99 + 6*399 = 2806, and 2806 mod 7 = 6, which is
    // Saturday.
    return int(Rest(1 + 5 * Rest(y, 4) + 4 * Rest(y, 100) + 6 * Rest(y, 400), 7));
}

int DagenInMaand(int maand, int jaar)
{
    static const int dagen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gets 0 days instead of indexing outside the table.
    if (maand < 1 || maand > 12)
        return 0;
    return maand == 2 && IsSchrikkeljaar(jaar) ? 29 : dagen[maand - 1];
}

QString MaandNaam(int maand)
{
    static const char *const namen[12] = {"  Januari", " Februari", "    Maart", "    April",
                                          "      Mei", "     Juni", "     Juli", " Augustus",
                                          "September", "  Oktober", " November", " December"};
    return maand >= 1 && maand <= 12 ? QString::fromLatin1(namen[maand - 1]) : QString();
}

QString DagNaam(int kolom)
{
    static const char *const namen[7] = {"Zo", "Ma", "Di", "Wo", "Do", "Vr", "Za"};
    return kolom >= 1 && kolom <= 7 ? QString::fromLatin1(namen[kolom - 1]) : QString();
}

bool PrintJaarkalender(Papier &p, const QImage &kaart, int jaar, bool rand, const QString &tekst)
{
    // Every coordinate below is in twips, so the scale mode is set before anything is drawn.
    p.ScaleMode = Vb::vbTwips;
    p.setOrientation(Papier::vbPRORPortrait);
    p.FontName = QStringLiteral("Arial");
    p.FontBold = true;
    p.FontSize = 20;
    p.ForeColor = 0;
    p.CurrentX = 5220;
    p.CurrentY = 450;
    p.Print(Getal(jaar));

    p.PaintPicture(kaart, 885, 1050, 9785, 6450);
    if (rand)
        p.Line(870, 1035, 10670, 7515, Kaartvellen::RandKleur(), Vb::Surface::Box);
    PrintKalenderTekst(p, tekst, 870, 7650);

    int eerste = EersteWeekdag(jaar);
    // From x = 870, steps of 2505 give 870, 3375, 5880 and 8385. The next value, 10890, passes
    // 10000, so there are four blocks to a row, with rows 2580 twips apart starting at y = 8220.
    const auto blokken = Kaartvellen::Raster(12, 870, 8220, 2505, 2580, 10000);
    for (int m = 1; m <= 12; ++m) {
        const auto &b = blokken[std::size_t(m - 1)];
        eerste = PrintMaand(p, m, jaar, eerste, b.x, b.y);
    }
    return p.EndDoc();
}

} // namespace Jaarkalender
