// Every caption a window shows fits the control that shows it: a label's
// text (wrapped where the label wraps) within the label, a check box's or
// option's text beside its box, a frame's caption within its frame. What a
// caption draws lies whole within its window, cut by none of the controls
// that hold it, and no other control lies over it. Each window is opened as
// the program opens it, with the program's data, and looked at in its load
// state and after each of its options is chosen and each check box ticked,
// as these change what the captions say and which of them show.
#include "support/WegFixture.h"

#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What of `widget` does not fit, or nothing.
QString Overloop(const QWidget *widget)
{
    const QFontMetrics fm(widget->font());
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        // A label that takes the size of its caption must fit in what holds it.
        if (const auto *vb = qobject_cast<const VbLabel *>(label); vb && vb->AutoSizeCaption()) {
            const QWidget *houder = label->parentWidget();
            if (houder && !houder->rect().contains(label->geometry()))
                return QStringLiteral("label \"%1\" at %2,%3 %4 x %5 reaches out of its %6 x %7 container")
                    .arg(label->text())
                    .arg(label->x())
                    .arg(label->y())
                    .arg(label->width())
                    .arg(label->height())
                    .arg(houder->width())
                    .arg(houder->height());
            return {};
        }
        const QRect vak = label->contentsRect();
        const QSize nodig = label->wordWrap()
                                ? QSize(0, label->heightForWidth(label->width()) - (label->height() - vak.height()))
                                : label->sizeHint() - (label->size() - vak.size());
        if (nodig.width() > vak.width() || nodig.height() > vak.height())
            return QStringLiteral("label \"%1\" needs %2 x %3 in %4 x %5")
                .arg(label->text())
                .arg(nodig.width())
                .arg(nodig.height())
                .arg(vak.width())
                .arg(vak.height());
        return {};
    }
    if (const auto *knop = qobject_cast<const QAbstractButton *>(widget);
        knop && (qobject_cast<const QCheckBox *>(knop) || qobject_cast<const QRadioButton *>(knop))) {
        if (knop->text().isEmpty())
            return {};
        QStyleOptionButton optie;
        optie.initFrom(knop);
        optie.text = knop->text();
        const bool vinkje = qobject_cast<const QCheckBox *>(knop) != nullptr;
        const QRect vak = knop->style()->subElementRect(
            vinkje ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &optie, knop);
        // What shows is the ink: the last glyph's advance may reach past the box.
        const QRect inkt = fm.tightBoundingRect(knop->text());
        if (inkt.right() >= vak.width())
            return QStringLiteral("box \"%1\" needs %2 in %3").arg(knop->text()).arg(inkt.right() + 1).arg(vak.width());
        if (fm.height() > vak.height())
            return QStringLiteral("box \"%1\" needs a height of %2 in %3")
                .arg(knop->text())
                .arg(fm.height())
                .arg(vak.height());
        return {};
    }
    if (const auto *kader = qobject_cast<const FrameBox *>(widget); kader && !kader->Caption().isEmpty()) {
        // The caption stands 8 pixels in, on the frame's top line.
        const int nodig = 8 + fm.horizontalAdvance(kader->Caption());
        if (nodig > kader->width() || fm.height() > kader->height())
            return QStringLiteral("frame \"%1\" needs %2 x %3 in %4 x %5")
                .arg(kader->Caption())
                .arg(nodig)
                .arg(fm.height())
                .arg(kader->width())
                .arg(kader->height());
        return {};
    }
    return {};
}

