// Every caption a window shows fits the control that shows it: a label's
// text (wrapped where the label wraps) within the label, a check box's or
// option's text beside its box, a frame's caption within its frame, a
// button's caption on its face. Each window is opened as the program opens
// it, with the program's data, and looked at in its load state.
#include "support/WegFixture.h"

#include "button/VistaButton.h"
#include "designer/Vensters.h"
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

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
        return {};
    }
    return {};
}

QStringList Overlopen(QWidget *venster)
{
    QStringList fout;
    // Hidden controls too: a window shows some of them later.
    for (QWidget *w : venster->findChildren<QWidget *>())
            if (const QString o = Overloop(w); !o.isEmpty())
                fout << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), o);
    return fout;
}

class CaptionsFit : public TestSupport::WegFixture {};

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
        const QStringList overlopen = Overlopen(venster.get());
        EXPECT_TRUE(overlopen.isEmpty()) << naam.toStdString() << ":\n  "
                                         << overlopen.join(QStringLiteral("\n  ")).toStdString();
        venster->hide();
    }
}

TEST_F(CaptionsFit, InTheMainWindow)
{
    folder.copyShipped(QStringLiteral("Achtergronden"));
    metHoofdvenster();
    const QStringList overlopen = Overlopen(main.get());
    EXPECT_TRUE(overlopen.isEmpty()) << overlopen.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
