// The routing of one key through KeyDown and KeyPress to the box, resending the key when a
// handler changed it.
#include "controls/key_router.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "controls/key_codes.h"
#include "platform/vb/functions.h"

namespace zan {

qint16 vbKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Keypad digits get the codes 96 to 105 only when the event carries KeypadModifier. Keypad 7
    // gives 96 + 7 = 103, while 7 on the main row gives 55 through keyCodeFromQt.
    if ((event->modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return qint16(96 + (key - Qt::Key_0));
    return keyCodeFromQt(key);
}

qint16 vbKeyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Keys with fixed answers are decided before the text is looked at. Tab, Backtab and Delete
    // give 0, so they never reach keyPress.
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    // Ctrl with a letter, but without Alt, gives the letter's control code; Ctrl+C gives 1 + 2 =
    // 3. Ctrl+Alt with a letter falls through to the text.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)
        && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qint16(1 + (qtKey - Qt::Key_A));
    if (text.isEmpty())
        return 0;
    const char16_t c = text.at(0).unicode();
    // Control characters and DEL in the text type nothing.
    if (c < 32 || c == 127)
        return 0;
    if (c < 128)
        return qint16(c);
    // Letters beyond ASCII as the Polish code page numbers them ("ą" is 185), as hosts
    // compare them with Asc; a character the code page lacks keeps its own number.
    const int ansi = vb::Asc(vb::Variant(QString(text.at(0)))).toLong();
    // A real '?' has already returned above, so '?' here can only mean the code page has no such
    // character. The 0x8000 limit keeps the character's own number positive in a qint16.
    return (ansi == '?' && c < 0x8000) ? qint16(c) : qint16(ansi);
}

QChar charOfKeyAscii(qint16 ascii)
{
    // Codes 1 to 255 go back through Chr, undoing the code page mapping of vbKeyAscii; any other
    // value is taken as a UTF-16 unit.
    if (ascii > 0 && ascii < 256)
        return vb::Chr(vb::Variant(std::int32_t(ascii))).toString().at(0);
    return QChar(char16_t(ascii));
}

namespace {

Qt::KeyboardModifiers modifiersOf(qint16 shift)
{
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask)
        mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask)
        mods |= Qt::ControlModifier;
    if (shift & vbAltMask)
        mods |= Qt::AltModifier;
    return mods;
}

// The text a key typed by code would give.
QString textOfKey(int qtKey, qint16 shift)
{
    // Only plain digits, and letters with at most Shift, get text. A key that keyDown changed into
    // Ctrl+A or F5 is therefore resent without text.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && shift == 0)
        return QString(QChar(u'0' + (qtKey - Qt::Key_0)));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && (shift & ~vbShiftMask) == 0) {
        const QChar c(u'a' + (qtKey - Qt::Key_A));
        return (shift & vbShiftMask) ? QString(c.toUpper()) : QString(c);
    }
    return QString();
}

} // namespace

KeyRouter::KeyRouter(QWidget* target) : QObject(target), m_target(target)
{
    // With the filter installed, the router sees the box's key events before the box itself does.
    target->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    // While a changed key is being resent, the filter lets it pass, so the key is not routed, and
    // perhaps changed, a second time.
    if (watched != m_target || m_resending)
        return false;
    if (event->type() == QEvent::KeyPress)
        return routePress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyRelease)
        return routeRelease(static_cast<QKeyEvent*>(event));
    return false;
}

bool KeyRouter::routePress(QKeyEvent* event)
{
    int key = event->key();
    Qt::KeyboardModifiers mods = event->modifiers();
    QString text = event->text();
    bool changed = false;

    const qint16 code0 = vbKeyCode(event);
    // keyDown can swallow the key by setting code to 0. A changed code or shift rebuilds the Qt
    // key, modifiers and text, so vbKeyAscii and keyPress below work on the changed key.
    if (code0 != 0 && keyDown) {
        qint16 code = code0;
        const qint16 shift0 = shiftFromQt(mods);
        qint16 shift = shift0;
        keyDown(code, shift);
        if (code == 0)
            return true;
        if (code != code0 || shift != shift0) {
            key = qtKeyFromKeyCode(code);
            mods = modifiersOf(shift);
            text = textOfKey(key, shift);
            changed = true;
        }
    }

    const qint16 ascii0 = vbKeyAscii(key, mods, text);
    if (ascii0 != 0 && keyPress) {
        qint16 ascii = ascii0;
        keyPress(ascii);
        if (ascii == 0) {
            // A refused Enter or Esc still goes up to the window for its default and cancel
            // buttons; the box itself does not get it.
            if (ascii0 == 13 || ascii0 == 27)
                event->ignore();
            return true;
        }
        if (ascii != ascii0) {
            const QChar c = charOfKeyAscii(ascii);
            text = QString(c);
            // The resent key takes the upper-case character as its Qt key when that character is
            // ASCII, since Qt's letter keys share the upper-case codes. Other characters go as
            // Key_unknown, carried only by their text.
            key = c.toUpper().unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
            mods = Qt::NoModifier;
            changed = true;
        }
    }

    // An unchanged key returns false, so the original event goes on to the box as it was.
    if (!changed)
        return false;
    // A changed code that qtKeyFromKeyCode could not map gives key 0, and the key is swallowed
    // rather than resent.
    if (key == 0)
        return true;
    // The original event is consumed, and a new one is sent synchronously in its place with the
    // guard raised.
    QKeyEvent resent(QEvent::KeyPress, key, mods, text);
    m_resending = true;
    QCoreApplication::sendEvent(m_target, &resent);
    m_resending = false;
    return true;
}

bool KeyRouter::routeRelease(QKeyEvent* event)
{
    const qint16 code0 = vbKeyCode(event);
    if (code0 == 0 || !keyUp)
        return false;
    qint16 code = code0;
    qint16 shift = shiftFromQt(event->modifiers());
    keyUp(code, shift);
    // Only a code set to 0 by keyUp stops the release; a changed code or shift is not resent.
    return code == 0;
}

} // namespace zan