// What `w` draws of its caption, in its own coordinates: the smallest
// rectangle around the pixels that change with the colour of its text (drawn
// by the control itself, with its alignment and wrapping, without its
// children). Empty for a control that shows no caption.
QRect Inkt(QWidget *w)
{
    // Where the text can go: a label's border is drawn in the text colour too.
    QRect vak;
    if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
        vak = label->contentsRect();
    else if (const auto *knop = qobject_cast<const QAbstractButton *>(w);
             knop && (qobject_cast<const QCheckBox *>(knop) || qobject_cast<const QRadioButton *>(knop)) &&
             !knop->text().isEmpty())
        vak = knop->rect();
    else if (const auto *kader = qobject_cast<const FrameBox *>(w); kader && !kader->Caption().isEmpty())
        vak = kader->rect();
    if (vak.isEmpty())
        return {};
    const QPalette eigen = w->palette();
    const bool eigenPalet = w->testAttribute(Qt::WA_SetPalette);
    const auto teken = [w, &eigen](Qt::GlobalColor kleur) {
        QPalette p = eigen;
        p.setColor(QPalette::WindowText, kleur);
        w->setPalette(p);
        QImage beeld(w->size(), QImage::Format_RGB32);
        beeld.fill(Qt::white);
        w->render(&beeld, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return beeld;
    };
    const QImage rood = teken(Qt::red), blauw = teken(Qt::blue);
    w->setPalette(eigenPalet ? eigen : QPalette());
    QRect inkt;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            if (rood.pixel(x, y) != blauw.pixel(x, y))
                inkt |= QRect(x, y, 1, 1);
    return inkt;
}

// The part of `r` (in the coordinates of `w`) that shows within the
// controls that hold `w`, in the coordinates of its window.
QRect InVenster(const QWidget *w, QRect r)
{
    for (; !w->isWindow(); w = w->parentWidget())
        r = r.intersected(w->rect()).translated(w->pos());
    return r.intersected(w->rect());
}

// The controls from the window down to `w`.
QList<const QWidget *> Keten(const QWidget *w)
{
    QList<const QWidget *> keten;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        keten.prepend(w);
    return keten;
}

// Whether `a` is painted over `b`: a control over what holds it, a later
// child over an earlier one (raising a control moves it to the end).
bool Boven(const QWidget *a, const QWidget *b)
{
    const QList<const QWidget *> ka = Keten(a), kb = Keten(b);
    qsizetype i = 0;
    while (i < ka.size() && i < kb.size() && ka[i] == kb[i])
        ++i;
    if (i == kb.size())
        return true; // b holds a
    if (i == ka.size())
        return false; // a holds b
    const QObjectList &kinderen = ka[i - 1]->children();
    return kinderen.indexOf(ka[i]) > kinderen.indexOf(kb[i]);
}

QString Naam(const QWidget *w)
{
    QString naam = QString::fromLatin1(w->metaObject()->className());
    if (const auto *label = qobject_cast<const QLabel *>(w))
        naam += QStringLiteral(" \"%1\"").arg(label->text());
    else if (const auto *knop = qobject_cast<const QAbstractButton *>(w))
        naam += QStringLiteral(" \"%1\"").arg(knop->text());
    else if (const auto *kader = qobject_cast<const FrameBox *>(w))
        naam += QStringLiteral(" \"%1\"").arg(kader->Caption());
    return naam;
}

// A visible control that shows a caption, with the ink of its text in the
// window's coordinates: all of it, and the part that shows within the
// controls that hold it.
struct Opschrift {
    QWidget *w;
    QRect heel;
    QRect zichtbaar;
};

QList<QWidget *> Zichtbaar(QWidget *venster)
{
    QList<QWidget *> zichtbaar;
    for (QWidget *w : venster->findChildren<QWidget *>())
        if (w->window() == venster && w->isVisibleTo(venster))
            zichtbaar << w;
    return zichtbaar;
}

QList<Opschrift> Opschriften(QWidget *venster, const QList<QWidget *> &zichtbaar)
{
    QList<Opschrift> opschriften;
    for (QWidget *w : zichtbaar) {
        const QRect inkt = Inkt(w);
        if (!inkt.isEmpty())
            opschriften.append({w, inkt.translated(w->mapTo(venster, QPoint(0, 0))), InVenster(w, inkt)});
    }
    return opschriften;
}

QString Plek(const QRect &r) { return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The visible controls that lie over part of a visible caption's text.
QStringList Bedekkingen(const QList<QWidget *> &zichtbaar, const QList<Opschrift> &opschriften)
{
    QStringList fout;
    for (const Opschrift &o : opschriften) {
        if (o.zichtbaar.isEmpty())
            continue;
        for (const QWidget *ander : zichtbaar) {
            if (ander == o.w || !Boven(ander, o.w))
                continue;
            const QRect over = InVenster(ander, ander->rect()).intersected(o.zichtbaar);
            if (!over.isEmpty())
                fout << QStringLiteral("%1 (text at %2) lies under %3 at %4")
                            .arg(Naam(o.w), Plek(o.zichtbaar), Naam(ander), Plek(over));
        }
    }
    return fout;
}

QStringList Bedekkingen(QWidget *venster)
{
    const QList<QWidget *> zichtbaar = Zichtbaar(venster);
    return Bedekkingen(zichtbaar, Opschriften(venster, zichtbaar));
}

// The visible captions whose text the window, or a control that holds them, cuts.
QStringList Afgesneden(const QList<Opschrift> &opschriften)
{
    QStringList fout;
    for (const Opschrift &o : opschriften)
        if (o.zichtbaar != o.heel)
            fout << QStringLiteral("%1 (text at %2) shows only %3 within its window")
                        .arg(Naam(o.w), Plek(o.heel), o.zichtbaar.isEmpty() ? QStringLiteral("nothing") : Plek(o.zichtbaar));
    return fout;
}

QStringList Overlopen(QWidget *venster)
{
    QStringList fout;
    // Hidden controls too: a window shows some of them later.
    for (QWidget *w : venster->findChildren<QWidget *>())
            if (const QString o = Overloop(w); !o.isEmpty())
                fout << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), o);
    const QList<QWidget *> zichtbaar = Zichtbaar(venster);
    const QList<Opschrift> opschriften = Opschriften(venster, zichtbaar);
    return fout + Afgesneden(opschriften) + Bedekkingen(zichtbaar, opschriften);
}

