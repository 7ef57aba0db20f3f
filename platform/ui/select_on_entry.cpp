// The focus and mouse events of a box that selects its text when the focus comes in.
#include "platform/ui/select_on_entry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace ui {
namespace {

class EntrySelection : public QObject {
public:
    EntrySelection(QLineEdit* box, std::function<bool()> when) : QObject(box), m_box(box), m_when(std::move(when))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The window coming back, or a menu closing, is no entry: the box keeps what it had.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            if (m_when && !m_when())
                break;
            m_box->selectAll();
            // The click that brought the focus is still to come and would put the caret down.
            m_clickEntry = reason == Qt::MouseFocusReason;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (m_clickEntry && !m_box->hasSelectedText())
                m_box->selectAll();
            m_clickEntry = false;
            break;
        case QEvent::FocusOut:
            m_clickEntry = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    std::function<bool()> m_when;
    bool m_clickEntry = false;
};

} // namespace

void selectAllOnEntry(QLineEdit* box, std::function<bool()> when)
{
    if (box)
        new EntrySelection(box, std::move(when));
}

} // namespace ui
