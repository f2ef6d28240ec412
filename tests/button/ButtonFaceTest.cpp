// The painted face, pixel by pixel: the cut corners, the colours of each
// state, the caption and the picture frame.

#include "ButtonHost.h"

#include "support/TestSupport.h"
#include "platform/Gdi.h"

#include <QFontMetrics>
#include <QPainter>

using TestSupport::PixelAt;

namespace {

// One chart entry as three channels. c() builds the Vb::Color through Vb::RGB.
struct Rgb {
    int r, g, b;
    Vb::Color c() const { return Vb::RGB(r, g, b); }
};

// The colour charts of the five faces: G0..G7 and L0..L20.
const struct {
    // Indexed by button state, from Normal to Disabled, in the order the tests loop over them. G
    // holds the colours of the bands and side columns; L holds the outline, the inner rows and the
    // corner pixels.
    Rgb G[8];
    Rgb L[21];
} Chart[5] = {
    {{{242, 242, 242}, {235, 235, 235}, {221, 221, 221}, {207, 207, 207}, {251, 251, 251}, {250, 250, 250}, {246, 246, 246}, {243, 243, 243}},
     {{112, 112, 112}, {252, 252, 252}, {144, 144, 144}, {119, 119, 119}, {135, 136, 136}, {145, 145, 145}, {232, 232, 232}, {117, 117, 117}, {234, 234, 234}, {250, 250, 250}, {112, 112, 112}, {252, 252, 252}, {134, 134, 134}, {117, 117, 117}, {136, 136, 136}, {143, 143, 143}, {228, 228, 228}, {117, 117, 117}, {226, 226, 226}, {236, 236, 236}, {243, 243, 243}}},
    {{{234, 246, 253}, {217, 240, 252}, {190, 230, 253}, {167, 217, 245}, {249, 253, 254}, {245, 251, 254}, {239, 249, 254}, {233, 246, 253}},
     {{60, 127, 177}, {250, 253, 254}, {102, 147, 181}, {66, 131, 179}, {88, 138, 175}, {105, 157, 195}, {223, 235, 243}, {62, 128, 178}, {225, 237, 244}, {247, 251, 254}, {62, 128, 178}, {249, 253, 254}, {87, 138, 175}, {62, 128, 178}, {90, 139, 176}, {100, 155, 195}, {212, 231, 243}, {62, 129, 178}, {211, 230, 242}, {220, 240, 251}, {232, 245, 252}}},
    {{{228, 243, 251}, {196, 229, 246}, {152, 209, 239}, {104, 179, 219}, {176, 195, 206}, {154, 186, 203}, {120, 170, 197}, {85, 146, 181}},
     {{44, 98, 139}, {158, 176, 186}, {57, 89, 113}, {46, 96, 134}, {51, 86, 113}, {58, 104, 138}, {134, 157, 171}, {44, 95, 134}, {134, 157, 171}, {186, 203, 213}, {44, 98, 139}, {170, 188, 199}, {75, 117, 147}, {46, 100, 140}, {71, 110, 140}, {47, 100, 138}, {99, 172, 211}, {45, 97, 136}, {85, 146, 181}, {109, 181, 220}, {104, 179, 219}}},
    {{{236, 245, 250}, {230, 242, 248}, {206, 231, 244}, {187, 219, 237}, {52, 213, 254}, {51, 212, 253}, {56, 210, 252}, {42, 207, 250}},
     {{60, 127, 177}, {52, 213, 254}, {160, 190, 212}, {86, 143, 186}, {158, 188, 211}, {50, 146, 195}, {44, 199, 243}, {83, 142, 185}, {45, 200, 244}, {107, 223, 253}, {60, 127, 177}, {52, 213, 254}, {155, 187, 210}, {81, 140, 184}, {158, 188, 211}, {50, 145, 194}, {37, 197, 242}, {83, 142, 185}, {37, 196, 241}, {84, 210, 247}, {41, 206, 250}}},
    {{{244, 244, 244}, {244, 244, 244}, {244, 244, 244}, {244, 244, 244}, {252, 252, 252}, {252, 252, 252}, {252, 252, 252}, {252, 252, 252}},
     {{173, 178, 181}, {252, 252, 252}, {183, 187, 190}, {175, 180, 183}, {177, 181, 184}, {192, 195, 198}, {241, 242, 242}, {174, 179, 182}, {242, 242, 243}, {251, 251, 251}, {173, 178, 181}, {252, 252, 252}, {176, 181, 184}, {174, 179, 182}, {177, 182, 185}, {192, 195, 198}, {243, 243, 244}, {174, 179, 182}, {242, 242, 243}, {251, 251, 251}, {252, 252, 252}}},
};

// The key colour. With the mask colour on, picture pixels of this colour are left out, and the
// face shows through.
constexpr Vb::Color Green = 0x00FF00;
constexpr Vb::Color White = 0xFFFFFF;

// Arial at 8.25 points. The last test checks that this comes out as a pixel size of 11.
QFont CaptionFont() { return Vb::FontSpec{QStringLiteral("Arial"), 8.25}.toQFont(); }

// What the face should show: drawn by hand from the layout rules.
class Expected {
public:
    // The expected face starts as the whole image in the back colour. The helpers then draw on top
    // of it.
    Expected(QSize size, Vb::Color back) : img(size, QImage::Format_RGB32) { img.fill(Vb::ToQRgb(back)); }
    // The picture's pixels of src, put at `at`, the key colour left out.
    void picture(const QImage &pic, QRect src, QPoint at)
    {
        // Copies src pixel by pixel to `at`, skipping green. This mirrors how the button treats
        // its key colour.
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                if (PixelAt(pic, src.x() + x, src.y() + y) != Green)
                    img.setPixel(at.x() + x, at.y() + y, pic.pixel(src.x() + x, src.y() + y));
    }
    // Lines of text from row `top`, each centred between left and right (or
    // from left), cut to the box.
    void text(const QStringList &lines, int left, int top, int right, int bottom, bool centred, Vb::Color ink)
    {
        const QFont f = CaptionFont();
        const QFontMetrics fm(f);
        QPainter p(&img);
        // Text is drawn without smoothing, so it can be compared pixel for pixel with the button's
        // caption.
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(QColor(Vb::ToQRgb(ink)));
        // The clip keeps the text inside the box from left to right and from top to bottom.
        p.setClipRect(QRect(left, top, right - left, bottom - top));
        int y = top;
        for (const QString &l : lines) {
            // The centred x is truncated by integer division. For example, a 40-pixel box with a
            // 15-pixel line starts the line at left + 12.
            const int x = centred ? left + (right - left - fm.horizontalAdvance(l)) / 2 : left;
            // drawText takes a baseline, so each line's top edge lands on y.
            p.drawText(x, y + fm.ascent(), l);
            y += fm.height();
        }
    }
    QImage img;
};

// A strip of frames of one colour each, with a green key window in the middle of each.
QImage Strip(const std::vector<Vb::Color> &frameColours, int frameW, int h)
{
    // The frames sit side by side: count times frameW wide.
    QImage img(frameW * int(frameColours.size()), h, QImage::Format_RGB32);
    for (int k = 0; k < int(frameColours.size()); ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < frameW; ++x) {
                // A green window in the middle, a marker at the frame's top-left corner.
                const bool key = x >= frameW / 3 && x < frameW - frameW / 3 && y >= h / 3 && y < h - h / 3;
                // Each frame's top-left pixel is red, so a wrong frame or a shifted picture is
                // easy to see.
                const Vb::Color c = key ? Green : (x == 0 && y == 0) ? Vb::RGB(255, 0, 0) : frameColours[std::size_t(k)];
                img.setPixel(k * frameW + x, y, Vb::ToQRgb(c));
            }
    return img;
}

// The stored properties of a button with a picture (and a caption).
VistaButton::Properties WithPicture(const QImage &pic, int pictures, const QString &caption = QString())
{
    VistaButton::Properties p;
    p.Caption = caption;
    p.Picture = pic;
    p.Pictures = pictures;
    return p;
}

// "" when the images are the same, else the first pixel that differs.
std::string Diff(const QImage &got, const QImage &want)
{
    // The comparison runs row by row and reports only the first mismatch, so an EXPECT against ""
    // prints where the images part.
    if (got.size() != want.size())
        return "size differs";
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (PixelAt(got, x, y) != PixelAt(want, x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(PixelAt(got, x, y)) + " instead of " + std::to_string(PixelAt(want, x, y));
    return {};
}

} // namespace

class ButtonFace : public ButtonHost {
protected:
    // A new window with a new button, for one case of a table.
    void fresh()
    {
        // Drops the current window and runs SetUp again, giving each table case a new window and a
        // button in its starting state.
        window.reset();
        SetUp();
    }
    // Each state is reached through its own input: pointing at the centre (Hot), holding space
    // (Pressed), focus (Focused) or disabling (Disabled). Normal needs nothing. The assert checks
    // the state was reached.
    void bringTo(VistaButton *b, int s)
    {
        switch (s) {
        case VistaButton::Hot: pointTo(b, {b->width() / 2, b->height() / 2}); break;
        case VistaButton::Pressed: QTest::keyPress(b, Qt::Key_Space); break;
        case VistaButton::Focused: b->setFocus(); break;
        case VistaButton::Disabled: b->setEnabled(false); break;
        default: break;
        }
        ASSERT_EQ(b->ButtonState(), s);
    }
    // A button without background: only the caption and the picture on white.
    VistaButton *bare(VistaButton::Properties p, QSize size)
    {
        // Without a background, the face holds only the caption and the picture on white. That is
        // what Expected draws.
        p.NoBackground = true;
        auto *b = new VistaButton(window.get());
        b->ReadProperties(p);
        b->setGeometry(QRect(QPoint(150, 20), size));
        b->show();
        return b;
    }
};

TEST_F(ButtonFace, TheCornerPixelsAreCutOutOfTheWindow)
{
    const QRegion mask = button->mask();
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 24), QPoint(99, 24)})
        EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
    // Exactly the four corner pixels are missing from the mask, and nothing else is.
    EXPECT_EQ(mask, QRegion(0, 0, 100, 25) - QRegion(0, 0, 1, 1) - QRegion(99, 0, 1, 1) - QRegion(0, 24, 1, 1) -
                        QRegion(99, 24, 1, 1));
    // On screen the window behind shows through them.
    const QImage seen = window->grab().toImage();
    const QPoint at = button->pos();
    EXPECT_EQ(PixelAt(seen, at.x(), at.y()), Behind);
    EXPECT_EQ(PixelAt(seen, at.x() + 99, at.y() + 24), Behind);
    // The pixel just right of the top-left corner is painted, in L2.
    EXPECT_EQ(PixelAt(seen, at.x() + 1, at.y()), Chart[0].L[2].c());
    // A new size builds a new region.
    button->resize(60, 30);
    // After the resize, the corner pixel (59, 29) is cut out while its neighbour (58, 29) stays
    // in.
    EXPECT_FALSE(button->mask().contains(QPoint(59, 29)));
    EXPECT_TRUE(button->mask().contains(QPoint(58, 29)));
}