// Looks at the window as it is, then after each choice its user can make
// that changes what it shows: each visible option chosen in turn, each
// visible check box ticked or unticked (and set back after the look).
// `kijk` gets what was chosen.
void ElkeKeuze(QWidget *venster, const std::function<void(const QString &)> &kijk)
{
    kijk(QStringLiteral("as it opens"));
    for (QAbstractButton *knop : venster->findChildren<QAbstractButton *>()) {
        const bool optie = qobject_cast<QRadioButton *>(knop) != nullptr;
        const bool vinkje = qobject_cast<QCheckBox *>(knop) != nullptr;
        if (!(optie || vinkje) || knop->window() != venster || !knop->isVisibleTo(venster) || !knop->isEnabled())
            continue;
        knop->click();
        kijk(QStringLiteral("with \"%1\" %2")
                 .arg(knop->text(), !vinkje ? QStringLiteral("chosen")
                                            : (knop->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"))));
        if (vinkje)
            knop->click();
    }
}

// The window's captions that do not fit, as it is and after each of its choices.
QStringList OverlopenBijElkeKeuze(QWidget *venster)
{
    QStringList fout;
    ElkeKeuze(venster, [&](const QString &keuze) {
        for (const QString &o : Overlopen(venster))
            fout << keuze + QStringLiteral(": ") + o;
    });
    return fout;
}

class CaptionsFit : public TestSupport::WegFixture {};

// A control covers a caption where it lies over the caption's text and is
// painted after it; what lies beside the text, or under the label, does not.
TEST(CaptionsCovered, OnlyWhereAControlIsPaintedOverTheText)
{
    QWidget venster;
    venster.resize(300, 100);
    auto *label = new VbLabel(&venster, QStringLiteral("Tekst"));
    label->setGeometry(10, 10, 200, 20);
    auto *over = new QWidget(&venster);
    over->setAutoFillBackground(true);
    const auto bedekt = [&](QRect plek) {
        over->setGeometry(plek);
        return Bedekkingen(&venster).size();
    };
    const int tekstRechts = 10 + label->fontMetrics().tightBoundingRect(label->text()).right();
    EXPECT_EQ(bedekt({tekstRechts - 2, 12, 30, 10}), 1); // over the text's last letter
    EXPECT_EQ(bedekt({tekstRechts + 3, 12, 30, 10}), 0); // beside it, on the label
    label->setVbAlignment(1);                             // the text goes to the right
    EXPECT_EQ(bedekt({tekstRechts - 2, 12, 30, 10}), 0);
    EXPECT_EQ(bedekt({200, 12, 30, 10}), 1);
    over->lower(); // painted before the label
    EXPECT_EQ(Bedekkingen(&venster).size(), 0);
    // A wrapped caption: its second line lies under the control.
    label->setVbAlignment(0);
    label->setWordWrap(true);
    label->resize(40, 60);
    over->raise();
    EXPECT_EQ(bedekt({10, 40, 30, 10}), 0);
    label->setCaption(QStringLiteral("Tekst en nog meer tekst"));
    EXPECT_EQ(bedekt({10, 40, 30, 10}), 1);
    // Inside a panel the label lies over the panel, and under what follows it.
    auto *paneel = new QWidget(&venster);
    paneel->setGeometry(0, 0, 300, 100);
    label->setParent(paneel);
    label->show();
    paneel->lower();
    EXPECT_EQ(bedekt({10, 40, 30, 10}), 1);
    over->lower();
    EXPECT_EQ(Bedekkingen(&venster).size(), 0);
}

// A caption is cut where its window or a panel that holds it ends before its
// text does, and where an option gives a label more text than it holds.
TEST(CaptionsCut, WhereItsWindowOrPanelEndsOrAnOptionOverfillsItsLabel)
{
    QWidget venster;
    venster.resize(200, 100);
    auto *paneel = new QWidget(&venster);
    paneel->setGeometry(0, 0, 120, 100);
    auto *label = new VbLabel(paneel, QStringLiteral("Tekst"));
    const int breedte = label->fontMetrics().horizontalAdvance(label->text());
    const struct {
        const char *waar;
        QPoint plek;
        bool afgesneden;
    } gevallen[] = {
        {"whole within the panel", {10, 10}, false},
        {"past the panel's right edge", {120 - breedte / 2, 10}, true},
        {"past the window's bottom edge", {10, 95}, true},
        {"past the window's left edge", {-3, 10}, true},
    };
    for (const auto &g : gevallen) {
        label->setGeometry(QRect(g.plek, QSize(breedte + 10, 20)));
        EXPECT_EQ(Overlopen(&venster).size(), g.afgesneden ? 1 : 0) << g.waar;
    }

    label->setGeometry(10, 10, 100, 20);
    label->setWordWrap(true);
    auto *kort = new QRadioButton(QStringLiteral("Kort"), &venster);
    auto *lang = new QRadioButton(QStringLiteral("Lang"), &venster);
    kort->setGeometry(130, 10, 60, 20);
    lang->setGeometry(130, 40, 60, 20);
    QObject::connect(lang, &QRadioButton::toggled, label, [label](bool aan) {
        label->setCaption(aan ? QStringLiteral("Een tekst die drie regels van deze breedte vraagt") : QStringLiteral("Tekst"));
    });
    venster.show();
    const QStringList fout = OverlopenBijElkeKeuze(&venster);
    ASSERT_EQ(fout.size(), 1) << fout.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fout[0].startsWith(QStringLiteral("with \"Lang\" chosen: "))) << fout[0].toStdString();
}

TEST_F(CaptionsFit, InEveryToolWindow)
{
    folder.copyShipped(QStringLiteral("Data"));
    folder.copyShipped(QStringLiteral("Cliparts"));
    folder.copyShipped(QStringLiteral("Vectors"));
    folder.copyShipped(QStringLiteral("Achtergronden"));
    for (const QString &naam : Vensters::Namen()) {
        std::unique_ptr<QDialog> venster(Vensters::Maak(naam));
        ASSERT_TRUE(venster) << naam.toStdString();
        venster->show();
        const QStringList overlopen = OverlopenBijElkeKeuze(venster.get());
        EXPECT_TRUE(overlopen.isEmpty()) << naam.toStdString() << ":\n  "
                                         << overlopen.join(QStringLiteral("\n  ")).toStdString();
        venster->hide();
    }
}

TEST_F(CaptionsFit, InTheMainWindow)
{
    folder.copyShipped(QStringLiteral("Achtergronden"));
    metHoofdvenster();
    const QStringList overlopen = OverlopenBijElkeKeuze(main.get());
    EXPECT_TRUE(overlopen.isEmpty()) << overlopen.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
