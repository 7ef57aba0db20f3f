/*
 * Keeps one process-wide WorkingContext and the main window's two pickers in function-local
 * statics, and rebuilds the context from the open database and those pickers. UstawKontekstBazy
 * runs the full sequence. The pickers get a row source and the sibling-program flags are read.
 * WypelnijRejestry selects a register and the month picker is refreshed and set. Then
 * OdczytMgRejestr and MiesiacZmiana copy the pickers' values into the context. Every programmatic
 * picker write happens under a ClickBlock. A register move reaches the loaded windows only through
 * registerBroadcast.
 */
#include "stock/working_context.h"

#include <memory>
#include <QApplication>
#include <QPointer>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/database_parameters.h"
#include "app/database/register_access.h"
#include "app/database/text_split.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_registry.h"
#include "controls/zan_list_base.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

WorkingContext& context()
{
    // Created on first use and shared by every routine; resetWorkingContext assigns over this
    // object, so references returned by workingContext stay valid.
    static WorkingContext ctx;
    return ctx;
}

struct Pickers {
    // QPointer turns null when the widget is destroyed, so registerPicker and monthPicker then
    // answer nullptr and the routines pass the picker over.
    QPointer<zan::ZanListBase> registers;
    QPointer<zan::ZanListBase> months;
    std::function<void()> wizard;
};

Pickers& pickers()
{
    static Pickers p;
    return p;
}

// Blocks a picker's click for as long as it lives, also when the step in between fails.
class ClickBlock {
public:
    explicit ClickBlock(zan::ZanListBase* list) : m_list(list)
    {
        if (m_list)
            m_list->setBlockClick(true);
    }
    ~ClickBlock()
    {
        if (m_list)
            m_list->setBlockClick(false);
    }

private:
    // QPointer, so the destructor does not touch a picker destroyed while the click was blocked.
    QPointer<zan::ZanListBase> m_list;
};

// Resets the register fields only; RejestrNumeracja, the month, the year and the sibling-program
// flags are left as they are.
void clearRegisterFields()
{
    WorkingContext& ctx = context();
    ctx.RejestrId = 0;
    ctx.RejestrNazwa.clear();
    ctx.RejestrDokumenty.clear();
    ctx.RejestrOznaczenie.clear();
    ctx.RejestrMetoda.reset();
    ctx.RejestrNumAuto = false;
    ctx.RejestrNumEdycja = false;
    ctx.RejestrNumMiesieczna = false;
    ctx.AutoMP = false;
}

// Converts with vb::Val and answers 0 when any exception is thrown, so WypelnijRejestry always
// hands the picker a number.
qint32 valOrZero(const QString& text)
{
    try {
        return vb::Variant(vb::Val(text)).toLong();
    } catch (...) {
        return 0;
    }
}

} // namespace

const WorkingContext& workingContext()
{
    return context();
}

void resetWorkingContext()
{
    // A default-constructed context, so every field returns to its in-class initializer.
    context() = WorkingContext{};
}

void setContextPickers(zan::ZanListBase* registers, zan::ZanListBase* months)
{
    pickers().registers = registers;
    pickers().months = months;
}

zan::ZanListBase* registerPicker()
{
    return pickers().registers.data();
}

zan::ZanListBase* monthPicker()
{
    return pickers().months.data();
}

void setRegisterWizard(std::function<void()> wizard)
{
    pickers().wizard = std::move(wizard);
}

