// The product groups window driven offscreen as the program opens it (made by its maker,
// then UstawMagazyn called by name): only groups of goods and only this program's markers,
// a stored marker of another program kept, locked flags kept, a new group's defaults, a
// second set-up that keeps unsaved input, and the limit kept across a database switch.
#include <gtest/gtest.h>
#include "dictionaries/windows/slo_swgpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "dictionaries/dictionary_test_fixture.h"
#include "dictionaries/windows/dictionary_windows.h"

namespace zz {
namespace {

// Each test starts with three markers: A1 and B2 for program MG and F1 for FK, so the window must
// drop F1 from its list.
class SloSwgprTest : public testing::DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        registerDictionaryWindows();
        exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'A1', 'Sprzedaż')"));
        exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'B2', 'Zakup')"));
        exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('FK', 'F1', 'Księgowy')"));
    }
    void TearDown() override
    {
        delete w;
        DictionaryTest::TearDown();
    }
    // EdycjaNazwy is always stored as 0; the new group's id is the highest Indgpr, so ids must
    // grow with each insert.
    long group(const QString& name, const QString& kind, const vb::Variant& marker = vb::Variant::null(),
               bool editUnit = false)
    {
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj, Indwks, EdycjaJm, EdycjaNazwy) VALUES (?, ?, ?, ?, 0)"),
             {vb::Variant(name), vb::Variant(kind), marker, vb::Variant(editUnit)});
        return value(QStringLiteral("SELECT Max(Indgpr) FROM swgpr")).toLong();
    }
    // As the menu command and SlownikShow open it.
    void open()
    {
        // Opened as the program opens it: made by name through the registered factory, then
        // UstawMagazyn called by name.
        w = qobject_cast<sloSWGPR*>(loadWindow(QStringLiteral("sloSWGPR")));
        ASSERT_TRUE(w);
        ASSERT_TRUE(callMember(w, "UstawMagazyn"));
        w->show();
    }
    QLineEdit* nazwa() const { return w->findChild<QLineEdit*>(QStringLiteral("txtNazwa")); }
    QCheckBox* flag(const char* name) const { return w->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    // Lists the keys, not the captions; the null entry becomes "<null>", so the "(brak)" choice
    // shows up in the expected lists.
    static QStringList entries(const zan::ZanListBase* list)
    {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i) {
            const vb::Variant key = list->keys().at(i);
            out << (key.isNull() ? QStringLiteral("<null>") : key.toString());
        }
        return out;
    }
    // Reads one column of one group by its id; the column name is pasted into the SQL text.
    vb::Variant stored(const char* column, long id)
    {
        return value(QStringLiteral("SELECT ") + QString::fromLatin1(column) + QStringLiteral(" FROM swgpr WHERE Indgpr = ?"),
                     {vb::Variant(std::int32_t(id))});
    }

    // A QPointer becomes null if the window is destroyed elsewhere, so TearDown never deletes it
    // twice.
    QPointer<sloSWGPR> w;
};

TEST_F(SloSwgprTest, ShowsOnlyGroupsOfGoodsAndMarkersOfThisProgram)
{
    // The group of services is inserted first, so a window that was not limited would list it too.
    const long services = group(QStringLiteral("Aaa usługi"), QStringLiteral("Usługi"));
    const long goods = group(QStringLiteral("Napoje"), QStringLiteral("Towary"));
    group(QStringLiteral("Owoce"), QStringLiteral("Towary"));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Grupy produktów"));
    // goods + 1 is Owoce's id, inserted right after Napoje; the services group is missing.
    EXPECT_EQ(entries(w->lst), (QStringList{QString::number(goods), QString::number(goods + 1)}));
    // The first group of goods is shown, without any question.
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Napoje"));
    EXPECT_EQ(w->state(), DictionaryState::Showing);
    EXPECT_EQ(entries(w->cmbRodzaj), QStringList{QStringLiteral("Towary")});
    // Only the null choice and the two MG markers: F1 belongs to FK.
    EXPECT_EQ(entries(w->cmbIndwks), (QStringList{QStringLiteral("<null>"), QStringLiteral("A1"), QStringLiteral("B2")}));
    EXPECT_EQ(w->cmbIndwks->Text(), QStringLiteral("(brak)"));
    EXPECT_FALSE(flag("cbEdycjaJm")->isEnabled());
    EXPECT_FALSE(flag("cbEdycjaNazwy")->isEnabled());

    // Nothing here reaches the group of services.
    nazwa()->setText(QStringLiteral("Napoje zimne"));
    EXPECT_TRUE(w->Zapisz());
    // Saving the renamed group of goods leaves the services row untouched in both name and kind.
    EXPECT_EQ(stored("Nazwa", services), vb::Variant(QStringLiteral("Aaa usługi")));
    EXPECT_EQ(stored("Rodzaj", services), vb::Variant(QStringLiteral("Usługi")));
    EXPECT_EQ(stored("Nazwa", goods), vb::Variant(QStringLiteral("Napoje zimne")));

    // A database switch keeps the limit.
    QMetaObject::invokeMethod(w, "BaseChange");
    // After BaseChange the list still holds the two groups of goods, and the kind list and flags
    // keep the limit.
    EXPECT_EQ(entries(w->lst).size(), 2);
    EXPECT_EQ(entries(w->cmbRodzaj), QStringList{QStringLiteral("Towary")});
    EXPECT_FALSE(flag("cbEdycjaJm")->isEnabled());
    // No error may have been reported during the whole test.
    EXPECT_TRUE(errors.reports().empty()) << reported().join(u',').toStdString();
}