TEST_F(ButtonFace, EachStatePaintsItsColoursAtTheEdgesOfEveryBand)
{
    // 100 x 25: the lower band starts at row 11. The side columns' first row
    // (3) lies under the corner pixel L11, so G4 is never seen.
    for (int s = VistaButton::Normal; s <= VistaButton::Disabled; ++s) {
        fresh();
        // No caption is set, so text cannot cover the probed pixels.
        button->setCaption(QString());
        bringTo(button, s);
        const QImage f = button->face();
        // The chart row matches the state, since the states run from Normal to Disabled as the
        // chart does.
        const auto &c = Chart[s];
        const struct {
            int x, y;
            Rgb want;
        } probes[] = {
            {50, 10, c.G[1]}, {50, 11, c.G[2]},                                           // face bands
            {1, 10, c.G[5]}, {98, 10, c.G[5]}, {1, 11, c.G[6]}, {98, 11, c.G[6]},         // side columns
            {1, 21, c.G[7]}, {98, 21, c.G[7]},                                            //
            {50, 0, c.L[0]}, {50, 24, c.L[0]}, {0, 12, c.L[0]}, {99, 12, c.L[0]},         // outline
            {50, 1, c.L[1]}, {5, 1, c.L[1]}, {50, 23, c.L[20]}, {5, 23, c.L[20]},         // inner rows
            {1, 0, c.L[2]}, {98, 0, c.L[2]}, {1, 3, c.L[11]}, {98, 3, c.L[11]},           // corners
            {1, 24, c.L[12]}, {98, 24, c.L[12]}, {2, 22, c.L[19]}, {97, 22, c.L[19]},     //
        };
        for (const auto &p : probes)
            EXPECT_EQ(PixelAt(f, p.x, p.y), p.want.c()) << "state " << s << " at " << p.x << "," << p.y;
        // On a 25-pixel button, row H - 3 is row 22.
        if (s != VistaButton::Focused) {
            // The focused face covers rows 2 and H - 3 with its glow.
            EXPECT_EQ(PixelAt(f, 50, 2), c.G[0].c()) << s;
            EXPECT_EQ(PixelAt(f, 50, 22), c.G[3].c()) << s;
        }
    }
}

