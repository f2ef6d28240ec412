// A picture pasted into the import window as another program offers it: the
// bytes of a picture file under their image type, through the door every
// picture file comes through, bounded as the import window's own reads.
#include "support/GifSupport.h"
#include "AndermansKlembord.h"
#include "ImportFixture.h"
#include "support/JpegSupport.h"
#include "support/PngSupport.h"
#include "support/RleBmp.h"

#include "platform/Dialogs.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>

#include <string>
#include <utility>
#include <vector>

using namespace ImportTest;
using TestSupport::PixelAt;

namespace {

const QString Gelezen = QStringLiteral("Afbeelding gecopyeerd van Clipboard...");
const QString Onleesbaar = QStringLiteral("Fout bij het laden van de afbeelding!");
const QString KlembordOnleesbaar = QStringLiteral("Fout bij het laden van de afbeelding van Clipboard!");
const QString TeGroot = QStringLiteral("Deze afbeelding is te groot om te laden!");

QByteArray Bytes(const QImage &img, const char *formaat)
{
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, formaat).write(img);
    return b;
}

class KlembordTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        open();
        // A picture shown, that a refused paste leaves as it is.
        schrijf(QStringLiteral("getoond.bmp"), Plaatsbeeld(200, 100));
        kies(QStringLiteral("getoond.bmp"));
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        ImportFixture::TearDown();
    }
    // The message of a paste, none when it shows no box (`doos`: one is
    // expected and answered).
    QString plak(bool doos = true)
    {
        const std::size_t voor = dialogs.requests.size();
        if (doos)
            dialogs.answer(Dialogs::vbOK);
        form->EditClipboard->trigger();
        return dialogs.requests.size() > voor ? dialogs.lastPrompt() : QString();
    }

    // A paste of what another program offers: what it is asked, how long the
    // paste waits, what it says, and the picture it shows.
    struct Geval {
        const char *naam;
        std::vector<std::pair<QString, QByteArray>> aanbod;
        QStringList gevraagd; // the types asked for, in order
        int wachten;          // questions that got no answer
        QString melding;      // none: no box
        QSize maat;           // of the picture shown; invalid: what was shown stays
        bool antwoordt = true;
    };
    void speel(const Geval &g)
    {
        kies(QStringLiteral("getoond.bmp"));
        const QImage getoond = viewport();
        const QString label5 = form->Label5->Caption();
        auto vragen = std::make_shared<AndermansKlembord::Vragen>();
        QGuiApplication::clipboard()->setMimeData(new AndermansKlembord(g.aanbod, vragen, g.antwoordt));
        EXPECT_EQ(plak(!g.melding.isEmpty()).toStdString(), g.melding.toStdString()) << g.naam;
        EXPECT_EQ(vragen->gevraagd.join(QStringLiteral(", ")).toStdString(),
                  g.gevraagd.join(QStringLiteral(", ")).toStdString())
            << g.naam;
        EXPECT_EQ(vragen->wachten, g.wachten) << g.naam;
        if (g.maat.isValid()) {
            EXPECT_EQ(form->Label5->Caption().toStdString(),
                      QStringLiteral("Size : %1 x %2 Pixels").arg(g.maat.width()).arg(g.maat.height()).toStdString())
                << g.naam;
            // Each picture has its own blue.
            EXPECT_EQ(PixelAt(viewport(), 3, 2), Vb::FromQRgb(qRgb(3, 2, Blauw(g.maat)))) << g.naam;
        } else {
            EXPECT_EQ(viewport(), getoond) << g.naam;
            EXPECT_EQ(form->Label5->Caption().toStdString(), label5.toStdString()) << g.naam;
        }
    }
    // Pictures another program offers, each of its own size and blue.
    static int Blauw(const QSize &maat) { return maat.width() + maat.height(); }
    static QImage Beeld(int w, int h) { return Plaatsbeeld(w, h, w + h); }
};

