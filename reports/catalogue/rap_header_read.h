// The company header lines that every report prints at its top: the three lines of the
// company record, read afresh for each run so that an edit of the company data shows at once.
#pragma once
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace zz {

// Replaces `lines` by three texts: the columns Naglowek1 ... Naglowek3 of the company record
// of `db`. `kind` empty is the general company header, the only kind this program has; the key
// and the EU-number flag change nothing for it. Reports nothing: a missing record, table or
// column, or a Null value, leaves the line empty.
void RapHeaderRead(dao::Database& db, QStringList& lines, const QString& kind = {},
                   const vb::Variant& key = vb::Variant::null(), bool euNumber = false);

} // namespace zz
