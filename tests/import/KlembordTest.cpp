// A picture pasted into the import window as another program offers it: the
// bytes of a picture file under their image type, through the door every
// picture file comes through, bounded as the import window's own reads.
#include "support/GifSupport.h"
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

// A clipboard as an X11 window system holds what another program offers:
// bytes under each image type offered, and the picture Qt makes of the first
// of them when the program asks for it as a picture.
class AndermansKlembord : public QMimeData {
public:
    explicit AndermansKlembord(std::vector<std::pair<QString, QByteArray>> aanbod) : aanbod_(std::move(aanbod)) {}
    QStringList formats() const override
    {
        QStringList soorten;
        for (const auto &[soort, bytes] : aanbod_)
            soorten << soort;
        return soorten << QStringLiteral("application/x-qt-image");
    }
    bool hasFormat(const QString &soort) const override { return formats().contains(soort); }

protected:
    QVariant retrieveData(const QString &soort, QMetaType) const override
    {
        if (soort == QLatin1String("application/x-qt-image"))
            return QImage::fromData(aanbod_.front().second);
        for (const auto &[s, bytes] : aanbod_)
            if (s == soort)
                return bytes;
        return QVariant();
    }

private:
    std::vector<std::pair<QString, QByteArray>> aanbod_;
};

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
    // The message of a paste, none when it shows no box.
    QString plak()
    {
        const std::size_t voor = dialogs.requests.size();
        dialogs.answer(Dialogs::vbOK);
        form->EditClipboard->trigger();
        return dialogs.requests.size() > voor ? dialogs.lastPrompt() : QString();
    }
};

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
            EXPECT_EQ(form->Label5->Caption(), label5) << g.naam;
        }
    }
}

TEST_F(KlembordTest, OfSeveralTypesOfferedPngComesFirstAndAnUnreadableOneMakesWayForTheNext)
{
    const QImage beeld = Plaatsbeeld(120, 80, 200);
    QGuiApplication::clipboard()->setMimeData(new AndermansKlembord({{QStringLiteral("image/x-eigen"), QByteArray("??")},
                                                                     {QStringLiteral("image/bmp"), Bytes(beeld, "bmp")},
                                                                     {QStringLiteral("image/png"), Bytes(beeld, "png")}}));
    EXPECT_EQ(plak(), Gelezen);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 120 x 80 Pixels"));
    EXPECT_EQ(PixelAt(viewport(), 119, 79), Vb::FromQRgb(qRgb(119, 79, 200)));
    // Text alone is no picture: nothing happens.
    QGuiApplication::clipboard()->setText(QStringLiteral("<img src=x.png>"));
    const std::size_t voor = dialogs.requests.size();
    form->EditClipboard->trigger();
    EXPECT_EQ(dialogs.requests.size(), voor);
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("Size : 120 x 80 Pixels"));
}

} // namespace
