#include "masterdata/windows/editor_parts.h"

#include <QPlainTextEdit>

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

void limitLength(QPlainTextEdit* box, int limit)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit] {
        const QString text = box->toPlainText();
        if (text.size() > limit) {
            box->setPlainText(text.left(limit));
            box->moveCursor(QTextCursor::End);
        }
    });
}

bool hasText(const vb::Variant& v)
{
    return vb::hasValue(v) && !v.toString().isEmpty();
}

} // namespace zz
