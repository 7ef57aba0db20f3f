// The length limits of the controls' text boxes.
#pragma once

class QPlainTextEdit;

namespace zan {

// QLineEdit's own "no limit", which a MaxLength of 0 stands for.
inline constexpr int kNoLimit = 32767;

// Keeps a multi-line box to `limit` characters, as a single-line box's MaxLength does: what
// goes beyond is cut off and the caret stays at the end.
void limitLength(QPlainTextEdit* box, int limit);

} // namespace zan
