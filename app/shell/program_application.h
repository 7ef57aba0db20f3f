// The program's application object. An error that nothing caught on its way up from a
// command, a slot or an event handler never ends the program: the application catches it
// where it reaches the event loop, reports it in the error window under the name of the
// object that received the event, and the program goes on with its windows as they are.
#pragma once
#include <QApplication>
#include <QString>

#include "app/shell/error_show.h"

class QEvent;
class QObject;

namespace zz {

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// What an event's error label is made of, read before the event is delivered (the handler
// may destroy the receiver) and cheap to read, since every event of the program passes here.
struct EventReceiverNames {
    QString window;                 // the receiver's window's name, when that is not itself
    QString own;                    // the receiver's own name
    const char* className = nullptr;
};
EventReceiverNames eventReceiverNames(const QObject* receiver);

// The label an error raised while the receiver handled an event is reported with: its
// window's name and its own ("karMGDOK.cmdNowy"), the one of the two it has, else its class.
QString eventErrorLabel(const EventReceiverNames& names);

// Delivers an event through `deliver` (the application's own delivery). When it raises,
// reports the error with ErrorShow under the receiver's label and answers false (the event
// was not handled); otherwise answers what `deliver` answered. Nothing is thrown.
template <class Deliver>
bool deliverReportingErrors(const QObject* receiver, Deliver&& deliver)
{
    const EventReceiverNames names = eventReceiverNames(receiver);
    try {
        return deliver();
    } catch (...) {
        ErrorShow(eventErrorLabel(names));
        return false;
    }
}

} // namespace zz