void UstawKontekstBazy()
{
    // Restored at the end; every step in between runs inside runIgnoringErrors.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    zan::ZanListBase* months = monthPicker();
    zan::ZanListBase* registers = registerPicker();
    // Read once, so the pickers, the flags and the month step all follow the same answer.
    const bool connected = BaseConnected();
    runIgnoringErrors([&] {
        // Without a database the pickers lose their rows, so nothing of the previous
        // database stays chosen.
        std::shared_ptr<zan::RowSource> source;
        // Stays null without a connection, which detaches both pickers from any database.
        if (connected)
            source = std::make_shared<DaoRowSource>(BaseDb());
        for (zan::ZanListBase* picker : {months, registers}) {
            if (!picker)
                continue;
            picker->setDatabase(source);
            if (!connected) {
                ClickBlock block(picker);
                // Emptied under a click block so clearing raises no click.
                picker->Clear();
            }
        }
    });
    runIgnoringErrors([&] {
        WorkingContext& ctx = context();
        // The && short-circuits, so BaseDb is not queried when disconnected and each flag is
        // false.
        ctx.JestProgramZM = connected && BasePrgExists(BaseDb(), QStringLiteral("ZM"));
        ctx.JestProgramFA = connected && BasePrgExists(BaseDb(), QStringLiteral("FA"));
        ctx.JestProgramSP = connected && BasePrgExists(BaseDb(), QStringLiteral("SP"));
    });
    if (connected) {
        // Filled before OdczytMgRejestr at the end reads the picker's value.
        runIgnoringErrors([] { WypelnijRejestry(); });
        runIgnoringErrors([&] {
            if (!months)
                return;
            // The month broadcast must not run while the database is being set up.
            ClickBlock block(months);
            runIgnoringErrors([&] { months->Refresh(); });
            runIgnoringErrors([&] {
                // Builds "Miesiac.Rok" from the remembered parameters to match MonthPickerSql's
                // bound column miesiac & '.' & rok, e.g. "3" and "2024" give "3.2024".
                months->setValue(vb::Variant(RegParProgRead(QStringLiteral("Miesiac"), QString()) + QLatin1Char('.')
                                             + RegParProgRead(QStringLiteral("Rok"), QString())));
            });
        });
    }
    // Run also when disconnected; OdczytMgRejestr then clears the register fields because
    // BaseConnected is false.
    runIgnoringErrors([] { OdczytMgRejestr(); });
    runIgnoringErrors([] { MiesiacZmiana(); });
    QApplication::restoreOverrideCursor();
}

void WypelnijRejestry()
{
    zan::ZanListBase* registers = registerPicker();
    if (!registers)
        return;
    ClickBlock block(registers);
    SqlExclude(*registers, QStringLiteral("swrmg"), QStringLiteral("indrmg"));
    // Selected while the click is blocked, so this selection broadcasts nothing; valOrZero turns
    // an unreadable parameter into 0.
    registers->setValue(vb::Variant(valOrZero(RegParProgRead(QStringLiteral("Rejestr"), QString()))));
}

void OdczytMgRejestr()
{
    WorkingContext& ctx = context();
    try {
        zan::ZanListBase* registers = registerPicker();
        // A missing picker counts as no selection.
        const vb::Variant v = registers ? registers->Value() : vb::Variant::null();
        if (v.isNull() || !BaseConnected()) {
            clearRegisterFields();
            return;
        }
        // Fills ctx.RejestrNumeracja first; a false answer treats the register as none.
        if (!stock::NumerSzablonOdczyt(BaseDb(), QStringLiteral("swrmg"), v, ctx.RejestrNumeracja)) {
            clearRegisterFields();
            return;
        }
        const std::optional<stock::RejestrMg> row = stock::rejestrOdczyt(BaseDb(), v.toLong());
        if (!row) {
            // Deleted by another copy since the numbering was read: no stale register.
            clearRegisterFields();
        } else {
            ctx.RejestrId = v.toLong();
            ctx.RejestrNazwa = row->nazwa;
            ctx.RejestrDokumenty = row->Dokumenty;
            ctx.RejestrOznaczenie = row->Oznaczenie;
            ctx.RejestrMetoda = row->Metoda;
            ctx.RejestrNumAuto = row->NumAuto;
            ctx.RejestrNumEdycja = row->NumEdycja;
            ctx.RejestrNumMiesieczna = row->NumMiesieczna;
        }
        // Runs after both branches, so AutoMP follows the parameter even when the row vanished;
        // only the exact text "Tak" sets it.
        ctx.AutoMP = BaseParRead(BaseDb(), QStringLiteral("MGAUTOMP"), QStringLiteral("Nie")) == QLatin1String("Tak");
    } catch (...) {
        // Fields written before the exception keep their new values.
        ErrorShow(QStringLiteral("OdczytMgRejestr"));
    }
}

void OdswiezRejestr()
{
    OdczytMgRejestr();
}

void RejestrZmiana()
{
    OdczytMgRejestr();
    // Read first, so the broadcast and dlgParRejMg's NumRejestr carry the new RejestrId.
    registerBroadcast();
}

