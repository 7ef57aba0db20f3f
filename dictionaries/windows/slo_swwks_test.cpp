// The accounting markers window driven offscreen as the program opens it (made by its maker,
// then UstawProgram("MG", ...) called by name): only this program's markers, a code shared
// with another program untouched by edit and delete, a code with a quote, the program code
// quoted into the list's query, a second set-up that keeps unsaved input, and a database
// switch back to "MG".
#include <gtest/gtest.h>
#include "dictionaries/windows/slo_swwks.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_list.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "dictionaries/windows/dictionary_windows.h"

namespace zz {
namespace {

class SloSwwksTest : public testing::DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        registerDictionaryWindows();
    }
    void TearDown() override
    {
        delete w;
        DictionaryTest::TearDown();
    }
    void marker(const char* program, const QString& code, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES (?, ?, ?)"),
             {vb::Variant(QString::fromLatin1(program)), vb::Variant(code), vb::Variant(name)});
    }
    void open(const QString& program = QStringLiteral("MG"))
    {
        w = qobject_cast<sloSWWKS*>(loadWindow(QStringLiteral("sloSWWKS")));
        ASSERT_TRUE(w);
        ASSERT_TRUE(callMember(w, "UstawProgram", {program, QStringLiteral("Wyróżniki księgowe")}));
        w->show();
    }
    QLineEdit* nazwa() const { return w->findChild<QLineEdit*>(QStringLiteral("txtNazwa")); }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < w->lst->listWidget()->count(); ++i)
            out << w->lst->listWidget()->item(i)->text();
        return out;
    }
    vb::Variant name(const char* program, const QString& code)
    {
        return value(QStringLiteral("SELECT Nazwa FROM swwks WHERE Indprg = ? AND Indwks = ?"),
                     {vb::Variant(QString::fromLatin1(program)), vb::Variant(code)});
    }

    QPointer<sloSWWKS> w;
};

TEST_F(SloSwwksTest, KeepsTheMarkersOfItsProgramOnly)
{
    marker("MG", QStringLiteral("S1"), QStringLiteral("Sprzedaż"));
    marker("FK", QStringLiteral("S1"), QStringLiteral("Sprzedaż w księgach"));
    marker("FK", QStringLiteral("A0"), QStringLiteral("Księgowy"));
    marker("MG", QStringLiteral("Z2"), QStringLiteral("Zakup"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wyróżniki księgowe"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("S1\tSprzedaż"), QStringLiteral("Z2\tZakup")}));
    EXPECT_EQ(w->keyBox->text(), QStringLiteral("S1"));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Sprzedaż"));
    EXPECT_TRUE(nazwa()->isEnabled());
    EXPECT_EQ(w->keyBox->maxLength(), 3);

    // Edit: only the row of "MG".
    nazwa()->setText(QStringLiteral("Sprzedaż towarów"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(name("MG", QStringLiteral("S1")), vb::Variant(QStringLiteral("Sprzedaż towarów")));
    EXPECT_EQ(name("FK", QStringLiteral("S1")), vb::Variant(QStringLiteral("Sprzedaż w księgach")));

    // A new marker is stored under "MG", a quote in its code as any other character.
    w->cmdNowy->click();
    w->keyBox->setText(QStringLiteral("O'K"));
    nazwa()->setText(QStringLiteral("Okresowy"));
    w->cmdZapisz->click();
    EXPECT_EQ(name("MG", QStringLiteral("O'K")), vb::Variant(QStringLiteral("Okresowy")));
    EXPECT_EQ(w->lst->Value(), vb::Variant(QStringLiteral("O'K")));
    EXPECT_EQ(w->state(), DictionaryState::Showing);

    // Delete: only the row of "MG".
    w->lst->setValue(vb::Variant(QStringLiteral("S1")));
    w->cmdUsun->click();
    EXPECT_TRUE(name("MG", QStringLiteral("S1")).isEmpty());
    EXPECT_EQ(name("FK", QStringLiteral("S1")), vb::Variant(QStringLiteral("Sprzedaż w księgach")));
    EXPECT_EQ(count(QStringLiteral("swwks")), 4);
    w->lst->setValue(vb::Variant(QStringLiteral("O'K")));
    w->cmdUsun->click();
    EXPECT_TRUE(name("MG", QStringLiteral("O'K")).isEmpty());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Z2\tZakup")});

    // A code that exists already for "MG" is refused by the key, under the caller's caption.
    w->cmdNowy->click();
    w->keyBox->setText(QStringLiteral("Z2"));
    EXPECT_FALSE(w->Zapisz());
    EXPECT_EQ(reported(), QStringList{QStringLiteral("Wyróżniki księgowe:Zapisz#3022")});
    EXPECT_EQ(w->state(), DictionaryState::NewTyped);
}

TEST_F(SloSwwksTest, TheProgramCodeIsQuotedIntoTheList)
{
    marker("X'Y", QStringLiteral("Q1"), QStringLiteral("Cudzy"));
    marker("MG", QStringLiteral("M1"), QStringLiteral("Własny"));
    open(QStringLiteral("X'Y"));
    EXPECT_EQ(w->programCode(), QStringLiteral("X'Y"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Q1\tCudzy")});
    nazwa()->setText(QStringLiteral("Cudzy zmieniony"));
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(name("X'Y", QStringLiteral("Q1")), vb::Variant(QStringLiteral("Cudzy zmieniony")));

    // A database switch returns to "MG"; the caption stays.
    QMetaObject::invokeMethod(w, "BaseChange");
    EXPECT_EQ(w->programCode(), QStringLiteral("MG"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("M1\tWłasny")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wyróżniki księgowe"));
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

TEST_F(SloSwwksTest, ASecondSetUpWithTheSameCodeKeepsUnsavedInput)
{
    marker("MG", QStringLiteral("S1"), QStringLiteral("Sprzedaż"));
    open();
    nazwa()->setText(QStringLiteral("Sprzedaż detaliczna"));
    ASSERT_EQ(w->state(), DictionaryState::Changed);
    EXPECT_TRUE(callMember(w, "UstawProgram", {QStringLiteral("MG"), QStringLiteral("Wyróżniki księgowe")}));
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Sprzedaż detaliczna"));
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
} // namespace zz