TEST_F(ButtonFace, TheNormalFaceShadesAllEighteenCornerPixelsOnBothSides)
{
    const QImage f = button->face();
    const struct {
        int x, y, l;
    } corners[] = {{1, 0, 2},  {2, 0, 3},  {0, 1, 4},  {1, 1, 5},  {2, 1, 6},  {0, 2, 7},
                   {1, 2, 8},  {2, 2, 9},  {0, 3, 10}, {1, 3, 11}, {1, 24, 12}, {2, 24, 13},
                   {0, 23, 14}, {1, 23, 15}, {2, 23, 16}, {0, 22, 17}, {1, 22, 18}, {2, 22, 19}};
    // Each entry gives a pixel and its chart index. The mirror at 99 - x must have the same
    // colour, so (1, 0) and (98, 0) are both L2.
    for (const auto &c : corners) {
        EXPECT_EQ(PixelAt(f, c.x, c.y), Chart[0].L[c.l].c()) << "L" << c.l;
        EXPECT_EQ(PixelAt(f, 99 - c.x, c.y), Chart[0].L[c.l].c()) << "L" << c.l << " mirrored";
    }
}

TEST_F(ButtonFace, PressedAndFocusedFacesAddTheirShading)
{
    button->setCaption(QString());
    bringTo(button, VistaButton::Pressed);
    QImage f = button->face();
    // The pressed shadow runs four pixels along row 2 at each end, x 3..6 and 93..96. Column 7
    // already shows the band colour.
    for (const int x : {3, 6, 93, 96})
        EXPECT_EQ(PixelAt(f, x, 2), Vb::RGB(220, 237, 246)) << x;
    EXPECT_EQ(PixelAt(f, 7, 2), Chart[2].G[0].c()) << "the shadow rows are four pixels long";
    for (const int x : {3, 6})
        EXPECT_EQ(PixelAt(f, x, 22), Vb::RGB(109, 181, 220)) << x;
    EXPECT_EQ(PixelAt(f, 93, 22), Chart[2].G[3].c()) << "no shadow at the bottom right";
    EXPECT_EQ(PixelAt(f, 2, 3), Vb::RGB(220, 237, 245));
    EXPECT_EQ(PixelAt(f, 97, 3), Vb::RGB(220, 237, 245));

    // The space is released first, so the button leaves Pressed before focus makes it Focused.
    QTest::keyRelease(button, Qt::Key_Space);
    button->setFocus();
    ASSERT_EQ(button->ButtonState(), VistaButton::Focused);
    f = button->face();
    EXPECT_EQ(PixelAt(f, 3, 2), Vb::RGB(166, 233, 251));
    EXPECT_EQ(PixelAt(f, 96, 2), Vb::RGB(166, 233, 251));
    EXPECT_EQ(PixelAt(f, 50, 22), Vb::RGB(132, 213, 239));
    for (const int x : {2, 97}) {
        EXPECT_EQ(PixelAt(f, x, 3), Vb::RGB(165, 232, 251)) << x;
        EXPECT_EQ(PixelAt(f, x, 10), Vb::RGB(161, 230, 249)) << x;
        EXPECT_EQ(PixelAt(f, x, 11), Vb::RGB(146, 222, 245)) << x;
        EXPECT_EQ(PixelAt(f, x, 21), Vb::RGB(133, 213, 240)) << x;
    }
}

