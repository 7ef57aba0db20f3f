// The packed font setting of a report element kind, "bold,italic,underline,colour" as the
// style record keeps it: read by the style step when it restyles a report and by the style
// window when it shows an element, written by the style window. One reader serves both so
// that the window shows exactly what a report will print.
#pragma once
#include <cstdint>
#include <optional>
#include <QString>

namespace zz {

struct PackedFont {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::int32_t colour = 0; // 1 keeps the colour the report was designed with
};

// Reads a packed setting: nothing for an empty one. Each of the first three fields is the
// text before the next comma, read as Val reads it and rounded; it counts as on only when it
// is 1. A field without a comma after it stays off and the rest stays whole for the next
// field. The rest after the third comma is the colour, read the same way; a colour outside
// the 32-bit range reads as 1 (keep the designed colour).
std::optional<PackedFont> parsePackedFont(const QString& setting);

// The setting the program writes: all four fields, "1"/"0" flags and the colour as signed
// decimal text, e.g. "1,0,0,255".
QString packFont(const PackedFont& font);

} // namespace zz
