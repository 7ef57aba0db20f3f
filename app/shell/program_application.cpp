// ProgramApplication: event delivery that reports what the handlers did not catch.
#include "app/shell/program_application.h"

#include <QStringList>
#include <QWidget>

namespace zz {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    // The base class's notify is named explicitly; an unqualified notify would call this override
    // again.
    return deliverReportingErrors(receiver, [&] { return QApplication::notify(receiver, event); });
}

EventReceiverNames eventReceiverNames(const QObject* receiver)
{
    EventReceiverNames names;
    if (!receiver)
        return names;
    if (receiver->isWidgetType()) {
        const QWidget* window = static_cast<const QWidget*>(receiver)->window();
        // A top-level widget is its own window, so its name is kept once, as `own`: the label is
        // "dokMGDOK", not doubled.
        if (window != receiver)
            names.window = window->objectName();
    }
    names.own = receiver->objectName();
    names.className = receiver->metaObject()->className();
    return names;
}

QString eventErrorLabel(const EventReceiverNames& names)
{
    QStringList parts;
    if (!names.window.isEmpty())
        parts << names.window;
    if (!names.own.isEmpty())
        parts << names.own;
    // The class name serves only when both names are empty, e.g. a plain QObject labels as
    // "QObject"; with no class name either, the label is empty.
    if (parts.isEmpty() && names.className)
        parts << QString::fromLatin1(names.className);
    return parts.join(QLatin1Char('.'));
}

} // namespace zz
