// Placeholder until the full button lands: draws a flat face with its
// caption or picture and raises Click on a left click.
#include "VistaButton.h"

#include <QMouseEvent>
#include <QPainter>

VistaButton::VistaButton(QWidget *parent) : QWidget(parent) {}
VistaButton::~VistaButton() = default;

VistaButton *VistaButton::TextButton(QWidget *parent, const QString &caption)
{
    auto *b = new VistaButton(parent);
    Properties p;
    p.Caption = caption;
    b->ReadProperties(p);
    return b;
}

VistaButton *VistaButton::PictureButton(QWidget *parent, const QImage &picture, double fontPoints, bool bold)
{
    auto *b = new VistaButton(parent);
    Properties p;
    p.Picture = picture;
    p.Pictures = 1;
    p.Font = Vb::FontSpec{QStringLiteral("Arial"), fontPoints, bold};
    b->ReadProperties(p);
    return b;
}

void VistaButton::ReadProperties(const Properties &p)
{
    caption_ = p.Caption;
    picture_ = p.Picture;
    enabled_ = p.Enabled;
    update();
}

void VistaButton::setCaption(const QString &c) { caption_ = c; update(); }
void VistaButton::setForeColor(Vb::Color c) { foreColor_ = c; }
void VistaButton::setFont(const Vb::FontSpec &f) { surface_.Font = f; }
void VistaButton::setPicture(const QImage &p) { picture_ = p; update(); }
void VistaButton::setPictures(int n) { pictures_ = n; }
void VistaButton::setUseMaskColor(bool v) { useMaskColor_ = v; }
void VistaButton::setMaskColor(Vb::Color c) { maskColor_ = c; }
void VistaButton::setEnabled(bool v) { enabled_ = v; }
void VistaButton::setNoBackground(bool v) { noBackground_ = v; }
void VistaButton::setBackColor(Vb::Color c) { surface_.BackColor = c; }
void VistaButton::setPictureOffset(int v) { pictureOffset_ = v; }

void VistaButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(230, 230, 230));
    p.setPen(QColor(112, 112, 112));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!picture_.isNull())
        p.drawImage((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void VistaButton::resizeEvent(QResizeEvent *) {}
void VistaButton::mousePressEvent(QMouseEvent *) {}
void VistaButton::mouseMoveEvent(QMouseEvent *) {}
void VistaButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (enabled_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}
void VistaButton::mouseDoubleClickEvent(QMouseEvent *) {}
void VistaButton::keyPressEvent(QKeyEvent *) {}
void VistaButton::keyReleaseEvent(QKeyEvent *) {}
void VistaButton::focusInEvent(QFocusEvent *) {}
void VistaButton::focusOutEvent(QFocusEvent *) {}
