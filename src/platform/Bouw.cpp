/*
 * Builds the controls of a form. Each function creates one widget as a child of `parent`, sets its
 * colours, font or behaviour, and places it with Layout::Place at the given left and top (and
 * width and height where given), then returns it for further setup. Several build on each other:
 * the coloured Tekstvak on the plain one, Staal on Vlak, and both scrollbars on schuif.
 * KleurSchuiven ties three scrollbars to one colour: Kleur reads it from them, Toon shows it on a
 * swatch and one bar's value in its label, and Koppel calls a handler with the bar's index
 * whenever one moves.
 */
#include "Bouw.h"

#include "Controls.h"
#include "Form.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace Bouw {

// A VbLabel measures its own spacing. Any other control gets absolute letter spacing of
// Cijferruimte for the font it has now, so its font must be set before this call.
void Cijferafstand(QWidget *control)
{
    // A label spaces its digits only; a box or a list that holds a number
    // spaces every character.
    if (auto *label = qobject_cast<VbLabel *>(control)) {
        label->MeetCijferafstand();
        return;
    }
    QFont f = control->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, Cijferruimte(f));
    control->setFont(f);
}

VbLabel *Bijschrift(QWidget *parent, const QString &caption, double left, double top, Vb::Color fore,
                    const Vb::FontSpec &font)
{
    auto *l = new VbLabel(parent, QString());
    l->setAutoSizeCaption(true);
    l->setFontSpec(font);
    // This comes after setFontSpec because the spacing is measured from the font the label holds
    // at the moment of the call.
    Cijferafstand(l); // a caption that shows a number keeps its digits apart
    l->setForeColor(fore);
    l->setCaption(caption);
    Layout::Place(l, left, top);
    return l;
}

VbLabel *Uitleg(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                Vb::Color fore)
{
    auto *l = new VbLabel(parent);
    l->setWordWrap(true);
    l->setForeColor(fore);
    l->setCaption(caption);
    Layout::Place(l, left, top, width, height);
    return l;
}

QLineEdit *Tekstvak(QWidget *parent, const QString &tekst, double left, double top, double width, double height)
{
    auto *t = new QLineEdit(tekst, parent);
    Layout::Place(t, left, top, width, height);
    return t;
}

QLineEdit *Tekstvak(QWidget *parent, const QString &tekst, Vb::Color back, Vb::Color fore, double left, double top,
                    double width, double height)
{
    QLineEdit *t = Tekstvak(parent, tekst, left, top, width, height);
    Layout::SetBackColor(t, back);
    Layout::SetForeColor(t, fore);
    return t;
}

QPlainTextEdit *Tekstvlak(QWidget *parent, bool omslaan)
{
    auto *t = new QPlainTextEdit(parent);
    t->setLineWrapMode(omslaan ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    t->setTabChangesFocus(true);
    return t;
}

QComboBox *Lijst(QWidget *parent, Vb::Color back, Vb::Color fore, bool typen, double left, double top, double width,
                 double height)
{
    auto *c = new QComboBox(parent);
    c->setEditable(typen);
    if (typen) {
        // For a list the user can type in, typed text is never added as a new item and no
        // completion list appears.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    Layout::SetBackColor(c, back);
    Layout::SetForeColor(c, fore);
    // The open list shows the same colours as the closed one.
    Layout::SetBackColor(c->view(), back);
    Layout::SetForeColor(c->view(), fore);
    Layout::Place(c, left, top, width, height);
    return c;
}

VbLabel *Vlak(QWidget *parent, Vb::Color back, double left, double top, double width, double height)
{
    auto *l = new VbLabel(parent);
    l->setBackColor(back);
    Layout::Place(l, left, top, width, height);
    return l;
}

VbLabel *Staal(QWidget *parent, Vb::Color back, double left, double top, double width, double height)
{
    VbLabel *l = Vlak(parent, back, left, top, width, height);
    l->setBorderSingle(true);
    return l;
}

FrameBox *Kader(QWidget *parent, Vb::Color back, double left, double top, double width, double height,
                const QString &caption)
{
    auto *f = new FrameBox(parent, caption);
    f->setBackColor(back);
    Layout::Place(f, left, top, width, height);
    return f;
}

QCheckBox *Vinkje(QWidget *parent, const QString &caption, Vb::Color back, double left, double top, double width,
                  double height, const Vb::FontSpec &font)
{
    auto *c = new QCheckBox(caption, parent);
    c->setFont(font.toQFont());
    Layout::SetBackColor(c, back);
    Layout::Place(c, left, top, width, height);
    return c;
}

static VbScrollBar *schuif(Qt::Orientation richting, QWidget *parent, int min, int max, int value, double left,
                           double top, double width, double height)
{
    auto *s = new VbScrollBar(richting, parent);
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    // A page is a tenth of the range, at least 1. For 0 to 255 it is 25; for 0 to 5 the integer
    // division gives 0 and the step becomes 1.
    s->setPageStep(std::max(1, (max - min) / 10));
    Layout::Place(s, left, top, width, height);
    return s;
}

VbScrollBar *Schuif(QWidget *parent, int min, int max, int value, double left, double top, double width,
                    double height)
{
    return schuif(Qt::Horizontal, parent, min, max, value, left, top, width, height);
}

VbScrollBar *VerticaleSchuif(QWidget *parent, int min, int max, int value, double left, double top, double width,
                             double height)
{
    return schuif(Qt::Vertical, parent, min, max, value, left, top, width, height);
}

// The three bars give red, green and blue in that order, so Schuif must hold three valid bars.
Vb::Color KleurSchuiven::Kleur() const
{
    return Vb::RGB(Schuif[0]->value(), Schuif[1]->value(), Schuif[2]->value());
}

void KleurSchuiven::Toon(int index) const
{
    if (Staal)
        Staal->setBackColor(Kleur());
    // An index outside 0 to 2, such as -1, refreshes only the swatch. A missing swatch or value
    // label is skipped.
    if (index >= 0 && index < 3 && Waarde[std::size_t(index)])
        Waarde[std::size_t(index)]->setCaption(QString::number(Schuif[std::size_t(index)]->value()));
}

// Both signals run the handler, so it runs while the bar is being dragged and also when its value
// changes by other means.
void Volg(VbScrollBar *schuif, QObject *context, const std::function<void()> &handler)
{
    QObject::connect(schuif, &VbScrollBar::Scroll, context, handler);
    QObject::connect(schuif, &VbScrollBar::Change, context, handler);
}

void KleurSchuiven::Koppel(QObject *context, const std::function<void(int)> &handler) const
{
    // Each connection captures its own copy of i, so the handler learns which of the three bars
    // moved.
    for (int i = 0; i < 3; ++i)
        Volg(Schuif[std::size_t(i)], context, [handler, i] { handler(i); });
}

} // namespace Bouw
