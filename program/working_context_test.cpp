/*
 * Tests the stock working context: restoring a remembered register and month into two combo
 * pickers, broadcasting register, month and database changes to loaded windows by name, the
 * register-existence check, and document-kind captions and lists. `FakeWindow`s are registered as
 * loaded windows and write each broadcast member they receive into one shared, ordered log. The
 * tests check that log for who heard what, and in which order. `ContextTest` hands two `ZanCombo`
 * pickers to the context before each test and counts their Click signals, which shows that a
 * restore fires no clicks. Most tests follow the same order: `standardDatabase`, then `remember`,
 * then `UstawKontekstBazy`, and then the assertions.
 */
#include <gtest/gtest.h>
#include "stock/working_context.h"

#include <memory>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "app/login/base_list.h"
#include "app/database/register_access.h"
#include "program/baza_zmien.h"
#include "program/combo_base_picker.h"
#include "stock/document_kinds.h"
#include "program/program_test_support.h"
#include "controls/zan_combo.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

// What the fake windows heard, in order: "<window>.<member>".
QStringList& heard()
{
    // A function-local static shared by every `FakeWindow`; `SetUp` clears it, so each test starts
    // with an empty log.
    static QStringList log;
    return log;
}

// A window of another subsystem as the broadcasts see it: members by name, a Tag, and the
// register the register-parameters window is told to show.
class FakeWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 NumRejestr MEMBER numRejestr)

public:
    // Created with `new` and no parent. `WA_DeleteOnClose` frees a window that a broadcast closes,
    // and `registerWindow` makes it a loaded window that broadcasts can find by its object name.
    explicit FakeWindow(const QString& name, const QString& tag = QString(), bool failing = false)
        : m_failing(failing)
    {
        setObjectName(name);
        if (!tag.isEmpty())
            setProperty("Tag", tag);
        setAttribute(Qt::WA_DeleteOnClose);
        registerWindow(this);
    }
    // Exposed as the `NumRejestr` property, so a broadcast can set it by name; -1 marks it as
    // never set.
    qint32 numRejestr = -1;

public Q_SLOTS:
    // Appends the number only once it is set, e.g. after `NumRejestr` = 2 the log reads
    // "dlgParRejMg.RejestrChange2", while other windows log a plain "RejestrChange".
    void RejestrChange() { note(QStringLiteral("RejestrChange") + (numRejestr >= 0 ? QString::number(numRejestr) : QString())); }
    void BaseChange() { note(QStringLiteral("BaseChange")); }
    void MonthChange() { note(QStringLiteral("MonthChange")); }

private:
    void note(const QString& member)
    {
        heard() << objectName() + QLatin1Char('.') + member;
        // A failing window logs the call before throwing, so the log shows that it was reached,
        // and tests can check that the windows after it still heard.
        if (m_failing)
            throw std::runtime_error("window failed");
    }
    bool m_failing;
};

// A window without any of the broadcast members.
QWidget* plainWindow(const QString& name)
{
    // Registered like a `FakeWindow` but without any broadcast slot, so the tests show that
    // broadcasts skip windows lacking the member.
    auto* w = new QWidget;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    registerWindow(w);
    return w;
}

class ContextTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        heard().clear();
        registers.setSQL(stock::RejestryListaSql);
        registers.setSlownik(QStringLiteral("SWRMG"));
        months.setSQL(MonthPickerSql);
        // The nullable months picker shows "..." for its null entry at index 0, the "no month"
        // state that the fallback tests expect.
        months.setCanBeNull(true);
        months.setNullString(QStringLiteral("..."));
        months.setSlownik(QStringLiteral("DBOKO"));
        // Must precede any `UstawKontekstBazy` call, because the context fills and reads these two
        // combos.
        setContextPickers(&registers, &months);
        // The counters let tests prove that restoring values sets the pickers without emitting
        // Click.
        QObject::connect(&months, &zan::ZanListBase::Click, [this] { ++monthClicks; });
        QObject::connect(&registers, &zan::ZanListBase::Click, [this] { ++registerClicks; });
    }
    // Four registers (Beta hidden from the user, Bez without a numbering template) and two
    // periods, the user "AD" logged in.
    void standardDatabase()
    {
        openDatabase();
        addRegister(1, QStringLiteral("Zeta"), QStringLiteral("PZ,WZ"), QString());
        addRegister(2, QStringLiteral("Alfa"), QStringLiteral("WZ;PZ;MP"), QStringLiteral("A1"));
        addRegister(3, QStringLiteral("Beta"), QStringLiteral("PZ"), QString());
        // Only Bez passes a fifth, empty argument; per the comment above, this is what leaves it
        // without a numbering template.
        addRegister(4, QStringLiteral("Bez"), QStringLiteral("PZ"), QString(), QString());
        addPeriod(3, 2024);
        addPeriod(4, 2024);
        addPeriod(12, 2023);
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
        // The value "3," under user AD's swrmg key is what keeps Beta (id 3) out of the picker, as
        // the first test's list of names shows.
        ASSERT_TRUE(BaseParSave(BaseDb(), wykKey(QStringLiteral("AD"), QStringLiteral("swrmg")), QStringLiteral("3,")));
    }
    // Stores the values as strings, so cases can remember non-numbers and empty values.
    void remember(const QString& rejestr, const QString& miesiac, const QString& rok)
    {
        RegParProgSave(QStringLiteral("Rejestr"), rejestr);
        RegParProgSave(QStringLiteral("Miesiac"), miesiac);
        RegParProgSave(QStringLiteral("Rok"), rok);
    }
    QStringList registerNames() const
    {
        QStringList out;
        for (int i = 0; i < registers.ListCount(); ++i)
            out << registers.comboBox()->itemText(i);
        return out;
    }

    zan::ZanCombo registers;
    zan::ZanCombo months;
    int monthClicks = 0;
    int registerClicks = 0;
};

