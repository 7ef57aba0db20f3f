// Pieces the master-data editors (contractor, product, classification symbol) build their
// forms from and read them with.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

class QWidget;

namespace zan {
class ZanCombo;
}

namespace zz {

// A list filled by `sql`, refreshed with the dictionary `code`, named `name`.
zan::ZanCombo* dictionaryCombo(QWidget* parent, const char* name, const QString& sql, const QString& code);

// A box's value that holds text: neither Empty, Null, Missing nor "".
bool hasText(const vb::Variant& v);

} // namespace zz
