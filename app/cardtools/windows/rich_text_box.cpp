// The text box of the editor: plain-text clipboard and drop, the shortcut keys, the menu button.
#include "app/cardtools/windows/rich_text_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocumentFragment>

#include "app/cardtools/rich_text_commands.h"

namespace zz {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

bool RichTextBox::event(QEvent* event)
{
    // A shortcut of ours is claimed before any shortcut of the window or the application.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!shortcutCommand(key->key(), key->modifiers()).isEmpty()) {
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString command = shortcutCommand(event->key(), event->modifiers());
    if (!command.isEmpty()) {
        event->accept();
        Q_EMIT commandKey(command);
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        Q_EMIT contextMenuAt(event->globalPosition().toPoint());
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens when the button goes down (above); the keyboard's menu key opens it too.
    if (event->reason() != QContextMenuEvent::Mouse)
        Q_EMIT contextMenuAt(event->globalPos());
    event->accept();
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        insertPlainText(source->text());
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

} // namespace zz
