// frmMonth: the month calendar a ZanDate opens below itself. Every move of the selection
// writes the date into the date box at once; a double click, Enter or Space confirm it and
// close the calendar; Esc, Tab or F4 close it without writing. It does not close by itself
// when it loses the focus.
#pragma once
#include <QPointer>
#include <QWidget>

class QCalendarWidget;

namespace zan {

class ZanDate;

class frmMonth : public QWidget {
    Q_OBJECT

public:
    // A frameless tool window floating above `owner` (the date box's window).
    explicit frmMonth(QWidget* owner);
    ~frmMonth() override;

    // The date box written to, and its mask at the first opening (later changes of the
    // box's mask do not reach the calendar).
    QPointer<ZanDate> ParentControl;
    QString DateMask;

    // Shows `date` without writing it back (opening, focus).
    void showDate(const QDate& date);
    // Hides the calendar and gives the keyboard back to the date box.
    void hideCalendar();

    QCalendarWidget* viewMonth;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void writeBack();
    void confirm();
    void calendarGotFocus();
};

} // namespace zan