const QString Png = QStringLiteral("image/png");
const QString Bmp = QStringLiteral("image/bmp");
const QString Jpeg = QStringLiteral("image/jpeg");
const QString Gif = QStringLiteral("image/gif");
const QString Tiff = QStringLiteral("image/tiff");
const QString Svg = QStringLiteral("image/svg+xml");
const QByteArray GeenAntwoord; // null: offered, never answered

TEST_F(KlembordTest, ThePasteReadsWhatAnotherProgramOffersAsTheImportWindowReadsItsFile)
{
    const QImage beeld = Plaatsbeeld(300, 150, 40);
    const QByteArray jpeg = Bytes(beeld, "jpeg");
    const struct {
        const char *naam;
        const char *soort;
        QByteArray bytes;
        QString bestand; // the import window on the same bytes as a file
        QString plakken; // the paste
    } gevallen[] = {
        {"PNG", "image/png", Bytes(beeld, "png"), QString(), Gelezen},
        {"bitmap", "image/bmp", Bytes(beeld, "bmp"), QString(), Gelezen},
        {"JPEG", "image/jpeg", jpeg, QString(), Gelezen},
        // Some kilobytes declaring pictures a small file may not cost.
        {"GIF of 16000 x 16000", "image/gif", EenKleurGif(16000, 16000).left(3000) + QByteArray("\x00\x3B", 2),
         Onleesbaar, KlembordOnleesbaar},
        {"compressed bitmap of 16000 x 16000", "image/bmp",
         LibraryTest::RleBmp(8, 16000, 16000, QByteArray("\xFF\x01", 2).repeated(700) + QByteArray("\0\1", 2)),
         Onleesbaar, KlembordOnleesbaar},
        {"JPEG of 8000 x 8000 refined over and over", "image/jpeg", VerfijndeJpeg(), Onleesbaar, KlembordOnleesbaar},
        // Past the most pixels the program holds.
        {"PNG of 20000 x 20000", "image/png", ZwartePng(20000, 20000).left(4000), TeGroot, TeGroot},
        {"no picture at all", "image/png", QByteArray("geen plaatje"), Onleesbaar, KlembordOnleesbaar},
    };
    for (const auto &g : gevallen) {
        ASSERT_LT(g.bytes.size(), g.bestand.isEmpty() ? 1 << 20 : 4096) << g.naam;
        // The import window reads the bytes as a file.
        kies(QStringLiteral("getoond.bmp"));
        const QImage getoond = viewport();
        const QString label5 = form->Label5->Caption();
        Schrijf(bestand(QStringLiteral("plak.bin")), g.bytes);
        if (!g.bestand.isEmpty())
            dialogs.answer(Dialogs::vbOK);
        EXPECT_EQ(form->LaadBestand(bestand(QStringLiteral("plak.bin"))), g.bestand.isEmpty()) << g.naam;
        if (!g.bestand.isEmpty()) {
            EXPECT_EQ(dialogs.lastPrompt(), g.bestand) << g.naam;
        }
        const QImage alsBestand = viewport();
        kies(QStringLiteral("getoond.bmp"));

        // The paste of the same bytes.
        QGuiApplication::clipboard()->setMimeData(new AndermansKlembord({{QString::fromLatin1(g.soort), g.bytes}}));
        EXPECT_EQ(plak(), g.plakken) << g.naam;
        if (g.plakken == Gelezen) {
            EXPECT_EQ(viewport(), alsBestand) << g.naam;
            EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 300 x 150 Pixels")) << g.naam;
        } else {
            EXPECT_EQ(viewport(), getoond) << g.naam;
            EXPECT_EQ(form->Label5->Caption().toStdString(), label5.toStdString()) << g.naam;
        }
    }
}