TEST_F(ButtonFace, TheLowerBandStartsAtTheHeightOverTwoPointTwo)
{
    const struct {
        int h, s;
    } cases[] = {{25, 11}, {28, 13}, {33, 15}, {40, 18}};
    button->setCaption(QString());
    for (const auto &c : cases) {
        button->resize(80, c.h);
        const QImage f = button->face();
        EXPECT_EQ(PixelAt(f, 40, 2), Chart[0].G[0].c()) << c.h;
        EXPECT_EQ(PixelAt(f, 40, c.s - 1), Chart[0].G[1].c()) << c.h;
        EXPECT_EQ(PixelAt(f, 40, c.s), Chart[0].G[2].c()) << c.h;
        EXPECT_EQ(PixelAt(f, 40, c.h - 3), Chart[0].G[3].c()) << c.h;
    }
}

TEST_F(ButtonFace, WithoutBackgroundOnlyHotAndPressedGetAFace)
{
    const struct {
        int state;
        bool face;
    } cases[] = {{VistaButton::Normal, false}, {VistaButton::Hot, true}, {VistaButton::Pressed, true},
                 {VistaButton::Focused, false}, {VistaButton::Disabled, false}};
    for (const auto &c : cases) {
        fresh();
        button->setCaption(QString());
        button->setBackColor(Vb::RGB(1, 2, 3));
        button->setNoBackground(true);
        bringTo(button, c.state);
        const QImage f = button->face();
        if (c.face)
            EXPECT_EQ(PixelAt(f, 50, 0), Chart[c.state].L[0].c()) << c.state;
        else
            EXPECT_EQ(TestSupport::CountColour(f, Vb::RGB(1, 2, 3)), 100 * 25) << c.state;
    }
}

