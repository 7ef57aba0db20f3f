// The two writers share one loop (rights, delete question, transaction, row check, closing
// message, refresh); each fills its own record.
#include "dictionaries/import_writers.h"

#include <functional>
#include <vector>
#include <QWidget>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/window_registry.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_file.h"
#include "dictionaries/import_row_check.h"
#include "dictionaries/import_simulation.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"

namespace zz {
namespace {

// Opens the closing message only when no row was refused.
const QString Poprawnie = QStringLiteral("Dane zostały poprawnie zaimportowane.");
const QString NothingImported =
    QStringLiteral("Nie zaimportowano żadnego wiersza. Dane słownika nie zostały zmienione.");

// Refuses Null, Empty, Missing and the sheet's null entry "(brak)". EmptyToNull runs first, so
// whatever it turns into Null is refused too, such as the empty text.
bool notChosen(const vb::Variant& value)
{
    const vb::Variant v = EmptyToNull(value);
    return v.isNull() || v.isEmpty() || v.isMissing()
           || (v.isString() && v.toString() == QLatin1String("(brak)"));
}

// The parameter as written: Null when not chosen.
vb::Variant chosen(const vb::Variant& value)
{
    // Used for the optional contractor parameters, so "(brak)" is written as Null and never as
    // text.
    return notChosen(value) ? vb::Variant::null() : value;
}

// The names writeImport needs to write into one dictionary table, check its records and refresh
// its card window; the field comments show the contractor values.
struct ImportTarget {
    QString table;       // "swkon"
    QString checkName;   // the table name RstCheck takes, "SWKON"
    QString keyColumn;   // "indkon"
    QString cardWindow;  // "karSWKON"
};

// Fills the new record of grid row r; the fields were looked up once, in `names` order.
using RecordFiller = std::function<void(std::vector<dao::Field>& fields, const ImportGrid& grid, int r)>;

// With two rows written and none refused the result is "Dane zostały poprawnie zaimportowane.
// Zaimportowano wierszy: 2.". With refusals the success sentence is left out and the refusals' own
// text follows the count.
QString closingMessage(int imported, const ImportRefusals& refusals)
{
    if (refusals.count() == 0)
        return Poprawnie + QStringLiteral(" Zaimportowano wierszy: %1.").arg(imported);
    return QStringLiteral("Zaimportowano wierszy: %1. ").arg(imported) + refusals.text();
}

// Nothing was written, and nothing of the import stays: said with the rows refused, or with
// the grid's emptiness when it held no row.
void sayNothingImported(const ImportRefusals& refusals)
{
    // When no row was refused, the reason is an empty grid, so importNoDataText is shown instead
    // of an empty list.
    ui::MsgBox(NothingImported + QLatin1Char('\n') + (refusals.count() > 0 ? refusals.text() : importNoDataText()),
               ui::vbExclamation);
}

// Writes the rows in one transaction with the deletion asked for. An import that would write
// no row (none read, every row refused) is rolled back, the deletion included: a wrong
// separator must not cost the user the whole dictionary.
bool writeImport(const ImportGrid& grid, const ImportChoices& choices, const ImportTarget& target,
                 const QStringList& names, const RecordFiller& fill)
{
    // Checked before the delete question, so a grid with nothing to write asks nothing and opens
    // no transaction.
    if (!importHasRowToWrite(grid)) {
        sayNothingImported(importRowRefusals(grid));
        return false;
    }
    // The question defaults to No, and any answer but Yes ends the import before the database is
    // touched.
    if (choices.deleteFirst
        && ui::MsgBox(QStringLiteral("Usunąć przed importem dane ze słownika: ") + choices.dictionaryText + QLatin1Char('?'),
                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2)
               != ui::vbYes)
        return false;
    // Declared outside the try so the catch can name the grid row being written. It is reset to 0
    // after the loop, so a failure while closing or committing is reported as record 0.
    int r = 0;
    int imported = 0;
    ImportRefusals refusals;
    try {
        dao::Database& db = BaseDb();
        // Opened before the DELETE so the deletion and every added row share one transaction;
        // leaving the block without commit rolls all of it back.
        dao::Transaction transaction(BaseWs());
        if (choices.deleteFirst)
            db.Execute(QStringLiteral("DELETE FROM ") + target.table, dao::dbFailOnError);
        // Filtered on key 0, this recordset serves only to add records through AddNew.
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + target.table + QStringLiteral(" WHERE ")
                                                 + target.keyColumn + QStringLiteral(" = 0"),
                                             dao::RecordsetType::Dynaset);
        // Each field is looked up once by name. The filler then writes by position: k for grid
        // column k+1, followed by the extra fields.
        std::vector<dao::Field> fields;
        for (const QString& name : names)
            fields.push_back(rs.Fields(name));
        for (r = 1; r < grid.rowCount(); ++r) {
            // A refused row never starts a record, so there is nothing to cancel.
            if (const std::optional<QString> reason = importRowRefusal(grid, r)) {
                refusals.add(r, *reason);
                continue;
            }
            rs.AddNew();
            fill(fields, grid, r);
            // The table's rules run on the filled record before Update. A refusal cancels only
            // that record, and the loop goes on with the next row.
            if (const std::optional<QString> message = rstCheckMessage(db, rs, target.checkName)) {
                rs.CancelUpdate();
                refusals.add(r, *message);
                continue;
            }
            // A database error here raises and rolls back the whole import, including rows already
            // saved.
            rs.Update();
            ++imported;
        }
        rs.Close();
        r = 0;
        // Without a row written, leaving the block rolls the deletion back.
        if (imported > 0)
            transaction.commit();
    } catch (...) {
        // The transaction guard has rolled back by now: nothing of this import stays.
        ErrorShow(QStringLiteral("Błąd importu danych, rekord: ") + QString::number(r));
        return false;
    }
    // A run without errors can still write nothing when the table's rules refused every row. The
    // transaction was not committed, so any deletion was undone.
    if (imported == 0) {
        sayNothingImported(refusals);
        return false;
    }
    ui::MsgBox(closingMessage(imported, refusals), ui::vbInformation);
    // Passing false tells the card window's KarRefresh to show the rows without its saved filter.
    if (QWidget* window = findLoadedWindow(target.cardWindow))
        callMember(window, "KarRefresh", {false});
    return true;
}

// True when the import must stop; the message has already been shown by then.
bool refuseWithoutRights()
{
    if (importAllowed())
        return false;
    ui::MsgBox(ImportBrakUprawnien, ui::vbInformation);
    return true;
}

// " [grupa kontrahentów]" gives "Ustaw parametry importu [grupa kontrahentów] i spróbuj ponownie.
// ..." followed by the hint.
QString parameterMessage(const QString& bracketed)
{
    return QStringLiteral("Ustaw parametry importu") + bracketed
           + QStringLiteral(" i spróbuj ponownie. Jeżeli pole jest puste zdefiniuj parametry w odpowiednim słowniku.");
}

} // namespace

