// The windows this build has, and every way of the main window into one: a
// window that the main window asks for but that never registered itself (its
// menu item would silently do nothing) fails here, by name and by the way
// that asks for it.
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "button/VistaButton.h"
#include "designer/Main.h"
#include "designer/Vensters.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Shell.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

TEST(Vensters, TheListHoldsWhatIsRegisteredAndEachNameMakesItsWindow)
{
    const QStringList namen = Vensters::Namen();
    ASSERT_FALSE(namen.isEmpty());
    QStringList gesorteerd = namen;
    gesorteerd.sort();
    EXPECT_EQ(namen, gesorteerd);
    for (const QString &naam : namen) {
        EXPECT_TRUE(Vensters::Bestaat(naam)) << naam.toStdString();
        std::unique_ptr<QDialog> venster(Vensters::Maak(naam));
        ASSERT_TRUE(venster) << naam.toStdString();
        // The window's class carries the name it is registered under.
        EXPECT_EQ(QString::fromLatin1(venster->metaObject()->className()), naam);
    }
    // A name no window registered makes nothing; the watch sees it asked for all the same.
    QStringList gezien;
    Vensters::ZetWaarnemer([&gezien](const QString &naam) { gezien << naam; });
    EXPECT_FALSE(Vensters::Bestaat(QStringLiteral("GeenVenster")));
    EXPECT_EQ(Vensters::Maak(QStringLiteral("GeenVenster")), nullptr);
    EXPECT_EQ(gezien, QStringList{QStringLiteral("GeenVenster")});
    TestSupport::InstallStrictWindowWatch();
}

// An action by the indices of its place in a menu and its submenus.
using Pad = std::vector<int>;

QAction *OpPad(QMenu *menu, const Pad &pad)
{
    QAction *a = nullptr;
    for (int i : pad) {
        if (!menu || i >= menu->actions().size())
            return nullptr;
        a = menu->actions()[i];
        menu = a->menu();
    }
    return a;
}

// Every item of a menu that does something when chosen (its submenus' items
// included), with its path and its captions.
void Items(QMenu *menu, const Pad &pad, const QString &naam,
           const std::function<void(const Pad &, const QString &)> &doe)
{
    const QList<QAction *> acties = menu->actions();
    for (int i = 0; i < acties.size(); ++i) {
        QAction *a = acties[i];
        if (a->isSeparator())
            continue;
        Pad dieper = pad;
        dieper.push_back(i);
        const QString hier = naam + QStringLiteral(" > ") + a->text();
        if (a->menu())
            Items(a->menu(), dieper, hier, doe);
        else
            doe(dieper, hier);
    }
}

// One way into the main window: how a user takes it, and what it is called.
struct Weg {
    QString naam;
    std::function<void(Main &)> neem;
};

