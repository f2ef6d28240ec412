#include "Controls.h"

#include "Form.h"
#include "PictureBox.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

VbLabel::VbLabel(QWidget *parent, const QString &caption) : QLabel(caption, parent)
{
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFontSpec(font_);
    setTransparentBack();
    setForeColor(0);
}

namespace {
// One line laid out in `font`, with `extra` pixels after each digit that
// another digit follows.
void CijfersUitgelegd(QTextLayout &layout, const QFont &font, int extra)
{
    const QString regel = layout.text();
    QList<QTextLayout::FormatRange> ruimte;
    for (int i = 0; i + 1 < regel.size(); ++i)
        if (regel[i].isDigit() && regel[i + 1].isDigit()) {
            QTextLayout::FormatRange r;
            r.start = i;
            r.length = 1;
            r.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            r.format.setFontLetterSpacing(extra);
            ruimte << r;
        }
    layout.setFont(font);
    layout.setFormats(ruimte);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// How many digits another digit follows in `tekst`.
int Cijferparen(const QString &tekst)
{
    int paren = 0;
    for (int i = 0; i + 1 < tekst.size(); ++i)
        if (tekst[i].isDigit() && tekst[i + 1].isDigit())
            ++paren;
    return paren;
}
} // namespace

bool VbLabel::spreidtCijfers() const { return cijferafstand_ > 0 && !wordWrap() && Cijferparen(text()) > 0; }

int VbLabel::regelBreedte(const QString &regel) const
{
    // The text's own advance, and the room after each digit that another
    // digit follows: the width the layout of paintEvent gives the line, without
    // the cost of that layout at every change of the caption.
    const int breedte = QFontMetrics(font()).horizontalAdvance(regel);
    return spreidtCijfers() ? breedte + cijferafstand_ * Cijferparen(regel) : breedte;
}

void VbLabel::fit()
{
    if (!autoSize_)
        return;
    // As wide as the widest line's text (its advance; a glyph that overhangs
    // its advance does not widen the label), as high as the lines.
    int breedste = 0;
    for (const QString &regel : text().split(QLatin1Char('\n')))
        breedste = std::max(breedste, regelBreedte(regel));
    const int rand = 2 * (frameWidth() + margin());
    resize(QSize(breedste + rand, sizeHint().height()).expandedTo(QSize(1, 1)));
}

void VbLabel::zetCijferafstand(int pixels)
{
    cijferafstand_ = std::max(0, pixels);
    fit();
    update();
}

void VbLabel::setCijferafstand(int pixels)
{
    cijfersMeten_ = false;
    zetCijferafstand(pixels);
}

void VbLabel::MeetCijferafstand()
{
    cijfersMeten_ = true;
    zetCijferafstand(Cijferruimte(font()));
}

void VbLabel::paintEvent(QPaintEvent *e)
{
    if (!spreidtCijfers()) {
        QLabel::paintEvent(e);
        return;
    }
    // The label's own drawing, line by line, with the room between digits.
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    const QRect vak = contentsRect();
    const int regelHoogte = QFontMetrics(font()).lineSpacing();
    int y = vak.top();
    for (const QString &regel : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(regel);
        CijfersUitgelegd(layout, font(), cijferafstand_);
        const int breedte = int(std::ceil(layout.lineAt(0).naturalTextWidth()));
        int x = vak.left();
        if (alignment() & Qt::AlignRight)
            x = vak.right() + 1 - breedte;
        else if (alignment() & Qt::AlignHCenter)
            x = vak.left() + (vak.width() - breedte) / 2;
        layout.draw(&p, QPointF(x, y));
        y += regelHoogte;
    }
}

void VbLabel::setCaption(const QString &c)
{
    QString t = c;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(t);
    fit();
}

void VbLabel::setBackColor(Vb::Color c)
{
    back_ = c;
    Layout::SetBackColor(this, c);
}

void VbLabel::setTransparentBack() { setAutoFillBackground(false); }

void VbLabel::setForeColor(Vb::Color c)
{
    fore_ = c;
    Layout::SetForeColor(this, c);
}

void VbLabel::setFontSpec(const Vb::FontSpec &f)
{
    font_ = f;
    setFont(f.toQFont());
    fit();
}

void VbLabel::setVbAlignment(int a)
{
    align_ = a;
    Qt::Alignment h = a == 1 ? Qt::AlignRight : (a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    setAlignment(h | Qt::AlignTop);
}

void VbLabel::setAutoSizeCaption(bool on)
{
    autoSize_ = on;
    fit();
}

void VbLabel::setBorderSingle(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    fit();
}

void VbLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() != QEvent::FontChange)
        return;
    if (cijfersMeten_)
        zetCijferafstand(Cijferruimte(font()));
    else
        fit();
}

