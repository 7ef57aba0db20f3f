/*
 * Builds the named dictionary lists of the editors' forms and tests box values for text.
 */
#include "masterdata/windows/editor_parts.h"

#include "controls/zan_combo.h"
#include "platform/ui/named_widget.h"

namespace zz {

zan::ZanCombo* dictionaryCombo(QWidget* parent, const char* name, const QString& sql, const QString& code)
{
    auto* c = ui::named(new zan::ZanCombo(parent), name);
    c->setSQL(sql);
    c->setSlownik(code);
    return c;
}

bool hasText(const vb::Variant& v)
{
    // The empty-text check runs only once hasValue has passed.
    return vb::hasValue(v) && !v.toString().isEmpty();
}

} // namespace zz
