// The stored properties: how windows make buttons, what the writes keep and
// that a write shows at once.

#include "ButtonHost.h"

#include "support/TestSupport.h"

using TestSupport::CountColour;
using TestSupport::PixelAt;

using ButtonProperties = ButtonHost;

// Each case writes a count and reads it back: negative writes read back as 1, 0 to 2 are kept, and
// anything above 2 reads back as 2 (for example -5 gives 1 and 7 gives 2).
TEST_F(ButtonProperties, PicturesWritesAreKeptBetweenZeroAndTwo)
{
    const struct {
        int written, read;
    } cases[] = {{-5, 1}, {-1, 1}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}};
    for (const auto &c : cases) {
        button->setPictures(c.written);
        EXPECT_EQ(button->Pictures(), c.read) << c.written;
    }
}

TEST_F(ButtonProperties, LoadingTakesTheStoredValuesAsTheyAre)
{
    VistaButton::Properties p;
    p.Caption = QStringLiteral("Drie");
    p.Pictures = 3;
    p.Enabled = false;
    p.PictureOffset = 2;
    auto *b = new VistaButton(window.get());
    // ReadProperties keeps a count of 3 that setPictures would cap at 2. Enabled false both sets
    // the Disabled state and drops Tab focus.
    b->ReadProperties(p);
    EXPECT_EQ(b->Pictures(), 3) << "a stored count is not capped";
    EXPECT_EQ(b->ButtonState(), VistaButton::Disabled);
    EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, 0) << "a disabled button is out of the Tab order";
    EXPECT_EQ(b->PictureOffset(), 2);
}

TEST_F(ButtonProperties, TheWindowsTwoKindsOfButton)
{
    VistaButton *text = VistaButton::TextButton(window.get(), QStringLiteral("Annuleren"));
    EXPECT_EQ(text->Caption(), QStringLiteral("Annuleren"));
    EXPECT_EQ(text->Pictures(), 2);
    EXPECT_EQ(text->Font(), (Vb::FontSpec{QStringLiteral("Arial"), 8.25}));
    EXPECT_EQ(text->BackColor(), 0xFFFFFF);
    EXPECT_EQ(text->MaskColor(), 0xFF00);
    EXPECT_TRUE(text->UseMaskColor());
    EXPECT_TRUE(text->Enabled());
    EXPECT_EQ(text->ButtonState(), VistaButton::Normal);

    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    // PictureButton takes the font size and the flag that fills the font's third field as
    // arguments. The caption stays empty and the picture counts as one frame.
    VistaButton *tool = VistaButton::PictureButton(window.get(), pic, 9.75, true);
    EXPECT_TRUE(tool->Caption().isEmpty());
    EXPECT_EQ(tool->Pictures(), 1);
    EXPECT_EQ(tool->Font(), (Vb::FontSpec{QStringLiteral("Arial"), 9.75, true}));
    EXPECT_EQ(tool->Picture().size(), QSize(20, 20));
}

TEST_F(ButtonProperties, APropertyWriteShowsAtOnce)
{
    const Vb::Color red = Vb::RGB(220, 0, 0);
    // face() is checked right after each setter with no explicit repaint, so every write must
    // already have re-rendered the face.
    EXPECT_EQ(CountColour(button->face(), red), 0);
    button->setForeColor(red);
    EXPECT_GT(CountColour(button->face(), red), 10);
    // With the caption cleared no red remains, so the fore colour reaches only the caption text.
    button->setCaption(QString());
    EXPECT_EQ(CountColour(button->face(), red), 0);

    button->setEnabled(false);
    // Pixel (50, 0) lies on the top outline, whose colour tells the disabled state from the normal
    // one.
    EXPECT_EQ(PixelAt(button->face(), 50, 0), Vb::RGB(173, 178, 181)) << "the disabled outline";
    button->setEnabled(true);
    EXPECT_EQ(PixelAt(button->face(), 50, 0), Vb::RGB(112, 112, 112)) << "the normal outline";
}

TEST_F(ButtonProperties, AnEmptyPictureLeavesOnlyTheCaption)
{
    button->setPicture(QImage());
    const QImage withoutPicture = button->face();
    // A zero-width image renders exactly like a null one: both leave only the caption.
    button->setPicture(QImage(0, 5, QImage::Format_RGB32));
    EXPECT_EQ(button->face(), withoutPicture);
    button->setPictures(0);
    QImage pic(20, 20, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    button->setCaption(QString());
    button->resize(100, 28);
    button->setPicture(pic); // no frame count: the picture is one frame
    // Exactly 20 x 20 blue pixels means the picture is drawn whole, neither scaled nor cropped, on
    // the 100 x 28 face.
    EXPECT_EQ(CountColour(button->face(), Vb::RGB(0, 0, 255)), 20 * 20);
}