TEST_F(KlembordTest, OfSeveralTypesOfferedPngComesFirstAndAnUnreadableOneMakesWayForTheNext)
{
    // A picture for each type, each of its own size and blue, so that the one
    // shown tells which was read.
    const QByteArray png = Bytes(Beeld(120, 80), "png"), bmp = Bytes(Beeld(90, 60), "bmp");
    const QByteArray jpeg = Bytes(Beeld(70, 50), "jpeg");
    const QByteArray kapot("??");
    const Geval gevallen[] = {
        {"PNG offered last", {{Bmp, bmp}, {Jpeg, jpeg}, {Png, png}}, {Png}, 0, Gelezen, {120, 80}},
        {"PNG unreadable: the others in the order offered",
         {{Gif, kapot}, {Bmp, bmp}, {Png, kapot}},
         {Png, Gif, Bmp},
         0,
         Gelezen,
         {90, 60}},
        {"none readable", {{Bmp, kapot}, {Png, kapot}}, {Png, Bmp}, 0, KlembordOnleesbaar, {}},
        // Refused for more than being unreadable: the others are not asked.
        {"PNG too large", {{Bmp, bmp}, {Png, ZwartePng(20000, 20000).left(4000)}}, {Png}, 0, TeGroot, {}},
    };
    for (const Geval &g : gevallen)
        speel(g);
    // Text alone is no picture: nothing happens.
    speel(gevallen[0]);
    QGuiApplication::clipboard()->setText(QStringLiteral("<img src=x.png>"));
    EXPECT_EQ(plak(false), QString());
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 120 x 80 Pixels"));
}

TEST_F(KlembordTest, AnOwnerThatDoesNotAnswerKeepsThePasteWaitingOnceAtMost)
{
    // Each question the owner leaves unanswered would hold the window five
    // seconds: it is asked for the next type only after bytes that could not
    // be read, and not at all after a question it left unanswered.
    const QByteArray bmp = Bytes(Beeld(90, 60), "bmp");
    const Geval gevallen[] = {
        {"five picture types offered, none answered",
         {{Bmp, GeenAntwoord}, {Jpeg, GeenAntwoord}, {Gif, GeenAntwoord}, {Tiff, GeenAntwoord}, {Png, GeenAntwoord}},
         {Png},
         1,
         KlembordOnleesbaar,
         {}},
        {"bytes that cannot be read, then no answer",
         {{Png, QByteArray("??")}, {Gif, GeenAntwoord}, {Bmp, bmp}},
         {Png, Gif},
         1,
         KlembordOnleesbaar,
         {}},
        {"what it offers unanswered", {{Png, GeenAntwoord}, {Bmp, bmp}}, {}, 1, QString(), {}, false},
        {"a picture, and a type after it never answered", {{Bmp, bmp}, {Jpeg, GeenAntwoord}}, {Bmp}, 0, Gelezen,
         {90, 60}},
    };
    for (const Geval &g : gevallen)
        speel(g);
}

TEST_F(KlembordTest, OnlyPictureTypesTheDoorReadsAreAskedFor)
{
    // A drawing program's copy, or a type no reader here knows, is no
    // picture: the paste does nothing. A type the door reads is asked for,
    // under any of its names, and its bytes that cannot be read say so.
    const QByteArray bmp = Bytes(Beeld(90, 60), "bmp");
    const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
    const Geval gevallen[] = {
        {"a drawing", {{Svg, svg}}, {}, 0, QString(), {}},
        {"a type of no reader", {{QStringLiteral("image/x-eigen"), QByteArray("??")}}, {}, 0, QString(), {}},
        {"a drawing beside a bitmap", {{Svg, svg}, {Bmp, bmp}}, {Bmp}, 0, Gelezen, {90, 60}},
        {"a bitmap under another name", {{QStringLiteral("image/x-MS-bmp"), bmp}}, {QStringLiteral("image/x-MS-bmp")},
         0, Gelezen, {90, 60}},
        {"a bitmap in capitals", {{QStringLiteral("IMAGE/BMP"), bmp}}, {QStringLiteral("IMAGE/BMP")}, 0, Gelezen,
         {90, 60}},
        {"a GIF that is none", {{Gif, QByteArray("GIF89a kapot")}}, {Gif}, 0, KlembordOnleesbaar, {}},
    };
    for (const Geval &g : gevallen)
        speel(g);
}

} // namespace
