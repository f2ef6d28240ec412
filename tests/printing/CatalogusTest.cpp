// The background catalogue over a library made for each test.
#include "PrintTestSupport.h"
#include "modules/Bibliotheek.h"
#include "pictures/Beeldlezer.h"
#include "platform/Screen.h"
#include "printing/kern/Catalogus.h"
#include "support/JpegSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>

using namespace PrintTest;

namespace {

// A photo: a soft gradient under grain, as a camera gives it, so that its
// JPEG keeps the bytes of a real one.
QImage Foto(int w, int h, unsigned zaad)
{
    // RGB32 lets each scanline be written directly as QRgb values.
    QImage img(w, h, QImage::Format_RGB32);
    unsigned v = zaad;
    for (int y = 0; y < h; ++y) {
        auto *rij = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A linear congruential step seeded by zaad, so the same seed gives the same picture
            // on every run.
            v = v * 1103515245u + 12345u;
            // The grain takes six bits of v, giving -32..31. a and b run 0..199 across the width
            // and height; for example x = w/2 gives a = 100.
            const int korrel = int((v >> 16) & 63) - 32, a = x * 200 / w, b = y * 200 / h;
            // The grain can push a channel below 0 or above 255, so each one is clamped.
            rij[x] = qRgb(std::clamp(a + 30 + korrel, 0, 255), std::clamp(b + 30 + korrel, 0, 255),
                          std::clamp(120 + (a - b) / 3 + korrel, 0, 255));
        }
    }
    return img;
}

// Red, green, blue and yellow quarters: a reduction keeps all four where a
// cut-out of the top left would keep red alone.
QImage Kwadranten(int w, int h)
{
    // The split is at w/2 and h/2, so an odd size gives the right or bottom half the extra line.
    // At 751 wide, x 0..374 is red and 375..750 is green.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, y < h / 2 ? (x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                         : (x < w / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return img;
}

// The mean difference of two pictures of one size, over every channel of every pixel.
double Verschil(const QImage &a, const QImage &b)
{
    // Both pictures are converted to RGB32 so formats do not count. The result is the sum of the
    // absolute channel differences divided by 3·w·h: 0 for equal pictures, at most 255. The loop
    // walks the size of a, so both must share it.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double som = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int k = 0; k < x.width(); ++k) {
            const QRgb p = x.pixel(k, r), q = y.pixel(k, r);
            som += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return som / (3.0 * x.width() * x.height());
}

// A size as failures show it.
std::string Maat(const QSize &m) { return std::to_string(m.width()) + " x " + std::to_string(m.height()); }