bool importAllowed()
{
    const UserShellHooks& hooks = userShellHooks();
    // A replica is recognized only by the picker's text containing "Replika"; when no picker hook
    // is set, no replica is assumed.
    const bool replica = hooks.databasePickerText && hooks.databasePickerText().contains(QLatin1String("Replika"));
    return UserAdmin() && !replica;
}

bool ImportujKontrahentow(const ImportGrid& grid, const ImportChoices& choices)
{
    if (refuseWithoutRights())
        return false;
    // Named as the product import names its parameters, so the user knows which to set.
    if (notChosen(choices.parameters[0])) {
        ui::MsgBox(parameterMessage(QStringLiteral(" [grupa kontrahentów]")), ui::vbInformation);
        return false;
    }
    // The group is required above and written as given. The payment form and the identifier kind
    // may stay unset and are then written as Null.
    const vb::Variant group = choices.parameters[0];
    const vb::Variant paymentForm = chosen(choices.parameters[1]);
    const vb::Variant identifier = chosen(choices.parameters[2]);
    // The column targets in grid order: names[k] is the field of grid column k+1.
    const std::vector<ImportColumn>& columns = importColumns(ImportContractors);
    QStringList names;
    for (const ImportColumn& column : columns)
        names << column.target;
    // fixed is the number of grid columns. The seven extra fields take positions fixed to fixed+6
    // in the order listed below, and the filler relies on that order.
    const int fixed = int(names.size());
    names << QStringLiteral("Aktywny") << QStringLiteral("Indgko") << QStringLiteral("Indfpl")
          << QStringLiteral("SymIde") << QStringLiteral("TerPlat") << QStringLiteral("Indoso") << QStringLiteral("Datazap");
    // Position 12 is grid column 13, M. Its cell goes through importNumber, so "14 dni" is written
    // as 14 and an empty cell as 0.
    const int terDni = 12; // column M
    const QString user = UserId();
    const ImportTarget target{ImportContractors, QStringLiteral("SWKON"), QStringLiteral("indkon"),
                              QStringLiteral("karSWKON")};
    return writeImport(grid, choices, target, names, [&](std::vector<dao::Field>& f, const ImportGrid& g, int r) {
        for (int k = 0; k < fixed; ++k) {
            // A cell the line never reached is a null QString; it is written as the empty text,
            // not as Null.
            const QString cell = g.text(r, k + 1);
            if (k == terDni)
                f[size_t(k)] = importNumber(cell);
            else
                f[size_t(k)] = vb::Variant(cell.isNull() ? QString(QLatin1String("")) : cell);
        }
        f[size_t(fixed)] = true;
        f[size_t(fixed + 1)] = group;
        f[size_t(fixed + 2)] = paymentForm;
        f[size_t(fixed + 3)] = identifier;
        f[size_t(fixed + 4)] = QStringLiteral("[data]");
        f[size_t(fixed + 5)] = user;
        f[size_t(fixed + 6)] = vb::now();
    });
}

