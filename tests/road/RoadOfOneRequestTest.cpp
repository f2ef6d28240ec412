// One request, the whole road, through the windows as a user goes it: the
// "Polygons" button, a square dragged in the polygon maker, a right-click fill,
// Export, the object dragged over the card and pasted "Normaal", the design
// saved, the card cleared and the design opened again, and nine cards printed
// on a sheet. The polygon's pixels are checked on the canvas, in the saved
// bitmap and on the printed sheet.
#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/OpenForm.h"
#include "designer/SaveForm.h"
#include "modules/Algemeen.h"
#include "objectmakers/PolyGonForm.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "printing/AfdrukForm.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::PixelAt;
using Vb::RGB;

namespace {

const Vb::Color Yellow = RGB(255, 255, 0), Black = RGB(0, 0, 0), White = RGB(255, 255, 255);

void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint p)
{
    TestSupport::Muis(w, type, button, held, p);
}

// A drag with the left button from one point to another of a widget.
void drag(QWidget *w, QPoint from, QPoint to)
{
    mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
}

void rightClick(QWidget *w, QPoint at)
{
    mouse(w, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
    mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
}

// A page of a PDF rendered by poppler at 144 dpi: ten twips to the pixel.
QImage pdfPage(const QString &pdf, const QString &dir)
{
    const QString base = QDir(dir).filePath(QStringLiteral("pagina"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

TEST(RoadOfOneRequest, PolygonFromTheButtonToThePrintedSheet)
{
    TestSupport::TempProgramFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("Ontwerpen")));
    TestSupport::ScriptedDialogs dialogs;
    TestSupport::Wachttijden wachttijden; // the save's progress passes at once
    Main main;
    main.show();

    // 1. "Polygons": a hexagon in a square of side 100, filled yellow, exported.
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<PolyGonForm *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("6"));
        drag(f->Picture1, QPoint(101, 51), QPoint(200, 61)); // drawing-area points (100, 50) .. (199, 60)
        rightClick(f->Picture1, QPoint(151, 101));
        if (!qEnvironmentVariableIsEmpty("SHOTS_DIR"))
            f->grab().save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("polygonform.png")));
        QTest::mouseClick(f->ExportKnop, Qt::LeftButton);
    });
    emit main.Knop[2]->Click();
    EXPECT_EQ(Algemeen::TekenModus, 99);
    ASSERT_TRUE(main.ClipPic->isVisibleTo(&main));
    ASSERT_EQ(main.ClipPic->size(), QSize(100, 100));

    // 2. Drag the object to (200, 100) and paste it "Normaal" with a right click.
    drag(main.ClipPic, QPoint(10, 10), QPoint(210, 110));
    EXPECT_EQ(main.ClipPic->pos(), QPoint(200, 100));
    Popup::QueueChoice([](QMenu *m) { return Popup::Find(m, QStringLiteral("Normaal")); });
    rightClick(main.ClipPic, QPoint(50, 50));
    EXPECT_FALSE(main.ClipPic->isVisibleTo(&main));
    // The square's (50, 50), the hexagon's inside, lands at (200 + 1 + 50, 100 + 1 + 50).
    const QImage card = main.Pic->surface().image();
    EXPECT_EQ(PixelAt(card, 251, 151), Yellow);
    EXPECT_EQ(PixelAt(card, 204, 151), Black); // the left corner at the square's (3, 50)
    EXPECT_EQ(PixelAt(card, 150, 151), White);
    EXPECT_TRUE(Algemeen::OntwerpGewijzigd);

    // 3. Save it as "Zeshoek".
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<SaveForm *>(d);
        ASSERT_NE(f, nullptr);
        f->Text1->setText(QStringLiteral("Zeshoek"));
        QTest::mouseClick(f->SaveKnop, Qt::LeftButton);
    });
    emit main.Menuknop[2]->Click();
    EXPECT_FALSE(Algemeen::OntwerpGewijzigd);
    EXPECT_NEAR(wachttijden.totaal(), 3.92, 1e-5);
    const QImage saved(folder.file(QStringLiteral("Ontwerpen/Zeshoek.bmp")));
    ASSERT_EQ(saved.size(), QSize(560, 360));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), card);

    // 4. A new design, then the saved one opened again.
    dialogs.answer(Dialogs::vbYes);
    emit main.Menuknop[0]->Click();
    EXPECT_EQ(PixelAt(main.Pic->surface().image(), 251, 151), White);
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<OpenForm *>(d);
        ASSERT_NE(f, nullptr);
        const auto found = f->List1->findItems(QStringLiteral("Zeshoek"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        f->List1->setCurrentItem(found.front());
        QTest::mouseClick(f->OkKnop, Qt::LeftButton);
    });
    emit main.Menuknop[1]->Click();
    EXPECT_EQ(main.Pic->surface().image(), card);
    EXPECT_EQ(main.NaamKaart->text(), QStringLiteral("Zeshoek"));

    // 5. Nine cards on a landscape sheet, into a PDF.
    const QString pdf = folder.file(QStringLiteral("vel.pdf"));
    Printer::SetInstalledPrinters(QStringList());
    Printer::Current().SelectPrinter(Printer::PdfPrinterName());
    Printer::Current().SetOutputFile(pdf);
    Printer::Current().ClearCalls();
    Modal::QueueDriver([](QDialog *d) {
        auto *f = qobject_cast<AfdrukForm *>(d);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->Option1[1], Qt::LeftButton);
        QTest::mouseClick(f->PrintKnop, Qt::LeftButton);
    });
    emit main.Menuknop[3]->Click();
    Printer::SetInstalledPrinters(std::nullopt);

    const QImage sheet = pdfPage(pdf, folder.path());
    if (!qEnvironmentVariableIsEmpty("SHOTS_DIR"))
        sheet.save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(QStringLiteral("road-sheet.png")));
    ASSERT_FALSE(sheet.isNull());
    // The first card stands at (690, 1200) twips, 4860 x 3150 twips; at ten twips to the
    // pixel the hexagon's inside (251.5, 151.5 of the card) lies near (287, 253).
    const QRgb inside = sheet.pixel(287, 253);
    EXPECT_GT(qRed(inside), 230);
    EXPECT_GT(qGreen(inside), 230);
    EXPECT_LT(qBlue(inside), 40);
    // The same spot on the last card, two cards to the right and below.
    const QRgb last = sheet.pixel(287 + 2 * 489, 253 + 2 * 318);
    EXPECT_GT(qRed(last), 230);
    EXPECT_LT(qBlue(last), 40);
    // Beside the hexagon the card is white.
    const QRgb beside = sheet.pixel(69 + 130 / 10, 253);
    EXPECT_GT(qBlue(beside), 230);
}

} // namespace
