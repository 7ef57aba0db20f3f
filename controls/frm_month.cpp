// The calendar pop-up's handlers. Errors in them are ignored: a date the calendar cannot take
// leaves it where it was, a date the box refuses leaves the box's Value Null.
#include "controls/frm_month.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "controls/zan_date.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"

namespace zan {

// A Tool window without a frame floats above the owner's window without a title bar of its own.
frmMonth::frmMonth(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), viewMonth(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("frmMonth"));
    viewMonth->setObjectName(QStringLiteral("viewMonth"));
    viewMonth->setGridVisible(false);
    // The calendar sits in the window's corner and the window takes its size.
    viewMonth->move(0, 0);
    viewMonth->resize(viewMonth->sizeHint());
    // The window is sized after the calendar so it wraps it exactly.
    resize(viewMonth->size());

    viewMonth->installEventFilter(this);
    // The inner item views get their key presses first, so they need the filter too. Only views
    // existing at construction are covered.
    for (QAbstractItemView* view : viewMonth->findChildren<QAbstractItemView*>())
        view->installEventFilter(this);
    // Every selection change writes the date into the box at once. showDate blocks this signal so
    // that opening does not write.
    connect(viewMonth, &QCalendarWidget::selectionChanged, this, &frmMonth::writeBack);
    connect(viewMonth, &QCalendarWidget::activated, this, [this](QDate) { confirm(); });
}

frmMonth::~frmMonth() = default;

void frmMonth::showDate(const QDate& date)
{
    // The blocker keeps selectionChanged from calling writeBack while the calendar only displays a
    // date.
    const QSignalBlocker block(viewMonth);
    // An invalid date leaves the current selection unchanged.
    if (date.isValid())
        viewMonth->setSelectedDate(date);
}

void frmMonth::hideCalendar()
{
    hide();
    if (ParentControl) {
        QWidget* box = ParentControl->textBox();
        // The tool window was the active one, so the box's window is activated first for setFocus
        // to take effect.
        box->window()->activateWindow();
        box->setFocus(Qt::OtherFocusReason);
    }
}

void frmMonth::writeBack()
{
    if (!ParentControl)
        return;
    // A formatting failure is swallowed and leaves the box's text as it was.
    try {
        const vb::Variant date(vb::Date::fromQDate(viewMonth->selectedDate()));
        ParentControl->setText(vb::formatText(date, DateMask));
    } catch (const std::exception&) {
    }
}

void frmMonth::confirm()
{
    // The date is written and the picked flag set before hiding, so both are in place when the
    // focus returns to the box.
    writeBack();
    if (ParentControl)
        ParentControl->setCalendarPicked(true);
    hideCalendar();
}

void frmMonth::calendarGotFocus()
{
    if (!ParentControl)
        return;
    const QString text = ParentControl->textBox()->text();
    std::optional<vb::Date> date;
    if (!text.isEmpty())
        date = vb::parseDateText(text);
    // An empty or unreadable box text opens the calendar at today.
    showDate(date ? date->toQDate() : QDate::currentDate());
}

bool frmMonth::eventFilter(QObject* watched, QEvent* event)
{
    // The focus arrives at the calendar's focus proxy when it has one, and at the calendar itself
    // otherwise.
    if (event->type() == QEvent::FocusIn && watched == viewMonth->focusProxy()) {
        calendarGotFocus();
    } else if (event->type() == QEvent::FocusIn && watched == viewMonth && !viewMonth->focusProxy()) {
        calendarGotFocus();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_F4:
            hideCalendar();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            confirm();
            return true;
        default:
            break;
        }
    }
    return false;
}

void frmMonth::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activating the window puts the keyboard into the calendar. The resulting FocusIn reaches
    // eventFilter and reloads the date from the box.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        viewMonth->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace zan
