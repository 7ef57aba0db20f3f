// Starting the suite's other programs from the main window: the database creator and the
// update program. Each is looked for in the suite folder, then beside this program, and
// started through the desktop launcher with an argument list; the main window never waits.
#pragma once
#include <functional>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QObject;

namespace zz {

// The update program's file name.
QString updateFileName();
// The update program's path: the suite folder ("Folder pakiet") first, then this program's
// folder; empty when neither holds it.
QString updatePath();

// The update program's arguments: the main window's caption when the program file was
// modified after the start of 25 September 2005, none for an older file.
QStringList updateArguments(const QDateTime& modified, const QString& caption);

// "&Daroduv bazy...": starts the creator without arguments, or tells the user it cannot be
// found. A failed start is reported as "mnuNarzDaroduv_Click". `whenEnded` is called from
// the event loop once the creator has ended (while `context` lives), so that what it
// registered can be read.
void startDaroduv(QObject* context, std::function<void()> whenEnded);
// "&Aktualizuj program...": starts the update program with updateArguments, or tells the
// user it cannot be found. A failure is reported as "mnuNarzWersja_Click".
void startUpdate(const QString& caption);

} // namespace zz
