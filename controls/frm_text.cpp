// The editor pop-up's handlers.
#include "controls/frm_text.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/zan_multi_text.h"

namespace zan {

frmText::frmText(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), txtMulti(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmText"));
    txtMulti->setObjectName(QStringLiteral("txtMulti"));
    txtMulti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMulti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMulti->installEventFilter(this);
    // Mouse events arrive at the viewport, not the edit, so the double click has to be caught
    // there.
    txtMulti->viewport()->installEventFilter(this);
    connect(txtMulti, &QPlainTextEdit::textChanged, this, [this] {
        if (ParentControl)
            ParentControl->setPopupTextChanged();
    });
    // The router is a child of txtMulti and lives as long as it. keyDown gets the key and shift by
    // reference.
    auto* keys = new KeyRouter(txtMulti);
    keys->keyDown = [this](qint16& c, qint16& s) { keyDown(c, s); };
}

frmText::~frmText() = default;

void frmText::Load()
{
    // ParentWidth and WindowHeight must be set before Load. The window then takes the edit's size.
    txtMulti->setGeometry(0, 0, ParentWidth, WindowHeight);
    resize(txtMulti->size());
}

void frmText::handBack()
{
    // The whole plain text replaces the control's text before the editor hides.
    if (ParentControl)
        ParentControl->setText(txtMulti->toPlainText());
    hideEditor();
}

void frmText::hideEditor()
{
    hide();
    if (ParentControl) {
        QWidget* box = ParentControl->textBox();
        box->window()->activateWindow();
        box->setFocus(Qt::OtherFocusReason);
    }
}

void frmText::keyDown(qint16& code, qint16& shift)
{
    // Escape (27) hides the editor without writing the text back.
    if (code == 27) {
        hideEditor();
        return;
    }
    if (code == 9) {
        // Tab (9) is zeroed through the reference, then the text is handed back.
        code = 0;
        handBack();
        return;
    }
    // Alt+Up, Alt+Down or F4 (115) hand the text back, leaving the key code as it was.
    if (((code == vbKeyUp || code == vbKeyDown) && shift == vbAltMask) || code == 115)
        handBack();
}

bool frmText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMulti && event->type() == QEvent::FocusIn && ParentControl) {
        const QString text = ParentControl->Text();
        // Reloading only when the text differs avoids setPlainText, which resets the cursor and
        // undo history and fires textChanged.
        if (txtMulti->toPlainText() != text)
            txtMulti->setPlainText(text);
    } else if (watched == txtMulti->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        handBack();
        // The double click is consumed, so the edit does not also select a word.
        return true;
    }
    return false;
}

void frmText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activation moves the focus into the edit, whose FocusIn reloads the control's text.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        txtMulti->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zan