// True only when the file opened and every byte was written.
bool Schrijf(const QString &pad, const QByteArray &bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class Catalogus_ : public Fixture {
protected:
    // The library lives in the test's own program folder, so each test starts with it empty.
    QString map() const { return folder.file(QStringLiteral("Achtergronden")); }
    // n small JPEG files "b00.jpg" ... in a category.
    void vul(const QString &categorie, int n, const QString &naam = QStringLiteral("b%1.jpg"))
    {
        // The category folder is made even for n = 0, which leaves an empty category. The name
        // pattern pads i to two digits, so i = 7 gives "b07.jpg".
        QDir().mkpath(QDir(map()).filePath(categorie));
        for (int i = 0; i < n; ++i)
            Kaart(Vb::RGB(255, 0, 0), 56, 36)
                .save(QDir(map()).filePath(categorie + QLatin1Char('/') + naam.arg(i, 2, 10, QLatin1Char('0'))),
                      "JPG");
    }
    // The answer is queued before printing, and the count from TelAchtergronden is passed on as
    // the total. The result is PrintAlleAchtergronden's own: TheQuestionNamesTheCount shows it is
    // true even after No.
    bool print(const QStringList &categorieen, int antwoord = Dialogs::vbYes)
    {
        dialogs.answer(antwoord);
        const int n = Catalogus::TelAchtergronden(map(), categorieen, QStringLiteral("*.jpg"));
        return Catalogus::PrintAlleAchtergronden(printer(), map(), categorieen, QStringLiteral("*.jpg"), n);
    }
    // The PaintPicture calls, in the order the thumbnails were drawn.
    std::vector<Printer::Call> plaatjes() const { return calls(QStringLiteral("PaintPicture")); }

    TestSupport::TempProgramFolder folder;
    TestSupport::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Catalogus_, TheQuestionNamesTheCount)
{
    vul(QStringLiteral("Natuur"), 57);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}, Dialogs::vbNo));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].prompt,
              QStringLiteral("Totaal 57 achtergronden gevonden,\r\nwil je verder gaan met afdrukken?"));
    // Only Yes and No, without the exclamation sign the print window's overflow question uses.
    EXPECT_EQ(dialogs.requests[0].buttons, Dialogs::vbYesNo);
    EXPECT_EQ(dialogs.requests[0].title, Dialogs::ProgramTitle());
    // No: no sheet at all.
    EXPECT_TRUE(plaatjes().empty());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(Catalogus_, FiftySixFillOneSheetWithoutABlankSecond)
{
    vul(QStringLiteral("Natuur"), 56);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 56u);
    // Eight columns 1950 twips apart and seven rows 1530 apart fill one sheet with 56. For
    // example, i = 9 is column 1, row 1: (2550, 2130).
    const double xs[] = {600, 2550, 4500, 6450, 8400, 10350, 12300, 14250};
    const double ys[] = {600, 2130, 3660, 5190, 6720, 8250, 9780};
    for (int i = 0; i < 56; ++i) {
        EXPECT_EQ(p[std::size_t(i)].x, xs[i % 8]) << i;
        EXPECT_EQ(p[std::size_t(i)].y, ys[i / 8]) << i;
        EXPECT_EQ(p[std::size_t(i)].w, 1800);
        EXPECT_EQ(p[std::size_t(i)].h, 1170);
    }
    // The page is ended once after the 56th thumbnail, and no blank second page follows.
    EXPECT_EQ(calls(QStringLiteral("NewPage")).size(), 1u); // taken after the 56th
    EXPECT_EQ(printer().PagesPrinted(), 1);
    EXPECT_EQ(PdfPages(pdf()), 1);
}

TEST_F(Catalogus_, FiftySevenTakeTwoSheets)
{
    vul(QStringLiteral("Natuur"), 57);
    ASSERT_TRUE(print({QStringLiteral("Natuur")}));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 57u);
    // The 57th thumbnail opens the second sheet at its top-left slot.
    EXPECT_EQ(p[56].x, 600);
    EXPECT_EQ(p[56].y, 600);
    EXPECT_EQ(printer().PagesPrinted(), 2);
    ASSERT_EQ(PdfPages(pdf()), 2);
    const auto woorden = PdfWoorden(pdf(), 2);
    ASSERT_EQ(woorden.size(), 3u); // "Natuur", "/", "b56.jpg"
    EXPECT_EQ(woorden[2].text, QStringLiteral("b56.jpg"));
    // The PDF measures in points, at 20 twips a point. The caption's top, 1230 twips under the
    // thumbnail's top, comes to 91.5 points.
    EXPECT_NEAR(woorden[0].box.left(), 600 / 20.0, 1.0);
    EXPECT_NEAR(woorden[0].box.top(), (600 + 1230) / 20.0, 2.0);
}

