// The constants of DAO's object model that callers pass and read: recordset types, open
// options, edit modes, and the bookmark that marks a record.
#pragma once
#include <QByteArray>

namespace dao {

// RecordsetTypeEnum.
enum class RecordsetType : int { Table = 1, Dynaset = 2, Snapshot = 4, ForwardOnly = 8 };

// RecordsetOptionEnum / Execute options that this layer honours.
enum Option : int {
    dbReadOnly = 4,
    dbFailOnError = 128,
    // Our own: equal texts of the rows read when the recordset opens share one copy. For a
    // long list held whole while it is used (the record source of a report's export), which
    // repeats its names, kinds and users on row after row; it costs a look-up per text read.
    dbShareTexts = 0x10000,
};

// EditModeEnum.
enum class EditMode : int { None = 0, InProgress = 1, Add = 2 };

// A recordset's mark of one record; compare only within the recordset that gave it.
using Bookmark = QByteArray;

} // namespace dao
