// The sheet-loading dialog offscreen: its opening rules over the main window's database
// picker and the sheet number, and loads from this and from another registered database
// started from its button, closing only after a completed load.
#include "stocktaking/windows/dlg_wczytaj_rem.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_picker_rows.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/zan_combo.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/functions.h"
#include "stock/register_record.h"
#include "stock/working_context.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace stock::testing {
namespace {

// This is the exact question the load asks before reading another database. The tests expect
// Yes/No with No as the default, and answer first No, then Yes.
const QString OtherQuestion = QStringLiteral(
    "Wczytywanie z innej bazy wymaga zgodności indeksów towarów. Jeżeli nastąpi próba wczytania indeksu, który nie "
    "istnieje w aktualnej bazie danych wystapi błąd. Wczytywanie z innej bazy należy stosować przy przenoszeniu "
    "stanów magazynowych z ubiegłorocznej bazy danych. Nową bazę należy tworzyć używając jako wzorca ubiegłoroczną "
    "bazę. Wczytać stany na podstawie danych z innej bazy?");

// Two goods groups and a service group, two products, register 1; lots of `quantity` of
// product 1 and 2 at 3.00.
void seed(dao::Database& db, double quantity)
{
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi', 'Usługi')");
    // The groups get indgpr 1, 2 and 3 in insertion order, which the products below use: product 1
    // is in group 1 and product 2 in group 3.
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Materiały', 'Towary')");
    db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Śruba M8', 'SR8', 1, 'szt', '23', 2, True)");
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Gwóźdź', 'GW', 3, 'szt', '23', 1, True)");
    db.Execute("INSERT INTO swrmg (Nazwa, Metoda, NumAuto, NumSzablon) VALUES ('Główny', 'FIFO', True, "
               "'Numer/Rok[4]')");
    // Each product gets one PZ lot in register 1, with its position equal to the product number
    // and with Ilosc and Iloscpocz both set to `quantity`.
    for (int product : {1, 2})
        db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak) "
                   "VALUES (1, 'PZ', '1/25', ?, #2025-01-10#, ?, ?, ?, 3)",
                   dao::dbFailOnError, {product, product, quantity, quantity});
}

class DlgWczytajRemTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Last year's database, protected by a password that only its list entry knows.
        other = zz::testing::makeTestDatabase({QStringLiteral("MG")}, QStringLiteral("zeszly.mdb"));
        {
            // The other database is seeded through a workspace of its own and closed after the
            // password is set, so the dialog can reach it only with the password from BaseList.
            dao::Workspace ws = dao::dbEngine().CreateWorkspace("inna", "admin");
            dao::Database db = ws.OpenDatabase(other, true);
            seed(db, 7);
            db.NewPassword(QString(), QStringLiteral("tajne"));
            db.Close();
            ws.Close();
        }
        current = openDatabase(QStringLiteral("biezaca.mdb"));
        // The current database holds lots of 4 against the other's 7, so a loaded quantity shows
        // which database it came from.
        seed(zz::BaseDb(), 4);
        zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
        // BaseList and the picker rows are kept in the same order, which the dialog's password
        // lookup by row index relies on.
        zz::BaseList().append(zz::BaseListEntry{QStringLiteral("biezaca"), current});
        zz::BaseList().append(zz::BaseListEntry{QStringLiteral("zeszly"), other, QStringLiteral("tajne")});
        picker.AddEntry(current, QStringLiteral("biezaca"));
        picker.AddEntry(other, QStringLiteral("zeszly"));
        // The picker's value is the current database, so its row 0 is selected and a load from it
        // asks nothing.
        picker.setValue(current);
        // Any click on the picker would mean a database switch; every test expects none.
        picker.onClick = [this] { ++pickerClicks; };
        zz::MaintenanceHooks hooks;
        // This is the hook the dialog reads the main window's picker through.
        hooks.databasePicker = [this]() -> zz::BasePicker* { return &picker; };
        zz::setMaintenanceHooks(hooks);
        registers.setSQL(RejestryListaSql);
        zz::setContextPickers(&registers, nullptr);
        // Register 1 is made current, matching the seeded lots and the lines() query; the
        // assertion stops the test if the context did not take it.
        zz::RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("1"));
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::RejestrId(), 1);
        // Makes "dlgWczytajRem" loadable by name for open().
        zz::registerStocktakingWindows();
    }
    void TearDown() override
    {
        // Every global set in SetUp is reset, so no hook, list entry or window maker carries into
        // the next test.
        zz::setContextPickers(nullptr, nullptr);
        zz::resetWorkingContext();
        zz::setMaintenanceHooks({});
        zz::resetBaseList();
        zz::resetWindowMakers();
        DatabaseTest::TearDown();
    }

    dlgWczytajRem* open(const QString& sheet)
    {
        auto* dlg = qobject_cast<dlgWczytajRem*>(zz::loadWindow(QStringLiteral("dlgWczytajRem")));
        // EXPECT is used because gtest's ASSERT needs a void function; the callers ASSERT on the
        // returned pointer.
        EXPECT_TRUE(dlg);
        if (dlg)
            dlg->setProperty("aktArkusz", sheet);
        return dlg;
    }
    // The lines of sheet `sheet` of register 1 as "position|product|quantity".
    QStringList lines(const QString& sheet)
    {
        dao::Recordset rs = zz::BaseDb().OpenRecordset(
            "SELECT Pozycja, Indpro, Ilosc FROM mgrem WHERE Indrmg = 1 AND Numer = ? ORDER BY Pozycja",
            dao::RecordsetType::Snapshot, 0, {sheet});
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1|%2|%3").arg(rs[0].Value().toString(), rs[1].Value().toString(),
                                                 vb::Nz(rs[2].Value(), "-").toString());
        return out;
    }

    QString current, other;
    zz::BasePickerRows picker;
    int pickerClicks = 0;
    zan::ZanCombo registers;
};

