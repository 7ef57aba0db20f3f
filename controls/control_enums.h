// The enumerations of the library's type library that the input controls use.
// AppearanceType and BorderStyleType are declared with ZanList, which came first.
#pragma once
#include <QtGlobal>

#include "controls/zan_list.h"

namespace zan {

enum class AlignmentType : qint16 { Left_Justify = 0, Right_Justify = 1, Center = 2 };
enum class OpenDirectionType : qint16 { Up = 0, Down = 1 };

} // namespace zan