void registerBroadcast()
{
    static const QStringList Receivers = {
        QStringLiteral("karMGKAR"), QStringLiteral("karMGREM"), QStringLiteral("karMGDOK"), QStringLiteral("karMGPOZ"),
        QStringLiteral("dokMGDOK"), QStringLiteral("dokMGPOZ"), QStringLiteral("dlgNapraw"),
    };
    // One runIgnoringErrors per window, so a failing window does not stop the others.
    for (QWidget* w : loadedWindows()) {
        const QString name = w->objectName();
        runIgnoringErrors([&] {
            if (name == QLatin1String("dajMGKAR")) {
                unloadWindow(w);
            } else if (Receivers.contains(name)) {
                callMember(w, "RejestrChange");
            } else if (name == QLatin1String("dlgParRejMg")) {
                w->setProperty("NumRejestr", RejestrId());
                callMember(w, "RejestrChange");
            }
        });
    }
}

void refreshRegistersForUser()
{
    // Compared after both steps to decide whether the windows must hear of a move.
    const qint32 before = RejestrId();
    WypelnijRejestry();
    OdswiezRejestr();
    // The open windows show the register they last heard of: a user who cannot see it, or
    // whose remembered register is another, moves the program to another register.
    if (RejestrId() != before)
        registerBroadcast();
}

void keepWorkingRegister(qint32 id, const QString& name)
{
    // Nothing to do for a non-positive id or when that register is already current.
    if (id <= 0 || RejestrId() == id)
        return;
    zan::ZanListBase* registers = registerPicker();
    // Checked first so setValue only gets an id the picker lists.
    if (registers && registers->Exists(vb::Variant(id))) {
        {
            // The inner scope releases the block before the register is read.
            ClickBlock block(registers);
            registers->setValue(vb::Variant(id));
        }
        OdczytMgRejestr();
        registerBroadcast();
        // Returns quietly only when the requested register was really read; a vanished row or
        // missing template falls through to the message.
        if (RejestrId() == id)
            return;
    }
    const QString now = RejestrId() > 0
                            ? QStringLiteral("Program pracuje w rejestrze magazynowym: ") + workingContext().RejestrNazwa
                                  + QLatin1Char('.')
                            : QStringLiteral("Nie wybrano żadnego rejestru magazynowego.");
    ui::MsgBox(QStringLiteral("Rejestr magazynowy: ") + name + QStringLiteral(" nie jest już dostępny. ") + now,
               ui::vbOKOnly | ui::vbInformation, programTitle());
}

void MiesiacZmiana()
{
    // These zeros stay when the lambda throws.
    std::uint8_t month = 0;
    std::int16_t year = 0;
    runIgnoringErrors([&] {
        zan::ZanListBase* months = monthPicker();
        const vb::Variant value = months ? months->Value() : vb::Variant::null();
        PeriodSplit(value, month, year);
    });
    context().AktMiesiac = month;
    context().AktRok = year;
}

bool SprawdzRejestrIstnieje()
{
    if (RejestrId() > 0)
        return true;
    const int answer = ui::MsgBox(QStringLiteral("Dla wykonania operacji niezbędne jest zdefiniowanie przynajmniej "
                                                 "jednego rejestru magazynowego. Chcesz zdefiniować rejestr teraz?"),
                                  ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton1, programTitle());
    // Without a wizard a Yes only closes the box; the answer is false either way, so the caller
    // must check again after the wizard.
    if (answer == ui::vbYes && pickers().wizard)
        pickers().wizard();
    return false;
}

void WypelnijOknaStartowe(zan::ZanListBase& list)
{
    // Cleared first so repeated calls do not duplicate the entries.
    list.Clear();
    list.AddEntry(vb::Variant(QString()), QStringLiteral("(brak)"));
    list.AddEntry(vb::Variant(QStringLiteral("Zedezaz")), QStringLiteral("Kartoteka magazynowa"));
    list.AddEntry(vb::Variant(QStringLiteral("Dokumenty")), QStringLiteral("Kartoteka dokumentów"));
    list.AddEntry(vb::Variant(QStringLiteral("Kontrahenci")), QStringLiteral("Kontrahenci"));
    list.AddEntry(vb::Variant(QStringLiteral("Produkty")), QStringLiteral("Produkty"));
}

} // namespace zz
