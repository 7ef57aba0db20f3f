// Taking a stored warehouse document out of the books: each of its lines is undone in the
// stock lots, then its lines and its header are deleted. Runs inside the caller's
// transaction (the card file's delete, the editor's save of a changed issue) and never
// begins, commits or rolls one back. A refused line is shown through the prompt service
// (ui::MsgBox) and errors reported through zz::ErrorShow, so a caller without windows
// installs both first (ui::setPrompt, zz::setErrorReporter).
#pragma once
#include <QString>

#include "platform/dao/database.h"

namespace stock {

// Undoes every line of document `kind` `number` in position order through MagazynWpisz: a
// receipt line takes its quantity out of its own lot, an issue line (told by its Rodzaj)
// gives its quantity back to the lot its Z... columns name, a lot re-created so getting the
// delivery's date (ZData). Then deletes the lines, the header and every lot of the register
// left at 0. A refused write is shown as a warning and answers false; so is an issue line
// whose source reference is missing or incomplete. Other errors are reported through
// ErrorShow as "MagazynUsunDok:<kind>" and answer false; the caller then rolls back.
bool MagazynUsunDok(dao::Database& db, int registerId, const QString& kind, const QString& number);

} // namespace stock
