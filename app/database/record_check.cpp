// Field by field in the recordset's order, the required test before the zero-length test,
// so that the first field the user has to mend is the one named.
#include "app/database/record_check.h"

#include "app/shell/error_show.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

// The length of the value as text; a Null value is not counted as empty.
bool isEmptyText(const vb::Variant& value)
{
    if (value.isEmpty())
        return true;
    if (value.isString())
        return value.get<QString>().isEmpty();
    if (value.holds<QByteArray>())
        return value.get<QByteArray>().isEmpty();
    return false; // numbers, dates and Booleans always print as something
}

} // namespace

std::optional<QString> rstCheckMessage(dao::Database& db, const dao::Recordset& rs, const QString& table)
{
    const dao::TableDef def = db.TableDefs(table);
    const int count = rs.FieldsCount();
    for (int i = 0; i < count; ++i) {
        const dao::Field field = rs.Fields(i);
        const dao::FieldDef* column = def.field(field.Name());
        if (!column)
            dao::raise(dao::err::ItemNotFound, QStringLiteral("DAO.Fields"));
        const vb::Variant value = field.Value();
        const QString validation = field.ValidationText();
        const QString shown = (validation.isEmpty() ? field.Name() : validation).toUpper();
        if (column->required && (value.isNull() || value.isEmpty()))
            return QStringLiteral("Wymagane jest wprowadzenie danych do pola [") + shown
                   + QStringLiteral("]. Wprowadź dane i spróbuj ponownie.");
        if (!column->allowZeroLength && isEmptyText(value))
            return QStringLiteral("Pole [") + shown + QStringLiteral("] nie może być puste. Wprowadź dane i spróbuj ponownie.");
    }
    return std::nullopt;
}

bool RstCheck(dao::Database& db, const dao::Recordset& rs, const QString& table)
{
    try {
        if (const std::optional<QString> message = rstCheckMessage(db, rs, table)) {
            ui::MsgBox(*message, ui::vbInformation);
            return false;
        }
        return true;
    } catch (...) {
        ErrorShow(QStringLiteral("RstCheck"));
    }
    return false;
}

} // namespace zz
