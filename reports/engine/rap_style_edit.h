// What the report style window does to the style record, apart from its controls: the
// thirteen element kinds it lists, reading and packing an element's font setting, the
// standard style it shows, and the colour it stores for a colour control's choice.
#pragma once
#include <cstdint>
#include <vector>
#include <QString>

#include "reports/engine/packed_font.h"
#include "reports/engine/rap_styl.h"

namespace zz {

// One element kind of the window's list: its dbpar key, its caption and the field of the
// style record that holds its packed font setting (the same field the key is stored from).
struct RapElement {
    QString key;
    QString caption;
    QString RapStyl::*setting = nullptr;
};

// The thirteen element kinds in list order, from "Nagłówek raportu" to "Pola, teksty inne".
const std::vector<RapElement>& rapElements();

// The element kind with key `key`; nullptr for a key outside the thirteen.
const RapElement* rapElement(const QString& key);

// An element's packed setting as the window shows it: all off and colour 0 for an empty
// setting, otherwise read exactly as a report reads it (parsePackedFont).
PackedFont RozbierzCzcionke(const QString& setting);

// Puts the standard style into `styl`: Standard "1"; frame line solid (1), hairline (0), no
// shadow, line colour 0, fill 16777215; logo on the left, no logo frame, frame colour 0, no
// logo shadow; report lines solid (1), colour 0; "1,0,0,0" for the identifier, title and
// column headings and "0,0,0,0" for the ten other elements.
void rapStandardStyle(RapStyl& styl);

// Which colour of the style a colour control edits.
enum class RapColourUse {
    Line,        // frame line and fill, logo frame, report lines
    ElementText, // an element's text colour
};

// The colour stored for a colour control's value `chosen` (the control's number, 1 for its
// default entry): the number as a signed 32-bit value, except that the default entry of a
// line colour stores the window-frame system colour (RapWindowFrameColour). The element
// text colour keeps 1, so that the report keeps its designed colour.
std::int32_t rapStoredColour(std::uint32_t chosen, RapColourUse use);

} // namespace zz
