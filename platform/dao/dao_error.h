// The error every database operation raises: a Jet error number with Jet's own English
// description and a "DAO.<object>" source, so callers catch it as a vb::VbError and the
// program's error window and its "Errormsg.txt" texts work on the number.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/vb/vb_error.h"

namespace dao {

class DaoError : public vb::VbError {
public:
    using vb::VbError::VbError;
};

// The Jet error numbers this layer raises.
namespace err {
constexpr long NoCurrentRecord = 3021;        // "No current record."
constexpr long DuplicateKey = 3022;
constexpr long FileNotFound = 3024;
constexpr long ReadOnly = 3027;
constexpr long WrongPassword = 3031;
constexpr long NoTransaction = 3034;
constexpr long DiskError = 3043;
constexpr long FileInUse = 3045;
constexpr long CannotOpen = 3049;
constexpr long CannotOpenLocked = 3051;     // locked, read-only or no permission
constexpr long NullInKey = 3058;
constexpr long TooFewParameters = 3061;
constexpr long SyntaxInExpression = 3075;
constexpr long TableNotFound = 3078;
constexpr long SyntaxInCriteria = 3077;
constexpr long OrderByError = 3138;
constexpr long FieldTooSmall = 3163;
constexpr long RecordDeleted = 3167;
constexpr long RelatedRecordsExist = 3200;
constexpr long RelatedRecordRequired = 3201;
constexpr long DatabaseExists = 3204;
constexpr long InvalidOperation = 3219;
constexpr long NotSupported = 3251;
constexpr long TableLocked = 3261;
constexpr long ItemNotFound = 3265;
constexpr long RequiredField = 3314;
constexpr long ZeroLength = 3315;
constexpr long ValidationRule = 3317;
constexpr long UnrecognizedFormat = 3343;
constexpr long RelationWithoutIndex = 3368;
constexpr long ObjectExists = 3367;
constexpr long ObjectInvalid = 3420;
constexpr long ConversionError = 3421;
constexpr long SharedPasswordChange = 3621;
constexpr long UpdateWithoutEdit = 3020;
constexpr long SelectNotExecutable = 3065;
constexpr long TextAfterStatement = 3142;
constexpr long UnknownName = 3070;
constexpr long InvalidBookmark = 3159;
constexpr long TableExists = 3010;
constexpr long ExclusiveNeeded = 3211;
} // namespace err

// The error `number` with Jet's description; "|1", "|2"... in the description take `args`.
DaoError makeError(long number, const QString& source, const QStringList& args = {});
[[noreturn]] void raise(long number, const QString& source, const QStringList& args = {});

} // namespace dao
