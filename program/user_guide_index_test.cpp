// The user's guide covers the program as it is built: every window that the start-up makes
// known, the windows the main window opens itself, and every menu command are found in the
// index of the help the build wrote, by the caption the user sees on the screen. A window
// added without its section in the guide makes this test fail.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include <string>

#include "app/shell/frm_about.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "app/users/dlg_baza_uzyt.h"
#include "program/help_file.h"
#include "program/main_window_startup.h"
#include "program/mdi_menu.h"
#include "program/mdi_menu_items.h"
#include "program/program_test_support.h"
#include "stock/windows/dlg_par_rej_mg.h"
#include "stock/windows/dlg_zam_mies.h"
#include "stock/windows/kre_rejmg.h"

namespace zz {
namespace {

// The terms of the index page, as the user reads them.
QSet<QString> indexTerms()
{
    QFile page(QStringLiteral(ZEDEZAZ_PROGRAM_DIR "/Help/") + HelpIndexFile);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression term(QStringLiteral("<span class=\"haslo\">([^<]*)</span>"));
    QSet<QString> out;
    for (auto it = term.globalMatch(html); it.hasNext();) {
        QString t = it.next().captured(1);
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.insert(t);
    }
    return out;
}

// A caption as the index names it: without its access-key marks, and without what the
// program appends after a colon (a database's or a product's name).
QString captionTerm(const QString& caption)
{
    QString text = caption;
    text.remove(QLatin1Char('&'));
    return text.section(QLatin1Char(':'), 0, 0).trimmed();
}

// The captions of `captions` that the index lacks, each with where it comes from.
QStringList missingFromIndex(const QList<std::pair<QString, QString>>& captions, const QSet<QString>& terms)
{
    QStringList missing;
    for (const auto& [caption, from] : captions)
        if (!terms.contains(captionTerm(caption)))
            missing << QStringLiteral("\"%1\" (%2)").arg(captionTerm(caption), from);
    return missing;
}

// The missing captions one a line, as a failure shows them.
std::string readable(const QStringList& missing)
{
    return missing.join(QLatin1Char('\n')).toStdString();
}

// Every window whose maker the start-up registers, made as a command would make it.
QList<std::pair<QString, QString>> registeredWindowCaptions()
{
    registerProgramWindows();
    QList<std::pair<QString, QString>> out;
    for (const QString& name : windowMakerNames()) {
        QWidget* w = loadWindow(name);
        out << std::pair{w ? w->windowTitle() : QStringLiteral("?"), name};
        if (w)
            discardWindow(w);
    }
    return out;
}

// The windows that the main window's commands open without the registry.
QList<std::pair<QString, QString>> mainWindowCaptions()
{
    QList<std::pair<QString, QString>> out;
    auto add = [&out](std::unique_ptr<QWidget> w, const char* name) {
        out << std::pair{w->windowTitle(), QString::fromLatin1(name)};
    };
    add(std::make_unique<mdiMenu>(), "mdiMenu");
    add(std::make_unique<frmAbout>(), "frmAbout");
    add(std::make_unique<dlgBazaUzyt>(), "dlgBazaUzyt");
    add(std::make_unique<stock::kreRejmg>(), "kreRejmg");
    add(std::make_unique<stock::dlgParRejMg>(), "dlgParRejMg");
    add(std::make_unique<stock::dlgZamMies>(), "dlgZamMies");
    return out;
}

// Every menu of the main window and every command in them, the grid's pop-up menu included;
// hidden items and separators are not shown to the user.
QList<std::pair<QString, QString>> menuCaptions()
{
    QList<std::pair<QString, QString>> out;
    for (const MenuDef& m : menuDefs())
        if (m.name != QLatin1String("mnuRSlownik")) // the pop-up menu has no caption on screen
            out << std::pair{m.caption, m.name};
    for (const MenuItemDef& item : menuItemDefs())
        if (!item.hidden && item.caption != QLatin1String("-"))
            out << std::pair{item.caption, item.name};
    return out;
}

class UserGuideIndexTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        openDatabase();
        terms = indexTerms();
        ASSERT_GT(terms.size(), 50) << "the build wrote no index page into the program's folder";
    }
    QSet<QString> terms;
};

TEST_F(UserGuideIndexTest, EveryWindowHasItsPlaceInTheIndex)
{
    const QList<std::pair<QString, QString>> registered = registeredWindowCaptions();
    ASSERT_GT(registered.size(), 30);
    EXPECT_EQ(readable(missingFromIndex(registered, terms)), "") << "windows without their section in the guide";
    EXPECT_EQ(readable(missingFromIndex(mainWindowCaptions(), terms)), "")
        << "windows of the main window without their section in the guide";
}

TEST_F(UserGuideIndexTest, EveryMenuCommandIsInTheIndex)
{
    const QList<std::pair<QString, QString>> menus = menuCaptions();
    ASSERT_GT(menus.size(), 80);
    EXPECT_EQ(readable(missingFromIndex(menus, terms)), "") << "menu commands missing from the guide's index";
}

TEST_F(UserGuideIndexTest, AWindowAddedWithoutItsSectionIsCaught)
{
    registerWindowMaker(QStringLiteral("dlgBezOpisu"), [] {
        auto* w = new QWidget;
        w->setWindowTitle(QStringLiteral("Okno bez opisu"));
        return w;
    });
    EXPECT_EQ(readable(missingFromIndex(registeredWindowCaptions(), terms)), "\"Okno bez opisu\" (dlgBezOpisu)");
}

TEST(UserGuideCaptionTermTest, CaptionsAreLookedUpByWhatStaysTheSame)
{
    EXPECT_EQ(captionTerm(QStringLiteral("Zapisz &jako...")), QStringLiteral("Zapisz jako..."));
    EXPECT_EQ(captionTerm(QStringLiteral("Właściwości: firma")), QStringLiteral("Właściwości"));
    EXPECT_EQ(captionTerm(QStringLiteral("Dokument magazynowy [Nowy]")), QStringLiteral("Dokument magazynowy [Nowy]"));
}

} // namespace
} // namespace zz