TEST_F(SloSwgprTest, KeepsAStoredMarkerOfAnotherProgramAndTheLockedFlags)
{
    // The stored marker F1 is not in the list, so the list shows "(brak)", yet saving must keep
    // F1.
    const long id = group(QStringLiteral("Napoje"), QStringLiteral("Towary"), vb::Variant(QStringLiteral("F1")), true);
    open();
    EXPECT_EQ(w->cmbIndwks->Text(), QStringLiteral("(brak)"));
    EXPECT_TRUE(flag("cbEdycjaJm")->isChecked());
    EXPECT_FALSE(flag("cbEdycjaNazwy")->isChecked());

    // A change of the name alone keeps the marker and the flags as stored.
    nazwa()->setText(QStringLiteral("Napoje gazowane"));
    // The name alone changed, so the marker and both flags are written back as stored.
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(stored("Indwks", id), vb::Variant(QStringLiteral("F1")));
    EXPECT_EQ(stored("EdycjaJm", id), vb::Variant(true));
    EXPECT_EQ(stored("EdycjaNazwy", id), vb::Variant(false));

    // A marker the user picks replaces it.
    w->cmbIndwks->setValue(vb::Variant(QStringLiteral("B2")));
    // Picking a marker counts as a change and enables saving.
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    EXPECT_TRUE(w->Zapisz());
    EXPECT_EQ(stored("Indwks", id), vb::Variant(QStringLiteral("B2")));
    EXPECT_EQ(w->cmbIndwks->Value(), vb::Variant(QStringLiteral("B2")));
}

TEST_F(SloSwgprTest, ANewGroupIsOfGoodsWithoutMarkerOrFlags)
{
    open();
    // An empty table shows no group, and the name box stays disabled until Nowy.
    EXPECT_EQ(w->state(), DictionaryState::Empty);
    EXPECT_FALSE(nazwa()->isEnabled());
    w->cmdNowy->click();
    EXPECT_TRUE(nazwa()->isEnabled());
    EXPECT_TRUE(w->cmbIndwks->isEnabled());
    EXPECT_FALSE(flag("cbEdycjaJm")->isEnabled());
    // A new group defaults to "Towary", the only kind left, with no marker and locked flags.
    EXPECT_EQ(w->cmbRodzaj->Text(), QStringLiteral("Towary"));
    EXPECT_EQ(w->cmbIndwks->Text(), QStringLiteral("(brak)"));
    nazwa()->setText(QStringLiteral("Pieczywo"));
    w->cmdZapisz->click();
    // Exactly one row must exist before its id is read without a WHERE.
    ASSERT_EQ(count(QStringLiteral("swgpr")), 1);
    const long id = value(QStringLiteral("SELECT Indgpr FROM swgpr")).toLong();
    EXPECT_EQ(stored("Rodzaj", id), vb::Variant(QStringLiteral("Towary")));
    EXPECT_TRUE(stored("Indwks", id).isNull());
    EXPECT_EQ(stored("EdycjaJm", id), vb::Variant(false));
    EXPECT_EQ(stored("EdycjaNazwy", id), vb::Variant(false));
    // After saving, the list selects the new group and the window shows it.
    EXPECT_EQ(w->lst->Value().toLong(), id);
    EXPECT_EQ(w->state(), DictionaryState::Showing);
}

TEST_F(SloSwgprTest, ASecondSetUpKeepsUnsavedInputWithoutAsking)
{
    group(QStringLiteral("Napoje"), QStringLiteral("Towary"));
    open();
    nazwa()->setText(QStringLiteral("Napoje i soki"));
    ASSERT_EQ(w->state(), DictionaryState::Changed);
    // The menu command on the open window calls the set-up again; no box may appear.
    EXPECT_TRUE(callMember(w, "UstawMagazyn"));
    // The second UstawMagazyn returns at once, so the typed name and the Changed state survive.
    EXPECT_EQ(nazwa()->text(), QStringLiteral("Napoje i soki"));
    EXPECT_EQ(w->state(), DictionaryState::Changed);
    EXPECT_TRUE(w->cmdZapisz->isEnabled());
    // No prompt of any kind appears.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(SloSwgprTest, FlagsDoNotRunIntoEachOtherAndTheMarkerLabelIsReadWhole)
{
    open();
    const QCheckBox* unit = flag("cbEdycjaJm");
    const QCheckBox* name = flag("cbEdycjaNazwy");
    ASSERT_TRUE(unit && name);
    // The unit flag's bottom, by its size hint, may reach at most 1 pixel past the top of the name
    // flag.
    EXPECT_LE(unit->y() + unit->sizeHint().height(), name->y() + 1);
    for (const QCheckBox* box : {unit, name})
        EXPECT_EQ(box->text().count(QLatin1Char('\n')), 0) << box->text().toStdString();
    const auto* label = w->findChild<QLabel*>(QStringLiteral("labIndwks"));
    ASSERT_TRUE(label);
    // The label's whole text fits its width, and its right edge stays inside the parent.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
}

} // namespace
} // namespace zz
