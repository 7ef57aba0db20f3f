// Deleting a warehouse register with everything in it: its documents, their lines, its stock
// lots, its stocktaking sheets and their lines, and its row.
#pragma once
#include "platform/dao/database.h"
#include "platform/dao/workspace.h"

namespace stock {

// Deletes register `id` and all its rows in one transaction of `ws`, lines before their
// headers; `documents` receives the number of document headers deleted. Id 0: true, nothing
// deleted. Refused with a message when the user may not change the register. Errors are
// reported through ErrorShow as "Daroduv magazynów:UsunMgRejestr" and roll everything back.
// The per-user register lists in dbpar are not touched.
bool UsunMgRejestr(dao::Workspace& ws, dao::Database& db, long id, long& documents);

} // namespace stock