TEST_F(ButtonFace, TheCaptionIsCentredInTheButton)
{
    VistaButton::Properties p;
    p.Caption = QStringLiteral("Ok");
    VistaButton *b = bare(p, {100, 25});
    const QFontMetrics fm(CaptionFont());
    const int h = fm.height();
    Expected want({100, 25}, White);
    // The caption's box runs from x 3 to 97 and is centred vertically on the line height.
    want.text({p.Caption}, 3, Vb::CLng((25 - h) / 2.0), 97, Vb::CLng((25 + h) / 2.0), true, 0);
    EXPECT_EQ(Diff(b->face(), want.img), "");
    // This guards against a match of two blank faces: the ink must actually be there, in ForeColor
    // 0.
    EXPECT_GT(TestSupport::CountColour(b->face(), 0), 10) << "drawn in ForeColor without smoothing";
}

TEST_F(ButtonFace, ALongCaptionWrapsAtBlanksAndEachLineIsCentred)
{
    VistaButton::Properties p;
    p.Caption = QStringLiteral("Alles wissen");
    p.ForeColor = Vb::RGB(200, 0, 0);
    VistaButton *b = bare(p, {60, 40});
    const QFontMetrics fm(CaptionFont());
    // This is a precondition on the installed font: the caption must be too wide for one line.
    ASSERT_GT(fm.horizontalAdvance(p.Caption), 60) << "the caption must need two lines";
    const int h = 2 * fm.height();
    Expected want({60, 40}, White);
    want.text({QStringLiteral("Alles"), QStringLiteral("wissen")}, 3, Vb::CLng((40 - h) / 2.0), 57,
              Vb::CLng((40 + h) / 2.0), true, p.ForeColor);
    EXPECT_EQ(Diff(b->face(), want.img), "");
}

TEST_F(ButtonFace, ADisabledCaptionIsGrey)
{
    VistaButton::Properties p;
    p.Caption = QStringLiteral("Ok");
    p.ForeColor = Vb::RGB(0, 0, 200);
    p.Enabled = false;
    VistaButton *b = bare(p, {100, 25});
    const int h = QFontMetrics(CaptionFont()).height();
    Expected want({100, 25}, White);
    // The ink is grey even though ForeColor is blue, because the button is disabled.
    want.text({p.Caption}, 3, Vb::CLng((25 - h) / 2.0), 97, Vb::CLng((25 + h) / 2.0), true, Vb::RGB(131, 131, 131));
    EXPECT_EQ(Diff(b->face(), want.img), "");
}

TEST_F(ButtonFace, APictureOnlyButtonCentresItsFrameAndMovesItWhenHeld)
{
    // 31 x 28 with a 20 x 20 picture: X = 5.5 rounds to 6; held with offset 1, X = 6.5 also rounds to 6.
    const QImage pic = Strip({Vb::RGB(0, 0, 200)}, 20, 20);
    VistaButton *b = bare(WithPicture(pic, 1), {31, 28});
    Expected rest({31, 28}, White);
    // The picture goes to (6, 4). For y, (28 - 20) / 2 = 4; for x, see the note above.
    rest.picture(pic, pic.rect(), {6, 4});
    EXPECT_EQ(Diff(b->face(), rest.img), "");

    // Setting the offset alone does not move the picture. The next check shows this.
    b->setPictureOffset(1);
    EXPECT_EQ(Diff(b->face(), rest.img), "") << "the offset shows only while held";
    QTest::keyPress(b, Qt::Key_Space);
    // Held without background the face is painted; compare the picture's own pixels.
    const QImage held = b->face();
    // While held, the marker is one row lower at (6, 5), and the frame's last pixel is at (6 + 19,
    // 5 + 19).
    EXPECT_EQ(PixelAt(held, 6, 5), Vb::RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(held, 25, 24), Vb::RGB(0, 0, 200));
    QTest::keyRelease(b, Qt::Key_Space);
    // After release, the marker is back at (6, 4).
    EXPECT_EQ(PixelAt(b->face(), 6, 4), Vb::RGB(255, 0, 0));
}

