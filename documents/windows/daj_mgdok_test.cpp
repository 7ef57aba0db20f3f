// The warehouse-document picker offscreen: its filters, the register exclusion also with an
// empty register box, and the pick that hides the picker only when the receiver took it.
#include <gtest/gtest.h>
#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/database_parameters.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "documents/windows/daj_mgdok.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "documents/windows/document_picker_test_support.h"

namespace documents::testing {
namespace {

// Register 1 holds PZ 1/2025, PZ 2/2025 and WZ 1/2025, and register 2 holds PZ 1/2025. Only
// register 1's PZ 1/2025 has lines (three).
class WarehousePickerTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qRegisterMetaType<dao::Recordset>();
        // The doubled quote stores "O'Brien Sp.", which the name filter below must find through
        // quoting.
        exec(QStringLiteral(
            "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Nazkon, Rodzaj, Miesiac, Rok) VALUES "
            "(1, 'PZ', '1/2025', #2025-03-01#, 1, 'Hurtownia Bolt', 1, 3, 2025), "
            "(1, 'PZ', '2/2025', #2025-03-02#, 1, 'O''Brien Sp.', 1, 3, 2025), "
            "(1, 'WZ', '1/2025', #2025-03-02#, 1, 'Hurtownia Bolt', -1, 3, 2025), "
            "(2, 'PZ', '1/2025', #2025-03-01#, 1, 'Hurtownia Bolt', 1, 3, 2025)"));
        exec(QStringLiteral("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc) VALUES "
                            "(1, 'PZ', '1/2025', 1, 1, 5), (1, 'PZ', '1/2025', 2, 2, 3), "
                            "(1, 'PZ', '1/2025', 3, 1, 1)"));
    }
    zz::dajMGDOK* openPicker()
    {
        // The window is loaded by name; the cast yields nullptr if that name makes another class.
        auto* picker = qobject_cast<zz::dajMGDOK*>(zz::loadWindow(QStringLiteral("dajMGDOK")));
        EXPECT_TRUE(picker);
        // The receiver takes the picker's "Wpisz" calls and records each pick.
        picker->setOknoParent(&receiver);
        picker->show();
        return picker;
    }
    // The document list as "register|kind|number" rows.
    static QStringList listed(zz::dajMGDOK* p)
    {
        QStringList out;
        zz::KarDataSource* s = p->DataSource();
        for (long r = 0; r < s->RecordCount(); ++r)
            out << QStringLiteral("%1|%2|%3")
                       .arg(s->value(r, 0).toString(), s->value(r, 2).toString(), s->value(r, 3).toString());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Makes the document (kind, number) the current row.
    static void choose(zz::dajMGDOK* p, const QString& kind, const QString& number)
    {
        zz::KarDataSource* s = p->DataSource();
        // When several rows match, the last one becomes current; with no match the current row
        // stays as it was.
        for (long r = 0; r < s->RecordCount(); ++r)
            if (s->value(r, 2).toString() == kind && s->value(r, 3).toString() == number)
                p->grid()->setCurrentRow(int(r));
    }
    PickReceiver receiver;
};

TEST_F(WarehousePickerTest, FiltersNarrowTheRegistersDocuments)
{
    zz::dajMGDOK* p = openPicker();
    EXPECT_EQ(p->DataSource()->RecordCount(), 0); // filled by the first refresh only
    // Setting the register fires the refresh: only register 1's three documents appear, not
    // register 2's.
    p->cmbRejestr->setValue(vb::Variant(Main));
    EXPECT_EQ(listed(p), (QStringList{QStringLiteral("1|PZ|1/2025"), QStringLiteral("1|PZ|2/2025"),
                                      QStringLiteral("1|WZ|1/2025")}));
    // Three entries: the empty choice plus PZ and WZ.
    EXPECT_EQ(p->cmbDokum->ListCount(), 3); // the empty choice and the register's two kinds

    p->cmbDokum->setValue(vb::Variant(QStringLiteral("PZ")));
    EXPECT_EQ(listed(p), (QStringList{QStringLiteral("1|PZ|1/2025"), QStringLiteral("1|PZ|2/2025")}));
    // The apostrophe in "O'Br" must be quoted in the condition, and it matches only O'Brien.
    p->txtNazwa->setText(QStringLiteral("O'Br"));
    p->KarRefresh(false);
    EXPECT_EQ(listed(p), QStringList{QStringLiteral("1|PZ|2/2025")});
    p->txtNazwa->clear();
    p->cmbDokum->setValue(vb::Variant::null());
    // 2 March holds PZ 2/2025 and WZ 1/2025.
    p->txtData->setValue(vb::Variant(vb::Date::fromQDate(QDate(2025, 3, 2))));
    p->KarRefresh(false);
    EXPECT_EQ(listed(p), (QStringList{QStringLiteral("1|PZ|2/2025"), QStringLiteral("1|WZ|1/2025")}));
    p->txtData->setValue(vb::Variant::null());
    // "1/" matches both documents numbered 1/2025.
    p->txtNumer->setText(QStringLiteral("1/"));
    p->KarRefresh(false);
    EXPECT_EQ(listed(p), (QStringList{QStringLiteral("1|PZ|1/2025"), QStringLiteral("1|WZ|1/2025")}));

    // The lines of the current document.
    choose(p, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    EXPECT_EQ(p->dataPoz->RecordCount(), 3);
    choose(p, QStringLiteral("WZ"), QStringLiteral("1/2025"));
    // WZ 1/2025 has no stored lines.
    EXPECT_EQ(p->dataPoz->RecordCount(), 0);
}

TEST_F(WarehousePickerTest, APickHidesThePickerOnlyWhenTheReceiverTookIt)
{
    zz::dajMGDOK* p = openPicker();
    p->cmbRejestr->setValue(vb::Variant(Main));
    choose(p, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    // Both a refusal and an exception leave the picker shown.
    for (const auto answer : {PickReceiver::Answer::No, PickReceiver::Answer::Throw}) {
        receiver.answer = answer;
        p->cmdWpisz_Click();
        EXPECT_TRUE(p->isVisible());
    }
    receiver.answer = PickReceiver::Answer::Yes;
    p->cmdWpisz_Click();
    EXPECT_FALSE(p->isVisible());
    p->show();
    // The line list hands over the whole document, every stored line included.
    p->WpiszDokument(QStringLiteral("pozycje"));
    EXPECT_FALSE(p->isVisible());
    // The receiver was called for each attempt, so the two failed picks are recorded too; "1,2,3"
    // are the positions handed over.
    EXPECT_EQ(receiver.picks, (QStringList{QStringLiteral("dokument|1/2025|1,2,3"),
                                           QStringLiteral("dokument|1/2025|1,2,3"),
                                           QStringLiteral("dokument|1/2025|1,2,3"),
                                           QStringLiteral("pozycje|1/2025|1,2,3")}));
    // No failed attempt reported anything to the user.
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(WarehousePickerTest, RegistersHiddenFromTheUserAreNeverListed)
{
    // "2," hides register 2, so an empty register box still lists only register 1.
    ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("WYKADswrmg"), QStringLiteral("2,")));
    zz::dajMGDOK* p = openPicker();
    p->KarRefresh(false); // no register chosen: the registers offered
    EXPECT_EQ(listed(p), (QStringList{QStringLiteral("1|PZ|1/2025"), QStringLiteral("1|PZ|2/2025"),
                                      QStringLiteral("1|WZ|1/2025")}));

    // With both registers hidden, BaseChange refills the box with nothing, and every later refresh
    // and pick finds nothing.
    ASSERT_TRUE(zz::BaseParSave(db(), QStringLiteral("WYKADswrmg"), QStringLiteral("1,2,")));
    p->BaseChange();
    EXPECT_EQ(p->cmbRejestr->ListCount(), 0);
    p->KarRefresh(false);
    EXPECT_EQ(p->DataSource()->RecordCount(), 0);
    EXPECT_EQ(p->dataPoz->RecordCount(), 0);
    p->cmdWpisz_Click();
    // An empty list makes the pick do nothing, so the receiver is never called and the picker
    // stays shown.
    p->WpiszDokument(QStringLiteral("pozycje"));
    EXPECT_TRUE(receiver.picks.isEmpty());
    EXPECT_TRUE(p->isVisible());
}

} // namespace
} // namespace documents::testing
