/*
 * Installs the save and cancel keys of one editor as shortcuts owned by that editor, so they live
 * and die with it. Both Ctrl+Return and Ctrl+Enter lead to the same guarded save, and Esc leads
 * straight to cancel.
 */
#include "masterdata/windows/editor_keys.h"

#include <QPushButton>
#include <QShortcut>

namespace zz {

void installEditorKeys(QWidget* editor, QPushButton* saveButton, std::function<void()> save,
                       std::function<void()> cancel)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        QObject::connect(new QShortcut(keys, editor), &QShortcut::activated, editor, [saveButton, save] {
            // The button is checked at each key press, not at install, so a save button disabled
            // later also blocks both keys.
            if (saveButton->isEnabled())
                save();
        });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), editor), &QShortcut::activated, editor,
                     std::move(cancel));
}

} // namespace zz