TEST_F(ButtonFace, TheKeyColourLeavesTheFaceVisible)
{
    const QImage pic = Strip({Vb::RGB(0, 0, 200)}, 20, 20);
    VistaButton *plain = add(QString(), 20, 60, 31, 28);
    VistaButton *withPicture = add(QString(), 20, 100, 31, 28);
    withPicture->setPictures(1);
    withPicture->setPicture(pic);
    const QImage face = plain->face();
    const QImage f = withPicture->face();
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 31; ++x) {
            // The picture covers columns 6 to 25 and rows 4 to 23, the same place as in the
            // picture-only test above.
            const bool onPicture = x >= 6 && x < 26 && y >= 4 && y < 24;
            const Vb::Color want =
                onPicture && PixelAt(pic, x - 6, y - 4) != Green ? PixelAt(pic, x - 6, y - 4) : PixelAt(face, x, y);
            ASSERT_EQ(PixelAt(f, x, y), want) << x << "," << y;
        }
    // Without the mask colour the green is copied like any other colour.
    withPicture->setUseMaskColor(false);
    // Picture pixel (10, 10) is in the green key window, so it lands at face pixel (16, 14).
    EXPECT_EQ(PixelAt(withPicture->face(), 6 + 10, 4 + 10), Green);
}

TEST_F(ButtonFace, TheFrameFollowsTheStateAndTheNumberOfPictures)
{
    const Vb::Color A = Vb::RGB(200, 0, 0), B = Vb::RGB(0, 0, 200), C = Vb::RGB(0, 150, 0);
    const struct {
        int pictures, framesInStrip;
        bool enabled, held;
        // The table shows that two or three frames pick 0 when enabled and 1 when disabled, and
        // three frames pick 2 while held. One frame or none shows the whole strip.
        int shown; // frame index, or -1 for the whole strip as one frame
    } cases[] = {
        {2, 2, true, false, 0},  {2, 2, false, false, 1}, {2, 2, true, true, 0},
        {1, 2, true, false, -1}, {1, 2, false, false, -1}, // one picture: disabled looks the same
        {3, 3, true, true, 2},   {3, 3, true, false, 0},  {3, 3, false, false, 1},
        {0, 1, true, false, -1}, {0, 1, false, false, -1}, // no count: one frame
    };
    for (const auto &c : cases) {
        const std::vector<Vb::Color> colours = {A, B, C};
        // Each case's strip holds only as many frames as the case names.
        const QImage strip = Strip(std::vector<Vb::Color>(colours.begin(), colours.begin() + c.framesInStrip), 20, 20);
        VistaButton::Properties p = WithPicture(strip, c.pictures);
        p.Enabled = c.enabled;
        VistaButton *b = bare(p, {80, 28});
        if (c.held)
            QTest::keyPress(b, Qt::Key_Space);
        const QRect src = c.shown < 0 ? strip.rect() : QRect(20 * c.shown, 0, 20, 20);
        Expected want({80, 28}, White);
        // The picture is centred across the width: a 20-pixel frame starts at 30, and a 40-pixel
        // whole strip at 20.
        want.picture(strip, src, {Vb::CLng((80 - src.width()) / 2.0), 4});
        // While held, the face is painted, so only one pixel is checked for the colour of the
        // expected frame.
        if (!c.held)
            EXPECT_EQ(Diff(b->face(), want.img), "") << c.pictures << " " << c.enabled;
        else
            EXPECT_EQ(PixelAt(b->face(), 31, 5), colours[std::size_t(c.shown)]) << c.pictures << " held";
        // Each case deletes its button so that the next one is drawn alone.
        delete b;
    }
}

