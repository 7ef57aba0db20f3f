// Two splitters the windows share: a file path into folder and file name, and a period
// written as the month picker writes it ("3.2024") into month and year.
#pragma once
#include <cstdint>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// Splits `path` at its last "/" (or "\", which older stored paths still carry): `folder`
// gets the text before it, `file` the text after it. Without a separator `folder` is empty
// and `file` is the whole path.
void PathSplit(const QString& path, QString& folder, QString& file);

// Splits a period "month.year": Null gives 0 and 0; a text without a dot, or starting with
// it, leaves both unchanged. Each part is read as its leading number ("03" is 3); a part
// that does not fit (a month above 255, a year above 32767) leaves its output unchanged.
void PeriodSplit(const vb::Variant& period, std::uint8_t& month, std::int16_t& year);

} // namespace zz