TEST_F(Catalogus_, CaptionsRunningGridCaseAndFailures)
{
    vul(QStringLiteral("Natuur"), 2);
    vul(QStringLiteral("leeg"), 0);
    // Upper-case names and extension, a text file and a broken .jpg test what counting and
    // printing accept.
    vul(QStringLiteral("Patronen"), 1, QStringLiteral("RUIT%1.JPG"));
    QFile tekst(QDir(map()).filePath(QStringLiteral("Patronen/notities.txt")));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.close();
    QFile kapot(QDir(map()).filePath(QStringLiteral("Patronen/kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen plaatje");
    kapot.close();

    const QStringList categorieen = Catalogus::LaadMappen(map());
    // The order ignores case: "leeg" comes before "Natuur".
    EXPECT_EQ(categorieen, (QStringList{QStringLiteral("leeg"), QStringLiteral("Natuur"), QStringLiteral("Patronen")}));
    // 2 + 1 + the unreadable kapot.jpg = 4. The text file is not counted, and the upper-case .JPG
    // is counted.
    EXPECT_EQ(Catalogus::TelAchtergronden(map(), categorieen, QStringLiteral("*.jpg")), 4);
    // The pointer is vbCustom after counting, and again after printing.
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);

    // A category that vanished after the listing counts as empty.
    const QStringList metVerdwenen = categorieen + QStringList{QStringLiteral("Weg")};
    // "Weg" does not exist. The question still says 4 and printing goes on.
    ASSERT_TRUE(print(metVerdwenen));
    EXPECT_EQ(dialogs.requests.at(0).prompt.left(27), QStringLiteral("Totaal 4 achtergronden gevo"));
    const auto p = plaatjes();
    ASSERT_EQ(p.size(), 3u) << "the unreadable picture is left out";
    // x 4500 is column 2: the third picture printed takes the third slot.
    EXPECT_EQ(p[2].x, 4500) << "no gap where it was left out, none for the empty category";
    std::vector<QString> onderschriften;
    for (const auto &c : calls(QStringLiteral("Print"))) {
        onderschriften.push_back(c.text);
        EXPECT_EQ(c.font, QStringLiteral("Arial;6"));
        EXPECT_EQ(c.colour, Vb::RGB(90, 90, 90));
    }
    const std::vector<QString> verwacht = {QStringLiteral("Natuur / b00.jpg"), QStringLiteral("Natuur / b01.jpg"),
                                           QStringLiteral("Patronen / RUIT00.JPG")};
    EXPECT_EQ(onderschriften, verwacht);
    const auto print1 = calls(QStringLiteral("Print")).at(1);
    // The second caption sits under the second thumbnail: same x, 1230 twips below its top.
    EXPECT_EQ(print1.x, 2550);
    EXPECT_EQ(print1.y, 600 + 1230);
    // The first Orientation call sets the sheet to landscape.
    EXPECT_EQ(calls(QStringLiteral("Orientation")).at(0).x, Printer::vbPRORLandscape);
    EXPECT_EQ(Screen::MousePointer(), Screen::vbCustom);
}

TEST_F(Catalogus_, AnEmptyLibraryPrintsNoSheet)
{
    EXPECT_TRUE(Catalogus::LaadMappen(map()).isEmpty());
    ASSERT_TRUE(print({}));
    EXPECT_EQ(dialogs.requests.at(0).prompt,
              QStringLiteral("Totaal 0 achtergronden gevonden,\r\nwil je verder gaan met afdrukken?"));
    EXPECT_FALSE(QFile::exists(pdf()));
    // With a count of 0 the job starts no page, so no PDF is written.
    EXPECT_EQ(printer().PagesPrinted(), 0);
}

TEST_F(Catalogus_, PhotosAreSentAtTheSizeTheirThumbnailsPrint)
{
    // Two photos of 24 megapixels and a card's background: the photos at
    // what 600 dots an inch need for 1800 x 1170 twips, the card as it is.
    const QString fotos = QDir(map()).filePath(QStringLiteral("Fotos"));
    ASSERT_TRUE(QDir().mkpath(fotos));
    ASSERT_TRUE(Foto(6000, 4000, 1).save(QDir(fotos).filePath(QStringLiteral("a.jpg")), "JPG", 90));
    ASSERT_TRUE(Foto(6000, 4000, 2).save(QDir(fotos).filePath(QStringLiteral("b.jpg")), "JPG", 90));
    ASSERT_TRUE(Foto(560, 360, 3).save(QDir(fotos).filePath(QStringLiteral("c.jpg")), "JPG", 90));
    ASSERT_TRUE(print({QStringLiteral("Fotos")}));
    ASSERT_EQ(plaatjes().size(), 3u);
    for (const auto &c : plaatjes())
        ExpectPlek(c, c.x, 600, 1800, 1170); // still stretched over the whole thumbnail

    std::vector<std::string> maten;
    for (const QSize &m : PdfPlaatjes(pdf())) {
        maten.push_back(Maat(m));
        EXPECT_LE(m.width(), 1200);
    }
    // 1800 twips is 1.25 inch, giving 750 dots at 600 dpi. 1170 twips gives 487.5 dots, written as
    // 488. The 560 × 360 card is already smaller and is sent as it is.
    const std::vector<std::string> verwacht = {"750 x 488", "750 x 488", "560 x 360"};
    EXPECT_EQ(maten, verwacht);
    // The two 24-megapixel photos must not bloat the file: it stays under 6 MiB.
    EXPECT_LT(QFileInfo(pdf()).size(), 6 << 20);
}

TEST(CatalogusDuimnagel, EachWayNoLargerThanSixHundredDotsAnInchNeed)
{
    QTemporaryDir dir;
    const QImage kwadranten = Kwadranten(3000, 2000);
    const QByteArray foto = ImportTest::JpegBytes(kwadranten, false);
    // A 3 × 2 picture with one fully transparent pixel: small enough to be returned untouched,
    // format included.
    QImage metGat(3, 2, QImage::Format_ARGB32);
    metGat.setPixel(0, 0, qRgba(255, 0, 0, 255));
    metGat.setPixel(1, 0, qRgba(0, 0, 0, 0));
    metGat.setPixel(2, 0, qRgba(0, 0, 255, 255));
    metGat.setPixel(0, 1, qRgba(10, 20, 30, 255));
    metGat.setPixel(1, 1, qRgba(200, 100, 50, 255));
    metGat.setPixel(2, 1, qRgba(0, 255, 0, 255));
    auto bytes = [](const QImage &img, const char *vorm) {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, vorm, 90);
        return b;
    };
    struct Geval {
        const char *wat;
        QByteArray bestand;
        QSize verwacht; // empty: not read
        bool heel;      // the whole picture as it is read, as it is
    };
    const Geval gevallen[] = {
        {"a photo", foto, {750, 488}, false},
        {"a progressive photo", ImportTest::JpegBytes(kwadranten, true), {750, 488}, false},
        {"a photo held upright", ImportTest::MetOrientatie(foto, 6), {750, 488}, false},
        {"one pixel too wide", bytes(Kwadranten(751, 488), "JPG"), {750, 488}, false},
        {"one pixel too high", bytes(Kwadranten(750, 489), "JPG"), {750, 488}, false},
        {"a strip, wide", bytes(Kwadranten(2000, 300), "JPG"), {750, 300}, false},
        {"a strip, high", bytes(Kwadranten(300, 2000), "PNG"), {300, 488}, false},
        {"just the size needed", bytes(Foto(750, 488, 4), "JPG"), {750, 488}, true},
        {"a card's background", bytes(Foto(560, 360, 5), "JPG"), {560, 360}, true},
        {"a small picture with a hole", bytes(metGat, "PNG"), {3, 2}, true},
        {"no picture", QByteArray("geen plaatje"), {}, false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Every case gets a .jpg name, including the PNG bytes and the text.
        const QString pad = dir.filePath(QString::fromLatin1(g.wat) + QStringLiteral(".jpg"));
        ASSERT_TRUE(Schrijf(pad, g.bestand));
        const QImage duimnagel = Catalogus::Duimnagel(pad);
        if (g.verwacht.isEmpty()) {
            EXPECT_TRUE(duimnagel.isNull());
            continue;
        }
        EXPECT_EQ(Maat(duimnagel.size()), Maat(g.verwacht));
        // After a size mismatch the pixel comparisons are skipped: they would only fail again on
        // the size.
        if (duimnagel.size() != g.verwacht)
            continue;
        const QImage heel = Beeldlezer::LeesAfbeelding(pad, Bibliotheek::PlaatjeGrens);
        if (g.heel) {
            EXPECT_EQ(duimnagel.format(), heel.format());
            EXPECT_EQ(Verschil(duimnagel, heel), 0.0);
            EXPECT_TRUE(duimnagel == heel);
        } else {
            // The whole picture, turned as it shows, each way reduced by itself.
            const QImage verkleind = heel.scaled(g.verwacht, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(Verschil(duimnagel, verkleind), 4.0);
        }
    }
}

TEST_F(Catalogus_, ALongCaptionIsCutAtItsThumbnailsWidth)
{
    // "Natuur / " and a name of a digit (every digit is as wide) and m's: the
    // longest that fits the thumbnail's 1800 twips, one m more, and far more.
    auto breedte = [this](const QString &tekst) {
        printer().FontName = QStringLiteral("Arial");
        printer().FontSize = 6;
        return printer().TextWidth(tekst);
    };
    auto onderschrift = [](const QString &naam) { return QStringLiteral("Natuur / ") + naam; };
    auto naam = [](char cijfer, int m) { return QLatin1Char(cijfer) + QString(m, QLatin1Char('m')) + ".jpg"; };
    int m = 0;
    // m grows while one more m still fits. naam('2', m) is then the longest that fits, and
    // naam('3', m + 1) is one character too wide. The leading digits keep the four names distinct
    // and sorted.
    while (breedte(onderschrift(naam('2', m + 1))) <= 1800)
        ++m;
    const struct {
        QString naam;
        bool heel;
    } gevallen[] = {{QStringLiteral("1.jpg"), true}, {naam('2', m), true}, {naam('3', m + 1), false}, {naam('4', 120), false}};
    ASSERT_TRUE(QDir().mkpath(QDir(map()).filePath(QStringLiteral("Natuur"))));
    for (const auto &g : gevallen)
        ASSERT_TRUE(Kaart(Vb::RGB(255, 0, 0), 56, 36).save(QDir(map()).filePath(QStringLiteral("Natuur/") + g.naam), "JPG"));
    ASSERT_TRUE(print({QStringLiteral("Natuur")}));

    const auto teksten = calls(QStringLiteral("Print"));
    ASSERT_EQ(teksten.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(gevallen[i].naam.toStdString());
        const QString &tekst = teksten[i].text;
        // Every printed caption fits the 1800 twips. A cut one ends in an ellipsis (U+2026), keeps
        // the start of the full caption, and uses more than 1500 twips.
        EXPECT_LE(breedte(tekst), 1800);
        if (gevallen[i].heel) {
            EXPECT_EQ(tekst.toStdString(), onderschrift(gevallen[i].naam).toStdString());
        } else {
            // Cut at the end, said to be cut, and filling most of the width.
            EXPECT_TRUE(tekst.endsWith(QChar(0x2026)));
            EXPECT_TRUE(onderschrift(gevallen[i].naam).startsWith(tekst.chopped(1)));
            EXPECT_GT(breedte(tekst), 1500);
        }
    }
    // On the page every word of a caption ends within its thumbnail's width
    // (give or take a quarter of a point that the PDF's positions round to).
    const auto woorden = PdfWoorden(pdf());
    // Four captions of three words each: the category, "/" and the name.
    ASSERT_EQ(woorden.size(), 12u);
    for (const auto &w : woorden) {
        SCOPED_TRACE(w.text.toStdString());
        // The word's column comes from its left edge in twips. For example, left 130 pt is 2600
        // twips; (2600 − 600)/1950 gives 1, so the right edge may reach 600 + 1950 + 1800 + 5 =
        // 4355.
        const int tegel = int((w.box.left() * 20 - 600) / 1950);
        EXPECT_LE(w.box.right() * 20, 600 + tegel * 1950 + 1800 + 5);
    }
}
