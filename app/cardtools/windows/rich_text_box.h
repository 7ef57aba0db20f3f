// The editor's text box rtfData: a QTextEdit that takes in only plain text (paste and
// drop), copies plain text, turns the editor's keyboard shortcuts into command keys before
// Qt's own key bindings see them (so Ctrl+K is "Italic", never delete-to-end-of-line), and
// reports the right mouse button going down for the context menu.
#pragma once
#include <QTextEdit>

namespace zz {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

Q_SIGNALS:
    // A shortcut of the editor was pressed; `key` is its command key ("Bold" ...).
    void commandKey(const QString& key);
    // The right mouse button went down at `globalPos`.
    void contextMenuAt(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace zz
