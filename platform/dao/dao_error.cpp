// Jet's descriptions of the errors the database layer raises.
#include "platform/dao/dao_error.h"

#include <QHash>

namespace dao {

namespace {

// A function-local static, so the table is built once on first use, and C++ makes that first
// initialization thread-safe.
const QHash<long, QString>& descriptions()
{
    // Texts mark the places for makeError's arguments with "|1", "|2" and so on.
    static const QHash<long, QString> texts{
        {err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")},
        {err::TextAfterStatement, QStringLiteral("Characters found after end of SQL statement.")},
        {err::SelectNotExecutable, QStringLiteral("Cannot execute a select query.")},
        {err::UnknownName, QStringLiteral("The Microsoft Jet database engine does not recognize '|1' as a valid field name or expression.")},
        {err::InvalidBookmark, QStringLiteral("Not a valid bookmark.")},
        {err::TableExists, QStringLiteral("Table '|1' already exists.")},
        {err::ExclusiveNeeded, QStringLiteral("The database engine couldn't lock table '|1' because it's already in use by another person or process.")},
        {err::NoCurrentRecord, QStringLiteral("No current record.")},
        {err::DuplicateKey, QStringLiteral("The changes you requested to the table were not successful because they would create duplicate values in the index, primary key, or relationship. Change the data in the field or fields that contain duplicate data, remove the index, or redefine the index to permit duplicate entries and try again.")},
        {err::FileNotFound, QStringLiteral("Could not find file '|1'.")},
        {err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only.")},
        {err::WrongPassword, QStringLiteral("Not a valid password.")},
        {err::NoTransaction, QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction.")},
        {err::DiskError, QStringLiteral("Disk or network error.")},
        {err::FileInUse, QStringLiteral("Could not use '|1'; file already in use.")},
        {err::CannotOpen, QStringLiteral("Cannot open database '|1'. It may not be a database that your application recognizes, or the file may be corrupt.")},
        {err::CannotOpenLocked, QStringLiteral("The Microsoft Jet database engine cannot open the file '|1'. It is already opened exclusively by another user, or you need permission to view its data.")},
        {err::NullInKey, QStringLiteral("Index or primary key cannot contain a Null value.")},
        {err::TooFewParameters, QStringLiteral("Too few parameters. Expected |1.")},
        {err::SyntaxInExpression, QStringLiteral("Syntax error in query expression '|1'.")},
        {err::SyntaxInCriteria, QStringLiteral("Syntax error in expression.")},
        {err::TableNotFound, QStringLiteral("The Microsoft Jet database engine cannot find the input table or query '|1'. Make sure it exists and that its name is spelled correctly.")},
        {err::OrderByError, QStringLiteral("Syntax error in ORDER BY clause.")},
        {err::FieldTooSmall, QStringLiteral("The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.")},
        {err::RecordDeleted, QStringLiteral("Record is deleted.")},
        {err::RelatedRecordsExist, QStringLiteral("The record cannot be deleted or changed because table '|1' includes related records.")},
        {err::RelatedRecordRequired, QStringLiteral("You cannot add or change a record because a related record is required in table '|1'.")},
        {err::DatabaseExists, QStringLiteral("Database already exists.")},
        {err::InvalidOperation, QStringLiteral("Invalid operation.")},
        {err::NotSupported, QStringLiteral("Operation is not supported for this type of object.")},
        {err::TableLocked, QStringLiteral("Table '|1' is exclusively locked by another user.")},
        {err::ItemNotFound, QStringLiteral("Item not found in this collection.")},
        {err::RequiredField, QStringLiteral("The field '|1' cannot contain a Null value because the Required property for this field is set to True. Enter a value in this field.")},
        {err::ZeroLength, QStringLiteral("Field '|1' cannot be a zero-length string.")},
        {err::ValidationRule, QStringLiteral("One or more values are prohibited by the validation rule set for '|1'.")},
        {err::UnrecognizedFormat, QStringLiteral("Unrecognized database format '|1'.")},
        {err::ObjectExists, QStringLiteral("Cannot append. An object with that name already exists in the collection.")},
        {err::RelationWithoutIndex, QStringLiteral("No unique index found for the referenced field of the primary table.")},
        {err::ObjectInvalid, QStringLiteral("Object invalid or no longer set.")},
        {err::ConversionError, QStringLiteral("Data type conversion error.")},
        {err::SharedPasswordChange, QStringLiteral("Cannot change password on a shared open database.")},
    };
    return texts;
}

} // namespace

DaoError makeError(long number, const QString& source, const QStringList& args)
{
    // A number with no entry falls back to a reserved-error text that has its own |1.
    QString text = descriptions().value(number, QStringLiteral("Reserved error (|1); there is no message for this error."));
    // With no arguments, that |1 takes the number itself: 9999 gives "Reserved error (9999); there
    // is no message for this error."
    if (!descriptions().contains(number) && args.isEmpty())
        text.replace(QStringLiteral("|1"), QString::number(number));
    // Argument i replaces every "|" followed by i+1. Places with no argument stay in the text, and
    // arguments with no place are dropped. Example: FileNotFound with {"a.mdb"} gives "Could not
    // find file 'a.mdb'."
    for (qsizetype i = 0; i < args.size(); ++i)
        text.replace(QLatin1Char('|') + QString::number(i + 1), args.at(i));
    // For a number with no entry, any arguments joined by spaces become the whole description:
    // 9999 with {"disk", "full"} gives "disk full".
    if (!descriptions().contains(number) && !args.isEmpty())
        text = args.join(QLatin1Char(' '));
    return DaoError(number, source, text);
}

// Always throws, and is declared noreturn so callers can end a path with it.
void raise(long number, const QString& source, const QStringList& args)
{
    throw makeError(number, source, args);
}

} // namespace dao