class ElkeWeg : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell::SetOpener([](const QString &) { return true; }); // no browser or viewer opens
        // Every question is answered as a user who goes on would: Yes, OK, and
        // no text typed.
        Dialogs::SetAnswerer([](const Dialogs::Request &r) {
            Dialogs::Answer a;
            const int knoppen = r.buttons & 7;
            a.button = r.kind == Dialogs::Request::Input                                ? Dialogs::vbCancel
                       : knoppen == Dialogs::vbYesNo || knoppen == Dialogs::vbYesNoCancel ? Dialogs::vbYes
                                                                                           : Dialogs::vbOK;
            return a;
        });
        Vensters::ZetWaarnemer([this](const QString &naam) {
            if (Vensters::Namen().contains(naam))
                Modal::QueueDriver([](QDialog *d) { d->reject(); }); // it opens, and is closed again
            else
                ontbrekend << QStringLiteral("%1 asks for \"%2\"").arg(weg, naam);
            gevraagd.insert(naam);
        });
        TestSupport::ToonHoofdvenster(main);
    }
    void TearDown() override
    {
        main.reset();
        TestSupport::InstallStrictWindowWatch();
        Shell::SetOpener(nullptr);
        TestSupport::InstallStrictAnswerer();
    }

    // The menu a bar button shows, or nullptr when it shows none.
    static QMenu *MenuVan(VistaButton *knop)
    {
        QMenu *getoond = nullptr;
        Popup::QueueChoice([&getoond](QMenu *m) {
            getoond = m;
            return static_cast<QAction *>(nullptr);
        });
        emit knop->Click();
        Popup::ClearChoices(); // a button that opens a window shows no menu
        return getoond;
    }

    // Every way in: each item of the menu bar; each button of both bars, and
    // each item of the menu a button shows; each item of the other popup
    // menus (the paste menu of the floating object, the menus of the
    // gradient and fade buttons).
    std::vector<Weg> Wegen()
    {
        std::vector<Weg> wegen;
        std::set<QMenu *> bereikt;
        const QList<QAction *> balk = main->menuBar()->actions();
        for (int i = 0; i < balk.size(); ++i) {
            QMenu *menu = balk[i]->menu();
            if (!menu)
                continue;
            bereikt.insert(menu);
            Items(menu, {}, QStringLiteral("menu ") + menu->title(), [&](const Pad &pad, const QString &naam) {
                wegen.push_back({naam, [i, pad](Main &m) {
                                     if (QAction *a = OpPad(m.menuBar()->actions()[i]->menu(), pad))
                                         a->trigger();
                                 }});
            });
        }
        const auto knoppen = [&](auto Main::*balkKnoppen, const char *balkNaam) {
            for (std::size_t k = 0; k < ((*main).*balkKnoppen).size(); ++k) {
                const QString knop = QStringLiteral("%1[%2]").arg(QString::fromLatin1(balkNaam)).arg(k);
                QMenu *menu = MenuVan(((*main).*balkKnoppen)[k]);
                if (!menu) {
                    wegen.push_back({knop, [balkKnoppen, k](Main &m) { emit (m.*balkKnoppen)[k]->Click(); }});
                    continue;
                }
                bereikt.insert(menu);
                Items(menu, {}, knop, [&](const Pad &pad, const QString &naam) {
                    wegen.push_back({naam, [balkKnoppen, k, pad](Main &m) {
                                         Popup::QueueChoice([pad](QMenu *getoond) { return OpPad(getoond, pad); });
                                         emit (m.*balkKnoppen)[k]->Click();
                                     }});
                });
            }
        };
        knoppen(&Main::Knop, "Knop");
        knoppen(&Main::Menuknop, "Menuknop");
        const QList<QMenu *> menus = main->findChildren<QMenu *>();
        for (int j = 0; j < menus.size(); ++j) {
            // Submenus belong to their menu, the bar's menus to the bar.
            if (bereikt.count(menus[j]) || menus[j]->parentWidget() != main.get())
                continue;
            const QString menuNaam = QStringLiteral("popup menu \"%1 ...\"").arg(menus[j]->actions().value(0)->text());
            Items(menus[j], {}, menuNaam, [&](const Pad &pad, const QString &naam) {
                wegen.push_back({naam, [j, pad](Main &m) {
                                     if (QAction *a = OpPad(m.findChildren<QMenu *>()[j], pad))
                                         a->trigger();
                                 }});
            });
        }
        return wegen;
    }

    TestSupport::TempProgramFolder folder;
    std::unique_ptr<Main> main;
    QString weg;               // the way being taken
    QStringList ontbrekend;    // the windows asked for that this build lacks
    std::set<QString> gevraagd; // every window asked for
};

TEST_F(ElkeWeg, AsksOnlyForWindowsThisBuildHas)
{
    folder.copyShipped(QStringLiteral("Achtergronden"));
    weg = QStringLiteral("finding the menus of the bar buttons");
    const std::vector<Weg> wegen = Wegen();
    ASSERT_GT(wegen.size(), 60u);
    for (const Weg &w : wegen) {
        weg = w.naam;
        w.neem(*main);
        EXPECT_EQ(Modal::PendingDrivers(), 0) << weg.toStdString();
        EXPECT_EQ(Popup::PendingChoices(), 0) << weg.toStdString();
        // A way out (Exit, the stop button) ends the main window: the next way starts on a new one.
        if (!main->isVisible())
            TestSupport::ToonHoofdvenster(main);
    }
    EXPECT_TRUE(ontbrekend.isEmpty()) << "windows this build does not have:\n  "
                                      << ontbrekend.join(QStringLiteral("\n  ")).toStdString();
    // The ways reach the windows of the three makers, the printing and the designer's own.
    for (const char *naam : {"TextForm", "BallonForm", "AfdrukForm", "SaveForm", "DialogForm"})
        EXPECT_TRUE(gevraagd.count(QString::fromLatin1(naam))) << naam;
}

} // namespace