TEST_F(DlgWczytajRemTest, OpensWithTheDatabasesOfThePickerAndTheSheetsRules)
{
    // An empty sheet must come out as "0", with the per-delivery options disabled.
    dlgWczytajRem* dlg = open(QString());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Wczytaj pozycje arkusza"));
    EXPECT_EQ(dlg->aktArkusz(), QStringLiteral("0"));
    EXPECT_TRUE(dlg->rbIndeks->isChecked());
    EXPECT_FALSE(dlg->cbWpiszIlosc->isChecked() || dlg->cbWpiszIlosc2->isChecked() || dlg->cbUsun->isChecked());
    EXPECT_FALSE(dlg->rbDostawy->isEnabled());
    EXPECT_FALSE(dlg->cbWpiszIlosc2->isEnabled());
    EXPECT_TRUE(dlg->rbMagazyn->isEnabled() && dlg->cbWpiszIlosc->isEnabled());

    ASSERT_EQ(dlg->cmbzrodlo->ListCount(), 2);
    EXPECT_EQ(dlg->cmbzrodlo->ListIndex(), 0);
    EXPECT_EQ(dlg->cmbzrodlo->Text(), QStringLiteral("biezaca"));
    EXPECT_EQ(dlg->cmbzrodlo->keys().at(1).toString(), other);
    // Copying the sources must neither move the picker's selection nor click it.
    EXPECT_EQ(picker.ListIndex(), 0);
    EXPECT_EQ(pickerClicks, 0) << "reading the picker switches no database";

    // The 'Usługi' group is left out by the group query.
    EXPECT_EQ(dlg->cmbGrupa->ListCount(), 3) << "the empty entry and the two groups of goods";
    EXPECT_EQ(dlg->cmbGrupa->Text(), QStringLiteral("... (wszystkie)"));
    EXPECT_EQ(dlg->cmbGrupa->Slownik(), QStringLiteral("SWGPR"));

    dlg->setProperty("aktArkusz", QStringLiteral("3"));
    EXPECT_TRUE(dlg->rbDostawy->isEnabled() && dlg->cbWpiszIlosc2->isEnabled());
    dlg->setProperty("aktArkusz", QStringLiteral("0"));
    EXPECT_FALSE(dlg->rbDostawy->isEnabled() || dlg->cbWpiszIlosc2->isEnabled());
}

TEST_F(DlgWczytajRemTest, LoadsStockOfAnotherRegisteredDatabaseWithItsPassword)
{
    dlgWczytajRem* dlg = open(QStringLiteral("3"));
    ASSERT_TRUE(dlg);
    // Row 1 is "zeszly", whose path differs from the picker's value, so the load goes to the other
    // database with its password.
    dlg->cmbzrodlo->setListIndex(1);
    dlg->rbMagazyn->setChecked(true);
    dlg->cbWpiszIlosc->setChecked(true);

    prompts.expectMessage(OtherQuestion, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    dlg->cmdWczytaj->click();
    // After No, the dialog is not accepted and sheet "3" stays empty.
    EXPECT_NE(dlg->result(), QDialog::Accepted) << "No keeps the dialog open";
    EXPECT_TRUE(lines("3").isEmpty());

    prompts.expectMessage(OtherQuestion, ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    dlg->cmdWczytaj->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // Both quantities are 7, so the rows came from the other database with quantities written; the
    // expected order lists product 2 first.
    EXPECT_EQ(lines("3"), (QStringList{"1|2|7", "2|1|7"}));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(pickerClicks, 0);
}

TEST_F(DlgWczytajRemTest, ItsOwnDatabaseOneGroupPerDeliveryAsksNothing)
{
    dlgWczytajRem* dlg = open(QStringLiteral("3"));
    ASSERT_TRUE(dlg);
    // The load uses its own database, so no question is asked; 'Materiały' holds only product 2,
    // whose lot here is 4.
    dlg->rbDostawy->setChecked(true);
    dlg->cbWpiszIlosc2->setChecked(true);
    dlg->cmbGrupa->setText(QStringLiteral("Materiały"));
    dlg->cmdWczytaj->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(lines("3"), QStringList{"1|2|4"});
}

TEST_F(DlgWczytajRemTest, ARefusalKeepsTheDialogOpen)
{
    // An issue in the current database points at document 'BO' number '0' position 1. Deleting
    // sheet "0"'s lines before loading is then refused with the expected message, and the dialog
    // stays open with the sheet still empty.
    zz::BaseDb().Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Indpro, Ilosc, ZInddok, ZNumer, "
                         "ZPozycja) VALUES (1, 'WZ', '1/25', 1, -1, 1, 1, 'BO', '0', 1)");
    dlgWczytajRem* dlg = open(QStringLiteral("0"));
    ASSERT_TRUE(dlg);
    dlg->cbUsun->setChecked(true);
    prompts.expectMessageStartingWith(QStringLiteral("Wszystkie towary z remanentu nie mogą zostać usunięte"), ui::vbOK);
    dlg->cmdWczytaj->click();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(lines("0").isEmpty());
}

} // namespace
} // namespace stock::testing
