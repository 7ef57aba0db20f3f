// Cut, copy and paste on the focused text control through the controls' own clipboard
// operations, so that only the selection and the caret are concerned, never the whole text.
#include "program/edit_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zz {

namespace {

// The three kinds of text control, reached through one face.
struct TextControl {
    QLineEdit* line = nullptr;
    QTextEdit* rich = nullptr;
    QPlainTextEdit* plain = nullptr;

    explicit TextControl(QWidget* w)
    {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            w = combo->lineEdit();
        line = qobject_cast<QLineEdit*>(w);
        // QLineEdit, QTextEdit and QPlainTextEdit do not derive from one another, so at most one
        // of the three casts succeeds.
        rich = qobject_cast<QTextEdit*>(w);
        plain = qobject_cast<QPlainTextEdit*>(w);
    }
    bool exists() const { return line || rich || plain; }
    bool hasSelection() const
    {
        if (line)
            return line->hasSelectedText();
        if (rich)
            return rich->textCursor().hasSelection();
        return plain && plain->textCursor().hasSelection();
    }
    bool readOnly() const
    {
        if (line)
            return line->isReadOnly();
        if (rich)
            return rich->isReadOnly();
        // No control counts as read-only, so cut and paste stay off for it.
        return !plain || plain->isReadOnly();
    }
};

} // namespace

EditCommandStates editCommandStates(QWidget* control)
{
    EditCommandStates s;
    // Paste depends only on the clipboard here; whether the control can take the text is checked
    // when the command runs.
    s.paste = !QApplication::clipboard()->text().isEmpty();
    const TextControl t(control);
    s.copy = t.exists() && t.hasSelection();
    // Cut needs everything copy needs, plus a control that may be changed.
    s.cut = s.copy && !t.readOnly();
    return s;
}

void editCut(QWidget* control)
{
    const TextControl t(control);
    // The conditions of editCommandStates are checked again, so the command does nothing when they
    // no longer hold.
    if (!t.exists() || !t.hasSelection() || t.readOnly())
        return;
    if (t.line)
        t.line->cut();
    else if (t.rich)
        t.rich->cut();
    else
        t.plain->cut();
}

void editCopy(QWidget* control)
{
    const TextControl t(control);
    if (!t.exists() || !t.hasSelection())
        return;
    if (t.line)
        t.line->copy();
    else if (t.rich)
        t.rich->copy();
    else
        t.plain->copy();
}

void editPaste(QWidget* control)
{
    const TextControl t(control);
    if (!t.exists() || t.readOnly() || QApplication::clipboard()->text().isEmpty())
        return;
    if (t.line)
        t.line->paste();
    else if (t.rich)
        t.rich->insertPlainText(QApplication::clipboard()->text());
    else
        t.plain->paste();
}

} // namespace zz
