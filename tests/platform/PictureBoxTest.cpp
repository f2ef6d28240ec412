// The picture box widget: what a user sees of it and the mouse events it raises.
#include "support/TestSupport.h"

#include "platform/PictureBox.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::PixelAt;

namespace {

// Fills a w x h picture from a linear congruential sequence started at seed, so each seed gives
// the same picture on every run; each pixel takes bits 8..31 of the next value as its RGB, with
// alpha forced to 0xFF.
QImage Noise(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            img.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    return img;
}

// Renders the widget as the screen would show it and converts the result to RGB32, the format
// Noise makes, so the two can be compared with QImage equality.
QImage Grab(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// One raised event in a form that lets whole sequences be compared with ==; Click records carry
// zeros because that signal has no arguments.
struct MouseRecord {
    QString kind;
    int button, shift;
    double x, y;
    bool operator==(const MouseRecord &) const = default;
};

// Lets gtest print records when an EXPECT_EQ on records or record vectors fails.
std::ostream &operator<<(std::ostream &os, const MouseRecord &r)
{
    return os << r.kind.toStdString() << "(" << r.button << "," << r.shift << "," << r.x << "," << r.y << ")";
}

class PictureBoxMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picture is 40 x 30, which sets the area that later presses and releases, such as the
        // one at x 100, fall inside or outside of.
        box.setPicture(Noise(40, 30, 1));
        // Every handler appends to the one vector, so the tests can compare the order of signals
        // across all four kinds.
        QObject::connect(&box, &PictureBox::MouseDown, [this](int b, int s, double x, double y) {
            events.push_back({QStringLiteral("Down"), b, s, x, y});
        });
        QObject::connect(&box, &PictureBox::MouseMove, [this](int b, int s, double x, double y) {
            events.push_back({QStringLiteral("Move"), b, s, x, y});
        });
        QObject::connect(&box, &PictureBox::MouseUp, [this](int b, int s, double x, double y) {
            events.push_back({QStringLiteral("Up"), b, s, x, y});
        });
        QObject::connect(&box, &PictureBox::Click, [this] { events.push_back({QStringLiteral("Click"), 0, 0, 0, 0}); });
        box.show();
    }
    // One mouse event as the window system delivers it: the button that
    // changed and the buttons held after the change.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event goes straight to the widget and is handled before sendEvent returns, so events
        // holds its records as soon as send comes back; no real cursor or window system takes
        // part.
        QMouseEvent e(type, QPointF(at), box.mapToGlobal(QPointF(at)), button, held, mods);
        QCoreApplication::sendEvent(&box, &e);
    }
    PictureBox box;
    std::vector<MouseRecord> events;
};

} // namespace

TEST(PictureBox, ShowsOneImagePixelPerScreenPixel)
{
    PictureBox box;
    const QImage picture = Noise(37, 23, 5);
    box.setPicture(picture);
    box.show();
    // The box takes the size of its picture: 37 x 23 pixels give a 37 x 23 widget.
    EXPECT_EQ(box.size(), QSize(37, 23));
    EXPECT_EQ(Grab(box), picture);

    // With a frame the picture area moves in by one pixel on every side.
    box.setBorderStyle(1);
    // The picture is set again after the border change; the widget then grows by the frame on both
    // sides, 37 + 2 = 39 and 23 + 2 = 25.
    box.setPicture(picture);
    EXPECT_EQ(box.size(), QSize(39, 25));
    const QImage framed = Grab(box);
    EXPECT_EQ(framed.copy(1, 1, 37, 23), picture);
    // Opposite corners of the frame, (0,0) and (38,24), must hold colour value 0 rather than
    // picture pixels.
    EXPECT_EQ(PixelAt(framed, 0, 0), 0);
    EXPECT_EQ(PixelAt(framed, 38, 24), 0);
}