bool ImportujProdukty(const ImportGrid& grid, const ImportChoices& choices)
{
    if (refuseWithoutRights())
        return false;
    const QString bracketed[] = {QStringLiteral(" [grupa produktów]"), QStringLiteral(" [jednostka miary]"),
                                 QStringLiteral(" [stawka vat]")};
    // Checked in order, stopping at the first missing one, so only that one is named.
    for (int i = 0; i < 3; ++i) {
        if (notChosen(choices.parameters[size_t(i)])) {
            ui::MsgBox(parameterMessage(bracketed[i]), ui::vbInformation);
            return false;
        }
    }
    const std::vector<ImportColumn>& columns = importColumns(ImportProducts);
    QStringList names;
    for (const ImportColumn& column : columns)
        names << column.target;
    const int fixed = int(names.size());
    names << QStringLiteral("Indgpr") << QStringLiteral("Indjed") << QStringLiteral("Indvat")
          << QStringLiteral("Aktywny") << QStringLiteral("Indoso") << QStringLiteral("Datazap");
    // Positions 3 and 4 are grid columns D and E.
    const int cenaZak = 3; // column D
    const int cenaNet = 4; // column E
    const QString user = UserId();
    const ImportTarget target{ImportProducts, QStringLiteral("SWPRO"), QStringLiteral("indpro"),
                              QStringLiteral("karSWPRO")};
    const ImportChoices& c = choices;
    return writeImport(grid, choices, target, names, [&](std::vector<dao::Field>& f, const ImportGrid& g, int r) {
        for (int k = 0; k < fixed; ++k) {
            const QString cell = g.text(r, k + 1);
            if (k == cenaZak || k == cenaNet) {
                // A price of 0 or less keeps the table's default.
                const vb::Currency price = importPrice(cell);
                if (price > vb::Currency())
                    f[size_t(k)] = price;
            } else {
                f[size_t(k)] = vb::Variant(cell.isNull() ? QString(QLatin1String("")) : cell);
            }
        }
        // All three parameters were required above, so each is written as given.
        f[size_t(fixed)] = c.parameters[0];
        f[size_t(fixed + 1)] = c.parameters[1];
        f[size_t(fixed + 2)] = c.parameters[2];
        f[size_t(fixed + 3)] = true;
        f[size_t(fixed + 4)] = user;
        f[size_t(fixed + 5)] = vb::now();
    });
}

} // namespace zz