void VbLabel::mousePressEvent(QMouseEvent *e)
{
    pressed_ = true;
    emit MouseDown(VbButton(e->button()), VbShift(e->modifiers()), e->position().x() * Vb::TwipsPerPixel,
                   e->position().y() * Vb::TwipsPerPixel);
}

void VbLabel::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove(VbButton(e->buttons()), VbShift(e->modifiers()), e->position().x() * Vb::TwipsPerPixel,
                   e->position().y() * Vb::TwipsPerPixel);
}

void VbLabel::mouseReleaseEvent(QMouseEvent *e)
{
    emit MouseUp(VbButton(e->button()), VbShift(e->modifiers()), e->position().x() * Vb::TwipsPerPixel,
                 e->position().y() * Vb::TwipsPerPixel);
    if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
    pressed_ = false;
}

// Measured on the digits as they are drawn, once a font; above the small
// sizes a pixel decides nothing, and such a font needs none.
int Cijferruimte(const QFont &font)
{
    QFont kaal = font;
    kaal.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    if (kaal.pixelSize() <= 0 || kaal.pixelSize() > 48)
        return 0;
    static QHash<QString, int> gemeten;
    auto bekend = gemeten.constFind(kaal.key());
    if (bekend == gemeten.constEnd()) {
        // Each digit alone, its pen at `pen`: how far its ink reaches past its
        // advance on the right, and how far it stays from its pen on the left.
        const QFontMetrics fm(kaal);
        const int pen = fm.height();
        QImage beeld(3 * pen + fm.maxWidth(), 3 * pen, QImage::Format_RGB32);
        int uitsteek = INT_MIN, inspring = INT_MAX;
        for (char cijfer = '0'; cijfer <= '9'; ++cijfer) {
            const QString tekst(QChar::fromLatin1(cijfer));
            beeld.fill(Qt::white);
            {
                QPainter p(&beeld);
                p.setFont(kaal);
                p.setPen(Qt::black);
                p.drawText(pen, pen + fm.ascent(), tekst);
            }
            int links = beeld.width(), rechts = -1;
            for (int y = 0; y < beeld.height(); ++y) {
                const auto *rij = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
                for (int x = 0; x < beeld.width(); ++x)
                    if (rij[x] != 0xFFFFFFFF) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            }
            if (rechts < 0)
                continue;
            uitsteek = std::max(uitsteek, rechts + 1 - pen - fm.horizontalAdvance(tekst));
            inspring = std::min(inspring, links - pen);
        }
        // A blank column between the last ink of one digit and the first of the next.
        bekend = gemeten.insert(kaal.key(), uitsteek == INT_MIN ? 0 : std::max(0, uitsteek - inspring + 1));
    }
    return *bekend;
}

FrameBox::FrameBox(QWidget *parent, const QString &caption) : QFrame(parent), caption_(caption)
{
    setBackColor(back_);
}

void FrameBox::setBackColor(Vb::Color c)
{
    back_ = c;
    Layout::SetBackColor(this, c);
}

void FrameBox::paintEvent(QPaintEvent *)
{
    // An etched border, its top line through the middle of the caption.
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    const QColor dark(Vb::ToQRgb(back_));
    const QColor shadow = dark.darker(160), light = dark.lighter(150);
    p.setPen(shadow);
    p.drawRect(0, top, width() - 2, height() - top - 2);
    p.setPen(light);
    p.drawRect(1, top + 1, width() - 2, height() - top - 2);
    if (!caption_.isEmpty()) {
        const int w = fm.horizontalAdvance(caption_) + 4;
        p.fillRect(6, 0, w, fm.height(), dark);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(8, fm.ascent(), caption_);
    }
}

VbScrollBar::VbScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setTracking(true);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { pressValue_ = value(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
        if (isSliderDown())
            emit Scroll(v);
        else
            emit Change(v);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (value() != pressValue_)
            emit Change(value());
    });
}