// The same on a screen the desktop scales to 200 %: this test program runs
// itself again on such a screen and checks the picture there.
TEST(PictureBox, ShowsOneImagePixelPerScreenPixelOnAScaledScreen)
{
    // In the child run the variable is set and only the screen's DPI is checked here; the picture
    // checks come from the other tests its filter selects.
    if (qEnvironmentVariableIsSet("CARD_SCALED_SCREEN")) {
        // The child: the screen really is a scaled one.
        EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 192);
        return;
    }
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The offscreen platform reads this screen description; a logical DPI of 192 over a base of 96
    // is the 200 % scale.
    config.write(R"({"screens": [{"name": "scaled", "x": 0, "y": 0, "width": 1600, "height": 1200,
                   "logicalDpi": 192, "logicalBaseDpi": 96}]})");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert(QStringLiteral("CARD_SCALED_SCREEN"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Stdout and stderr are merged so the whole child output is shown with a failing check.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter picks ShowsOneImagePixelPerScreenPixel, this test (whose child branch runs) and
    // DrawingOnTheSurfaceShowsAtOnce: three tests, the count the PASSED line below must show.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PictureBox.ShowsOneImagePixelPerScreenPixel*:PictureBox.Drawing*")});
    // Sixty seconds, in milliseconds; a child still running after that fails the test.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << out.toStdString();
}

TEST(PictureBox, DrawingOnTheSurfaceShowsAtOnce)
{
    PictureBox box;
    box.setOuterSize(20, 10);
    box.show();
    box.surface().Line(2, 3, 8, 3, 0x0000FF);
    // Lets the box handle the repaint the drawing asked for before the grab.
    QCoreApplication::processEvents();
    EXPECT_EQ(Grab(box), box.surface().image());
    // Pixel 7 lies between the line's end points on row 3, whichever way the end at x 8 is
    // treated.
    EXPECT_EQ(PixelAt(Grab(box), 7, 3), 0x0000FF);
}

TEST(PictureBox, WindowlessChildrenAreDrawnOverTheImageNeverIntoIt)
{
    PictureBox box;
    const QImage picture = Noise(20, 15, 9);
    box.setPicture(picture);
    Shape *band = box.addShape();
    band->borderStyle = Shape::Solid;
    band->borderColor = 0x0000FF;
    // Arguments are left, top, width and height; with a solid border only the outline of that
    // rectangle is expected, as onBand below spells out.
    band->Move(2, 3, 6, 4); // covers columns 2..7 and rows 3..6
    band->setVisible(true);
    LineShape *guide = box.addLine();
    guide->borderColor = 0x00FF00;
    guide->setPoints(0, 12, 19, 12);
    guide->setVisible(true);
    box.show();

    const QImage seen = Grab(box);
    EXPECT_EQ(box.surface().image(), picture); // the image itself is untouched
    EXPECT_EQ(seen, box.composed());
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool onBand = (x >= 2 && x <= 7 && (y == 3 || y == 6)) || (y >= 3 && y <= 6 && (x == 2 || x == 7));
            // Only columns 1..18 of row 12 are checked; the end points at x 0 and 19 get no check,
            // since the last branch has no else.
            const bool onGuide = y == 12 && x >= 1 && x <= 18;
            if (onBand) {
                EXPECT_EQ(PixelAt(seen, x, y), 0x0000FF) << x << "," << y;
            } else if (y != 12) {
                // PixelAt gives colours in the Vb form, so picture pixels are converted with
                // Vb::FromQRgb before comparing.
                EXPECT_EQ(PixelAt(seen, x, y), Vb::FromQRgb(picture.pixel(x, y))) << x << "," << y;
            } else if (onGuide) {
                EXPECT_EQ(PixelAt(seen, x, y), 0x00FF00) << x << "," << y;
            }
        }

    // Hidden again, the picture shows as it was.
    band->setVisible(false);
    guide->setVisible(false);
    // Hiding the shapes must bring back the plain picture without any redraw of the image.
    EXPECT_EQ(Grab(box), picture);
}

