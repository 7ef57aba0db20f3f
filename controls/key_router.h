// The VB key events of a text box built from Qt's key events: KeyDown with the key code and
// shift state, KeyPress with the character code, KeyUp. Each handler takes its arguments by
// reference, as a host's handler does: a changed key goes on to the box in its changed form,
// a key code or character code of 0 keeps the key from the box. The input controls put their
// own filtering in these handlers and raise their events from there.
#pragma once
#include <functional>
#include <QObject>

class QKeyEvent;
class QWidget;

namespace zan {

class KeyRouter : public QObject {
    Q_OBJECT

public:
    // Watches the key events of `target`; owned by `target`.
    explicit KeyRouter(QWidget* target);

    // Key down: `code` the VB key code (the keypad digits 96 to 105), `shift` 1 Shift, 2 Ctrl,
    // 4 Alt. Not called for keys without a VB code.
    std::function<void(qint16& code, qint16& shift)> keyDown;
    // A key that types a character (Backspace 8, Enter 13, Esc 27, Ctrl+letter 1 to 26
    // included; Tab excluded), after keyDown let the key through; see vbKeyAscii.
    std::function<void(qint16& ascii)> keyPress;
    // Key up, for every key with a VB code.
    std::function<void(qint16& code, qint16& shift)> keyUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routePress(QKeyEvent* event);
    bool routeRelease(QKeyEvent* event);

    QWidget* m_target;
    bool m_resending = false;
};

// The VB key code of a Qt key event (keypad digits 96 to 105), 0 when VB has none.
qint16 vbKeyCode(const QKeyEvent* event);
// The VB character code a key event types, 0 when it types none; letters beyond ASCII
// carry their code in the Polish code page 1250 ("ą" 185).
qint16 vbKeyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
// The character of a VB character code (the inverse of vbKeyAscii).
QChar charOfKeyAscii(qint16 ascii);

} // namespace zan
