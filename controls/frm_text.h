// frmText: the multi-line editor a ZanMultiText opens below (or above) itself. Tab, a double
// click, Alt+Up, Alt+Down or F4 hand the text back and close it; Esc closes it without
// handing back. It keeps the size of its first opening and does not close by itself when it
// loses the focus.
#pragma once
#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

namespace zan {

class ZanMultiText;

class frmText : public QWidget {
    Q_OBJECT

public:
    // A frameless tool window floating above `owner` (the control's window).
    explicit frmText(QWidget* owner);
    ~frmText() override;

    // The control whose text is edited; its own changed flag is set by every change of the
    // editor's text.
    QPointer<ZanMultiText> ParentControl;
    // The editor box's width and height in pixels, applied once by Load.
    int ParentWidth = 0;
    int WindowHeight = 0;

    // Sizes the editor box and the window from ParentWidth and WindowHeight.
    void Load();
    // Writes the editor's text into the control and hides.
    void handBack();
    // Hides and gives the keyboard back to the control's box.
    void hideEditor();

    QPlainTextEdit* txtMulti;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keyDown(qint16& code, qint16& shift);
};

} // namespace zan