TEST_F(ContextTest, DatabaseContextRestoresRememberedRegisterAndMonthWithoutClicks)
{
    standardDatabase();
    // This program row makes `JestProgramFA` true, while `ZM` and `SP`, which have no row, stay
    // false.
    exec(QStringLiteral("INSERT INTO dbprg (Indprg, Nazwa) VALUES ('FA', 'Faktury')"));
    remember(QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("2024"));

    UstawKontekstBazy();

    const WorkingContext& ctx = workingContext();
    // Sorted by name, with Beta missing because it is hidden for AD.
    EXPECT_EQ(registerNames(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Bez"), QStringLiteral("Zeta")}));
    EXPECT_EQ(ctx.RejestrId, 2);
    EXPECT_EQ(ctx.RejestrNazwa, QStringLiteral("Alfa"));
    EXPECT_EQ(ctx.RejestrDokumenty, QStringLiteral("WZ;PZ;MP"));
    EXPECT_EQ(ctx.RejestrOznaczenie, QStringLiteral("A1"));
    EXPECT_EQ(ctx.RejestrMetoda, stock::MetodaWyceny::FIFO);
    EXPECT_TRUE(ctx.RejestrNumAuto);
    EXPECT_EQ(ctx.RejestrNumeracja.NumSzablon, QStringLiteral("Numer"));
    EXPECT_FALSE(ctx.AutoMP);
    // Setting the context writes "Nie" into the database parameter; the "x" default would show if
    // nothing had been written.
    EXPECT_EQ(BaseParRead(BaseDb(), QStringLiteral("MGAUTOMP"), QStringLiteral("x")), QStringLiteral("Nie"));
    EXPECT_EQ(months.Text(), QStringLiteral("04.2024"));
    EXPECT_EQ(ctx.AktMiesiac, 4);
    EXPECT_EQ(ctx.AktRok, 2024);
    EXPECT_TRUE(ctx.JestProgramFA);
    EXPECT_FALSE(ctx.JestProgramZM);
    EXPECT_FALSE(ctx.JestProgramSP);
    // No clicks and no click block left on: the values were placed silently and the block was
    // released afterwards.
    EXPECT_EQ(monthClicks, 0);
    EXPECT_EQ(registerClicks, 0);
    EXPECT_FALSE(months.BlockClick());
    EXPECT_FALSE(registers.BlockClick());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(ContextTest, UnknownRememberedValuesFallBackToFirstRegisterAndNoMonth)
{
    standardDatabase();
    // Hidden, missing, not a number; a period the database lacks, and none at all.
    const struct {
        QString rejestr, miesiac, rok;
    } cases[] = {
        {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2024")},
        {QStringLiteral("77"), QString(), QString()},
        {QStringLiteral("abc"), QStringLiteral("03"), QStringLiteral("2024")},
    };
    for (const auto& c : cases) {
        RegPakietKeyCreate();
        remember(c.rejestr, c.miesiac, c.rok);
        UstawKontekstBazy();
        // Every case falls back the same way: Alfa, the first listed register, and the "..."
        // entry, with month and year 0.
        EXPECT_EQ(registers.Text(), QStringLiteral("Alfa")) << c.rejestr.toStdString();
        EXPECT_EQ(RejestrId(), 2);
        EXPECT_EQ(months.Text(), QStringLiteral("...")) << c.miesiac.toStdString();
        EXPECT_EQ(AktMiesiac(), 0);
        EXPECT_EQ(AktRok(), 0);
    }
}

TEST_F(ContextTest, RegisterWithoutNumberingTemplateCountsAsNone)
{
    standardDatabase();
    remember(QStringLiteral("4"), QString(), QString());
    UstawKontekstBazy();
    EXPECT_EQ(registers.Text(), QStringLiteral("Bez"));
    // Bez is shown in the picker, but a register without a numbering template leaves the context
    // as if no register were chosen.
    EXPECT_EQ(RejestrId(), 0);
    EXPECT_TRUE(workingContext().RejestrNazwa.isEmpty());
    EXPECT_FALSE(workingContext().RejestrNumAuto);
}

TEST_F(ContextTest, ClosedDatabaseLeavesNoContextBehind)
{
    standardDatabase();
    remember(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2024"));
    UstawKontekstBazy();
    ASSERT_EQ(RejestrId(), 2);
    BaseDisconnect();
    // With no database, setting the context empties the ids, the month and both picker lists, and
    // reports no error.
    UstawKontekstBazy();
    EXPECT_EQ(RejestrId(), 0);
    EXPECT_TRUE(workingContext().RejestrOznaczenie.isEmpty());
    EXPECT_EQ(AktMiesiac(), 0);
    EXPECT_EQ(registers.ListCount(), 0);
    EXPECT_EQ(months.ListCount(), 0);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(ContextTest, RegisterBroadcastReachesListedWindowsInLoadOrderAndClosesLotPicker)
{
    standardDatabase();
    remember(QStringLiteral("1"), QString(), QString());
    UstawKontekstBazy();
    // Load order matters: the log must follow it. Only the four warehouse windows that have the
    // member hear, dajMGKAR is closed instead, and the upper-case KARMGREM does not match.
    new FakeWindow(QStringLiteral("dokMGPOZ"));
    new FakeWindow(QStringLiteral("karSWKON"));          // not a warehouse window
    QPointer<QWidget> lots = new FakeWindow(QStringLiteral("dajMGKAR"));
    new FakeWindow(QStringLiteral("karMGDOK"), QString(), true); // fails, the others still hear
    plainWindow(QStringLiteral("karMGKAR"));             // without the member
    auto* params = new FakeWindow(QStringLiteral("dlgParRejMg"));
    new FakeWindow(QStringLiteral("KARMGREM"));          // names compare exactly
    new FakeWindow(QStringLiteral("dlgNapraw"));

    // The picker's value is changed first; `RejestrZmiana` then takes the register from it.
    registers.setValue(vb::Variant(qint32(2)));
    RejestrZmiana();

    // karMGDOK's throw does not stop dlgParRejMg and dlgNapraw from hearing.
    EXPECT_EQ(heard(), (QStringList{QStringLiteral("dokMGPOZ.RejestrChange"), QStringLiteral("karMGDOK.RejestrChange"),
                                    QStringLiteral("dlgParRejMg.RejestrChange2"),
                                    QStringLiteral("dlgNapraw.RejestrChange")}));
    EXPECT_EQ(params->numRejestr, 2);
    // The lot picker is either deleted (the `QPointer` is null thanks to `WA_DeleteOnClose`) or at
    // least no longer found as loaded.
    EXPECT_TRUE(lots.isNull() || findLoadedWindow(QStringLiteral("dajMGKAR")) == nullptr);
    EXPECT_EQ(RejestrId(), 2);
}

TEST_F(ContextTest, MonthClickReachesExactlyTheCardFiles)
{
    standardDatabase();
    UstawKontekstBazy();
    // Only windows tagged exactly "kartoteka" that also have `MonthChange` hear. karSWKON lacks
    // the member, karMGPOZ's capitalised tag does not match, and karMGREM throws without stopping
    // dajMGDOK.
    new FakeWindow(QStringLiteral("karMGDOK"), QStringLiteral("kartoteka"));
    new FakeWindow(QStringLiteral("dokMGDOK"), QStringLiteral("dokument"));
    plainWindow(QStringLiteral("karSWKON"))->setProperty("Tag", QStringLiteral("kartoteka"));
    new FakeWindow(QStringLiteral("karMGPOZ"), QStringLiteral("Kartoteka"));
    new FakeWindow(QStringLiteral("karMGREM"), QStringLiteral("kartoteka"), true);
    new FakeWindow(QStringLiteral("dajMGDOK"), QStringLiteral("kartoteka"));

    // The text "12.2023" yields month 12 and year 2023.
    months.setText(QStringLiteral("12.2023"));
    monthChangeBroadcast();
    EXPECT_EQ(AktMiesiac(), 12);
    EXPECT_EQ(AktRok(), 2023);
    EXPECT_EQ(heard(), (QStringList{QStringLiteral("karMGDOK.MonthChange"), QStringLiteral("karMGREM.MonthChange"),
                                    QStringLiteral("dajMGDOK.MonthChange")}));

    heard().clear();
    // Choosing "..." zeroes month and year, yet the same three windows hear again.
    months.setListIndex(0); // "...": no month, and the same broadcast
    monthChangeBroadcast();
    EXPECT_EQ(AktMiesiac(), 0);
    EXPECT_EQ(AktRok(), 0);
    EXPECT_EQ(heard().size(), 3);
}

TEST_F(ContextTest, RegisterCheckOffersTheWizardAndStillAnswersFalse)
{
    int wizards = 0;
    setRegisterWizard([&] { ++wizards; });
    const QString question = QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie przynajmniej jednego "
                                            "rejestru magazynowego. Chcesz zdefiniować rejestr teraz?");
    testing::ScriptedPrompts prompts;
    // Two scripted answers to the same question with Yes/No buttons: Yes runs the wizard once and
    // still answers false, because no register exists yet; No skips the wizard.
    prompts.expectMessage(question, ui::vbYes, ui::vbYesNo | ui::vbInformation)
        .expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbInformation);
    EXPECT_FALSE(SprawdzRejestrIstnieje());
    EXPECT_EQ(wizards, 1);
    EXPECT_FALSE(SprawdzRejestrIstnieje());
    EXPECT_EQ(wizards, 1);

    standardDatabase();
    remember(QStringLiteral("1"), QString(), QString());
    UstawKontekstBazy();
    // Once a register is restored, the check answers true without asking.
    EXPECT_TRUE(SprawdzRejestrIstnieje());
}

TEST_F(ContextTest, DocumentKindCaptionsFollowTheRegisterMarker)
{
    const struct {
        QString code;
        QString caption;
    } cases[] = {
        {QStringLiteral("PZ"), QStringLiteral("PZ - Przyjęcie z zewnątrz")},
        {QStringLiteral("WZ"), QStringLiteral("WZ - Wydanie na zewnątrz")},
        {QStringLiteral("RW"), QStringLiteral("RW - Rozchód wewnętrzny")},
        {QStringLiteral("ZW"), QStringLiteral("ZW - Zwrot wewnętrzny")},
        {QStringLiteral("PW"), QStringLiteral("PW - Przyjęcie wyrobu z produkcji")},
        {QStringLiteral("MP"), QStringLiteral("MP - Przyjęcie z innego magazynu")},
        {QStringLiteral("MR"), QStringLiteral("MR - Wydanie do innego magazynu")},
        {QStringLiteral("PL"), QStringLiteral("PL - Protokół likwidacji")},
        {QStringLiteral("P+"), QStringLiteral("P+ - Protokół różnic dodatnich")},
        {QStringLiteral("P-"), QStringLiteral("P- - Protokół różnic ujemnych")},
        {QStringLiteral("BO"), QStringLiteral("??")},
        {QStringLiteral("pz"), QStringLiteral("??")},
        {QString(), QStringLiteral("??")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NazwaDokumentu(c.code), c.caption) << c.code.toStdString();

    standardDatabase();
    remember(QStringLiteral("2"), QString(), QString()); // marker "A1"
    UstawKontekstBazy();
    EXPECT_EQ(NazwaDokumentu(QStringLiteral("MR")), QStringLiteral("MR - Wydanie do innego magazynu A1"));
    EXPECT_EQ(NazwaDokumentu(QStringLiteral("BO")), QStringLiteral("?? A1"));
}

TEST_F(ContextTest, KindListsKeepTheFixedOrder)
{
    const struct {
        QString kinds;
        QString lead;
        bool codesOnly;
        QStringList texts;
    } cases[] = {
        {QStringLiteral("PZ,WZ"), QString(), false,
         {QStringLiteral("PZ - Przyjęcie z zewnątrz"), QStringLiteral("WZ - Wydanie na zewnątrz")}},
        {QStringLiteral("WZ PZ"), QString(), false,
         {QStringLiteral("PZ - Przyjęcie z zewnątrz"), QStringLiteral("WZ - Wydanie na zewnątrz")}},
        {QStringLiteral("P-;WZ;P+;PZ"), QStringLiteral("x"), true,
         {QStringLiteral("..."), QStringLiteral("PZ"), QStringLiteral("WZ"), QStringLiteral("P+"), QStringLiteral("P-")}},
        {QStringLiteral("pz,bo"), QStringLiteral("..."), true, {QStringLiteral("...")}},
        {QString(), QString(), true, {}},
    };
    // Entries come out in the fixed kind order whatever the input order or separator (comma, space
    // or semicolon), and unknown or lower-case codes are dropped. A non-empty lead adds a "..."
    // entry first, and `codesOnly` shows bare codes.
    for (const auto& c : cases) {
        zan::ZanCombo list;
        // A stale entry proves that the list is cleared before it is filled.
        list.AddEntry(vb::Variant(QStringLiteral("old")), QStringLiteral("old"));
        WypelnijDokumentyRejestru(c.kinds, list, c.lead, c.codesOnly);
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i)
            texts << list.comboBox()->itemText(i);
        EXPECT_EQ(texts, c.texts) << c.kinds.toStdString();
        // The first entry is selected when there is one; an empty list has index -1.
        EXPECT_EQ(list.ListIndex(), c.texts.isEmpty() ? -1 : 0);
        if (!c.lead.isEmpty()) {
            // The lead entry carries an empty-string value.
            EXPECT_EQ(list.Value(), vb::Variant(QString()));
        }
    }
}

TEST_F(ContextTest, StartWindowChoices)
{
    zan::ZanCombo list;
    // Five fixed choices; the first, "(brak)", has an empty value.
    WypelnijOknaStartowe(list);
    ASSERT_EQ(list.ListCount(), 5);
    const QStringList values = {QString(), QStringLiteral("Zedezaz"), QStringLiteral("Dokumenty"),
                                QStringLiteral("Kontrahenci"), QStringLiteral("Produkty")};
    const QStringList texts = {QStringLiteral("(brak)"), QStringLiteral("Kartoteka magazynowa"),
                               QStringLiteral("Kartoteka dokumentów"), QStringLiteral("Kontrahenci"),
                               QStringLiteral("Produkty")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.keys()[i], vb::Variant(values[i]));
        EXPECT_EQ(list.comboBox()->itemText(i), texts[i]);
    }
}

// The database switch: the same file without force does nothing; a broken file falls back
// to the previous database, and the open windows hear BaseChange (the line editor closes).
TEST_F(ContextTest, SwitchToBrokenFileFallsBackToThePreviousDatabase)
{
    const QString first = openDatabase(QStringLiteral("first.mdb"));
    addRegister(1, QStringLiteral("Główny"), QStringLiteral("PZ"), QString());
    addAdministrator();
    const QString broken = dir.filePath(QStringLiteral("broken.mdb"));
    {
        // Plain text bytes, so opening this file as a database fails.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no database");
    }
    zan::ZanCombo baza;
    ComboBasePicker picker(&baza);
    picker.AddEntry(first, QStringLiteral("first"));
    picker.AddEntry(broken, QStringLiteral("broken"));
    BaseList() = {BaseListEntry{QStringLiteral("first"), first, {}, false, BuiltInAdmin},
                  BaseListEntry{QStringLiteral("broken"), broken, {}, false, BuiltInAdmin}};
    picker.setValue(first);
    UstawKontekstBazy();
    ASSERT_EQ(RejestrId(), 1);

    // The already open file without force returns false and broadcasts nothing.
    EXPECT_FALSE(BazaZmien(picker, false, false)); // the open file again: nothing
    EXPECT_TRUE(heard().isEmpty());

    new FakeWindow(QStringLiteral("karMGDOK"));
    // The line editor is a plain window without `BaseChange`; the switch closes it rather than
    // notifying it.
    QPointer<QWidget> lineEditor = plainWindow(QStringLiteral("dokMGPOZ"));
    auto* params = new FakeWindow(QStringLiteral("dlgParRejMg"));
    // sloSWJED throws, and the windows after it must still hear.
    new FakeWindow(QStringLiteral("sloSWJED"), QString(), true);
    new FakeWindow(QStringLiteral("dajSWPRO"));
    // dlgZnajdz has the member but is absent from the expected log, so this broadcast does not
    // reach it.
    new FakeWindow(QStringLiteral("dlgZnajdz"));
    new FakeWindow(QStringLiteral("dlgNapraw"));

    picker.setValue(broken);
    // Returns true although the connection falls back to first.mdb: the picker reverts and one
    // BaseConnect report is made. The context is restored to register 1, which dlgParRejMg
    // receives.
    EXPECT_TRUE(BazaZmien(picker, false, false));
    ASSERT_TRUE(BaseConnected());
    EXPECT_EQ(BaseDb().Name(), first);
    EXPECT_EQ(picker.Value(), first);
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseConnect")});
    EXPECT_EQ(RejestrId(), 1);
    EXPECT_EQ(params->numRejestr, 1);
    EXPECT_EQ(heard(), (QStringList{QStringLiteral("karMGDOK.BaseChange"), QStringLiteral("dlgParRejMg.BaseChange"),
                                    QStringLiteral("sloSWJED.BaseChange"), QStringLiteral("dajSWPRO.BaseChange"),
                                    QStringLiteral("dlgNapraw.BaseChange")}));
    EXPECT_EQ(findLoadedWindow(QStringLiteral("dokMGPOZ")), nullptr);

    heard().clear();
    errors.clear();
    // The forced reopen reports no errors, reaches the same five listeners (the line editor is
    // already gone), and leaves the built-in administrator loaded.
    EXPECT_TRUE(BazaZmien(picker, true, true)); // forced, as after "Otwórz...": closed and opened again
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(heard().size(), 5);
    EXPECT_EQ(UserId(), BuiltInAdmin);
    EXPECT_TRUE(UserLoaded());
}

} // namespace
} // namespace zz

#include "working_context_test.moc"
