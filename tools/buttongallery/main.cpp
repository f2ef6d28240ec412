// buttongallery [--save file.png]: the kinds of VistaButton the windows use,
// each in its five states side by side, to look at. The states are brought
// about with the input a user gives (a move over the button, a held Space
// key, the focus, Enabled off) and the window is photographed at once, before
// the hover watch sees that the real pointer is elsewhere; the photograph is
// what the window then shows.

#include "button/VistaButton.h"
#include "platform/Omgeving.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr QRgb Key = 0xFF00FF00; // the buttons' transparent green

// A picture drawn on the key colour, without smoothing so the key stays exact.
QImage Drawn(int w, int h, const std::function<void(QPainter &)> &draw)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Key);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return img;
}

// A pencil: the picture of a 38 x 38 bar button.
QImage Pencil()
{
    return Drawn(38, 38, [](QPainter &p) {
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(240, 190, 40));
        p.drawPolygon(QPolygon({QPoint(8, 26), QPoint(26, 8), QPoint(31, 13), QPoint(13, 31)}));
        p.setBrush(QColor(250, 220, 180));
        p.drawPolygon(QPolygon({QPoint(8, 26), QPoint(13, 31), QPoint(5, 34)}));
        p.setBrush(QColor(220, 90, 90));
        p.drawPolygon(QPolygon({QPoint(26, 8), QPoint(29, 5), QPoint(34, 10), QPoint(31, 13)}));
    });
}

// A 20 x 20 disc, enabled in colour and disabled in grey: a two-frame strip.
QImage DiscStrip()
{
    return Drawn(40, 20, [](QPainter &p) {
        p.setPen(QColor(30, 60, 120));
        p.setBrush(QColor(70, 140, 220));
        p.drawEllipse(3, 3, 13, 13);
        p.setPen(QColor(110, 110, 110));
        p.setBrush(QColor(180, 180, 180));
        p.drawEllipse(23, 3, 13, 13);
    });
}

// A small square: the picture of a drawing-tool button.
QImage Square()
{
    return Drawn(20, 20, [](QPainter &p) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(3, 4, 13, 11);
    });
}

void Send(QWidget *w, QEvent *e) { QApplication::sendEvent(w, e); }

// Brings a button into a state as a user would.
void Drive(VistaButton *b, int state)
{
    switch (state) {
    case VistaButton::Hot: {
        const QPointF at(b->width() / 2.0, b->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        Send(b, &move);
        break;
    }
    case VistaButton::Pressed: {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        Send(b, &space);
        break;
    }
    case VistaButton::Focused: {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        Send(b, &in);
        break;
    }
    case VistaButton::Disabled: b->setEnabled(false); break;
    default: break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    Omgeving::Inrichten();
    QApplication app(argc, argv);
    QString savePath;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--save"))
            savePath = QString::fromLocal8Bit(argv[i + 1]);

    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("VistaButton"));
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(190, 220, 220));
    sheet.setPalette(pal);
    sheet.setAutoFillBackground(true);

    const char *states[] = {"Normaal (0)", "Hot (1)", "Ingedrukt (2)", "Focus (3)", "Uitgeschakeld (4)"};
    const int colW = 120, left = 10;
    for (int s = 0; s < 5; ++s) {
        auto *l = new QLabel(QString::fromLatin1(states[s]), &sheet);
        l->setGeometry(left + s * colW, 6, colW - 6, 16);
    }

    // One row per kind of button: a maker and a size.
    struct Row {
        std::function<VistaButton *(QWidget *)> make;
        QSize size;
    };
    const QImage pencil = Pencil(), disc = DiscStrip(), square = Square();
    const std::vector<Row> rows = {
        {[](QWidget *p) { return VistaButton::TextButton(p, QStringLiteral("Annuleren")); }, {66, 24}},
        {[](QWidget *p) { return VistaButton::TextButton(p, QStringLiteral("Alles wissen")); }, {60, 33}},
        {[&](QWidget *p) { return VistaButton::PictureButton(p, pencil); }, {44, 44}},
        {[&](QWidget *p) { return VistaButton::PictureButton(p, square, 9.75, true); }, {31, 28}},
        {[&](QWidget *p) {
             VistaButton::Properties props;
             props.Caption = QStringLiteral("Opslaan");
             props.Picture = disc;
             props.PictureOffset = 1;
             auto *b = new VistaButton(p);
             b->ReadProperties(props);
             return b;
         },
         {100, 28}},
    };
    int y = 28;
    std::vector<std::pair<VistaButton *, int>> driven;
    for (const Row &row : rows) {
        for (int s = 0; s < 5; ++s) {
            VistaButton *b = row.make(&sheet);
            b->setGeometry(left + s * colW, y, row.size.width(), row.size.height());
            driven.push_back({b, s});
        }
        y += row.size.height() + 10;
    }
    sheet.resize(left + 5 * colW, y);
    sheet.show();
    for (auto [b, s] : driven)
        Drive(b, s);
    const QPixmap shot = sheet.grab();
    if (!savePath.isEmpty() && !shot.save(savePath)) {
        std::fprintf(stderr, "buttongallery: cannot write %s\n", qPrintable(savePath));
        return 1;
    }

    // Show the photograph: the live buttons would fall back as soon as the
    // hover watch finds the pointer elsewhere.
    QLabel shown;
    shown.setWindowTitle(QStringLiteral("VistaButton: vijf toestanden"));
    shown.setPixmap(shot);
    shown.resize(shot.size());
    sheet.hide();
    shown.move(0, 0);
    shown.show();
    return app.exec();
}
