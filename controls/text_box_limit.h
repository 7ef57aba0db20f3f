// The length limit of the controls' inner text boxes.
#pragma once

namespace zan {

// QLineEdit's own "no limit", which a MaxLength of 0 stands for.
inline constexpr int kNoLimit = 32767;

} // namespace zan
