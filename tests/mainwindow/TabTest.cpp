// Every window can be left and used by keyboard: Tab moves the focus on from
// each multi-line text box a window shows, and Shift+Tab back into it, and
// neither types anything into the text.
#include "support/EchteBerichten.h"
#include "support/WegFixture.h"

#include "designer/Vensters.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TabUitTekstvak : public TestSupport::WegFixture {};

// The text of a multi-line text box of either kind.
QString Tekst(const QWidget *vak)
{
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(vak))
        return p->toPlainText();
    return qobject_cast<const QTextEdit *>(vak)->toPlainText();
}

// The multi-line text boxes that the window shows.
QList<QWidget *> Tekstvakken(QWidget *venster)
{
    QList<QWidget *> vakken;
    for (QWidget *w : venster->findChildren<QWidget *>())
        if ((qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)) && w->isVisibleTo(venster))
            vakken << w;
    return vakken;
}

// Tab from each of the window's boxes goes to another control of the window,
// Shift+Tab comes back; the text stays as it was. False for a window that
// shows none.
bool TabVanElkVak(QWidget *venster, const QString &naam)
{
    const QList<QWidget *> vakken = Tekstvakken(venster);
    if (vakken.isEmpty())
        return false;
    EXPECT_TRUE(TestSupport::Activeer(venster)) << naam.toStdString();
    for (int i = 0; i < vakken.size(); ++i) {
        QWidget *vak = vakken[i];
        const std::string waar = naam.toStdString() + ", text box " + std::to_string(i);
        vak->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), vak) << waar;
        const std::string voor = Tekst(vak).toStdString();
        TestSupport::Toets(venster, Qt::Key_Tab);
        QWidget *verder = QApplication::focusWidget();
        EXPECT_NE(verder, vak) << waar;
        EXPECT_TRUE(verder && verder->window() == venster) << waar;
        EXPECT_EQ(Tekst(vak).toStdString(), voor) << waar;
        TestSupport::Toets(venster, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), vak) << waar;
        EXPECT_EQ(Tekst(vak).toStdString(), voor) << waar;
    }
    return true;
}

TEST_F(TabUitTekstvak, MovesOnFromEveryMultiLineTextBox)
{
    folder.copyShipped(QStringLiteral("Data"));
    folder.copyShipped(QStringLiteral("Cliparts"));
    folder.copyShipped(QStringLiteral("Vectors"));
    folder.copyShipped(QStringLiteral("Achtergronden"));
    QStringList metTekstvak;
    for (const QString &naam : Vensters::Namen()) {
        std::unique_ptr<QDialog> venster(Vensters::Maak(naam));
        ASSERT_TRUE(venster) << naam.toStdString();
        venster->show();
        if (TabVanElkVak(venster.get(), naam))
            metTekstvak << naam;
        venster->hide();
    }
    // The main window's own text box is hidden: it only carries the text to print.
    metHoofdvenster();
    EXPECT_FALSE(TabVanElkVak(main.get(), QStringLiteral("Main")));
    // The windows that show one.
    EXPECT_EQ(metTekstvak, QStringList{QStringLiteral("TextForm")});
}

} // namespace
