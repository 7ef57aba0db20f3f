// The length limit of multi-line boxes, which QPlainTextEdit does not have of its own.
#include "controls/text_box_limit.h"

#include <QPlainTextEdit>

namespace zan {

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

} // namespace zan