TEST_F(ButtonFace, CaptionAndPictureFormOneCentredGroupFivePixelsApart)
{
    const QImage pic = Strip({Vb::RGB(0, 0, 200)}, 20, 20);
    const VistaButton::Properties p = WithPicture(pic, 1, QStringLiteral("Opslaan"));
    VistaButton *b = bare(p, {120, 28});
    const QFontMetrics fm(CaptionFont());
    const int tw = fm.horizontalAdvance(p.Caption), h = fm.height();
    Expected want({120, 28}, White);
    // Picture, a 5-pixel gap and caption are centred as one group, (120 - tw - 25) / 2 from the
    // left.
    want.picture(pic, pic.rect(), {Vb::CLng((120 - tw - 20 - 5) / 2.0), 4});
    want.text({p.Caption}, 28, Vb::CLng((28 - h) / 2.0), 117, Vb::CLng((28 + h) / 2.0), true, 0);
    EXPECT_EQ(Diff(b->face(), want.img), "");
}

TEST_F(ButtonFace, ACaptionTooWideBesideAPictureCutsThePictureOnTheLeft)
{
    // Column i of the picture has its own colour, so the cut is visible.
    QImage pic(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            pic.setPixel(x, y, Vb::ToQRgb(Vb::RGB(10 * x + 5, 0, 100)));
    const VistaButton::Properties p = WithPicture(pic, 1, QStringLiteral("Opslaan als"));
    VistaButton *b = bare(p, {70, 28});
    const QFontMetrics fm(CaptionFont());
    const int tw = fm.horizontalAdvance(p.Caption);
    ASSERT_LE(tw, 70) << "one line at the button's width";
    const double x = (70 - tw - 20 - 5) / 2.0;
    // The group would start left of the 3-pixel margin but still show part of the picture.
    ASSERT_LT(x, 3);
    ASSERT_GT(x, -17);
    // For example, x = -2 cuts 5 columns: the picture shows columns 5..19 at x 3..17, pictureEnd
    // is 18, and the caption starts at 20 + 8 - 5 = 23, five pixels later.
    const int cut = Vb::CLng(3 - x);
    const QImage f = b->face();
    // The picture starts at x 3 with the first column that was not cut off.
    EXPECT_EQ(PixelAt(f, 3, 10), PixelAt(pic, cut, 10));
    EXPECT_EQ(PixelAt(f, 2, 10), White);
    // The caption stands left-aligned 5 pixels after the picture.
    const int pictureEnd = 3 + Vb::CLng(20 - (3 - x)); // first column after the picture
    int firstInk = 70;
    for (int y = 0; y < 28; ++y)
        for (int xx = pictureEnd; xx < 70; ++xx)
            if (PixelAt(f, xx, y) == 0)
                firstInk = std::min(firstInk, xx);
    EXPECT_GE(firstInk, Vb::CLng(20 + 8 - cut));
    EXPECT_LE(firstInk, Vb::CLng(20 + 8 - cut) + 1);
    // The gap between picture and caption stays at 5 pixels after the cut.
    EXPECT_EQ(Vb::CLng(20 + 8 - cut) - pictureEnd, 5);
}

TEST_F(ButtonFace, FontsArePixelSizedFromPointsWhateverTheResolution)
{
    // Pixel sizes follow points at 96 per inch: 8.25 * 96 / 72 = 11, and 9.75 * 96 / 72 = 13.
    EXPECT_EQ(CaptionFont().pixelSize(), 11);
    EXPECT_EQ((Vb::FontSpec{QStringLiteral("Arial"), 9.75, true}.toQFont().pixelSize()), 13);
    EXPECT_EQ(button->Font(), (Vb::FontSpec{QStringLiteral("Arial"), 8.25}));
    // The same caption on images of 96 and 192 dots per inch gives the same pixels.
    Vb::Surface low(60, 20), high(60, 20);
    // 7559 dots per metre is twice the usual 96 per inch. A point-sized font would draw larger
    // here.
    high.image().setDotsPerMeterX(7559);
    high.image().setDotsPerMeterY(7559);
    for (Vb::Surface *s : {&low, &high}) {
        s->Font = {QStringLiteral("Arial"), 8.25};
        Gdi::Rect r{0, 0, 60, 20};
        Gdi::DrawText(*s, QStringLiteral("Ok Ag"), r, Gdi::DT_CENTER);
    }
    // Both surfaces give identical pixels, so the text size depends only on the font's pixel size,
    // not on the image's resolution.
    EXPECT_EQ(Diff(high.image(), low.image()), "");
    EXPECT_GT(TestSupport::CountColour(low.image(), 0), 10);
}