TEST(PictureBox, ShapesInTwipsAreConvertedAtOnePlace)
{
    PictureBox box;
    box.setOuterSize(12, 8);
    box.surface().ScaleMode = Vb::vbTwips;
    Shape *band = box.addShape();
    band->borderStyle = Shape::Solid;
    band->borderColor = 0;
    // At 15 twips per pixel, 15/15 = 1, 30/15 = 2, 60/15 = 4 and 45/15 = 3: an outline over
    // columns 1..4 and rows 2..4, matching the '#' rows below.
    band->Move(15, 30, 60, 45); // 1, 2, 4 x 3 pixels
    band->setVisible(true);
    const QImage seen = box.composed();
    EXPECT_EQ(TestSupport::ToRows(seen, {{'.', 0xFFFFFF}, {'#', 0}}),
              (std::vector<std::string>{"............", "............", ".####.......", ".#..#.......",
                                        ".####.......", "............", "............", "............"}));
}

TEST_F(PictureBoxMouse, ReportsThePlatformsButtonValues)
{
    // Each send gives the changed button and the buttons held after it, so a release has held =
    // NoButton.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 3});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {6, 4}, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {7, 4}, Qt::ControlModifier);
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {1, 2}, Qt::AltModifier);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {1, 2});
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {3, 3});
    // Left is 1 and right 2; Shift is 1, Control 2 and Alt 4; a Click follows each Up inside the
    // box, and a move with nothing held reports button 0.
    const std::vector<MouseRecord> want = {
        {"Down", 1, 0, 5, 3}, {"Move", 1, 1, 6, 4}, {"Up", 1, 2, 7, 4}, {"Click", 0, 0, 0, 0},
        {"Down", 2, 4, 1, 2}, {"Up", 2, 0, 1, 2},   {"Click", 0, 0, 0, 0}, {"Move", 0, 0, 3, 3},
    };
    EXPECT_EQ(events, want);
}

TEST_F(PictureBoxMouse, APressWhileAnotherButtonIsHeldIsNeitherLeftNorRight)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    // The right press arrives while left is still held; its record is the second of the three.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {6, 5});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, {7, 5});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].button, 1);
    EXPECT_NE(events[1].button, 1);
    EXPECT_NE(events[1].button, 2);
    // Left 1 plus right 2 gives 3.
    EXPECT_EQ(events[2].button, 3); // a move reports every button held
}

TEST_F(PictureBoxMouse, ReportsTwipsWhenTheSurfaceIsInTwips)
{
    box.surface().ScaleMode = Vb::vbTwips;
    // At 15 twips per pixel, (5,3) becomes (75,45) and (6,3) becomes (90,45).
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 3});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {6, 3});
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], (MouseRecord{"Down", 1, 0, 75, 45}));
    EXPECT_EQ(events[1], (MouseRecord{"Up", 1, 0, 90, 45}));

    // The frame is not part of the picture area.
    events.clear();
    box.setBorderStyle(1);
    // With the one-pixel frame, point (6,4) is (5,3) in the picture area, so again (75,45); the
    // size check shows only Down was raised.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {6, 4});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (MouseRecord{"Down", 1, 0, 75, 45}));
}

TEST_F(PictureBoxMouse, AUserClickRaisesDownUpAndClick)
{
    // QTest sends a press and a release at the same point, both inside the 40 x 30 box.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (MouseRecord{"Down", 1, 0, 10, 12}));
    EXPECT_EQ(events[1], (MouseRecord{"Up", 1, 0, 10, 12}));
    EXPECT_EQ(events[2].kind, QStringLiteral("Click"));
}

TEST_F(PictureBoxMouse, AReleaseOutsideTheBoxIsNoClick)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    // x 100 lies past the 40-pixel-wide box: Up is still raised with that position, but no Click
    // follows, so there are only two records.
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {100, 5});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], (MouseRecord{"Up", 1, 0, 100, 5}));
}
