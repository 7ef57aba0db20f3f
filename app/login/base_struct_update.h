// Bringing an older database structure up to date through the suite's creator program,
// daroduv: it runs as a separate process on the closed file and answers through the
// registry value "Aktualizacja status" of the suite key's subkey "Daroduv bazy".
#pragma once
#include <QString>

namespace zz {

// The creator's file name.
QString daroduvFileName();
// The creator's path: in the suite folder (setting "Folder pakiet") first, then beside the
// program; empty when neither holds it.
QString daroduvPath();
// suite key + "\Daroduv bazy"
QString updateStatusKey();

// How long the creator is waited for before the user is offered to stop waiting, in
// milliseconds: 30000 unless changed (tests shorten it).
int structUpdateWaitLimit();
void setStructUpdateWaitLimit(int milliseconds);

// How an update through the creator ended.
enum class StructUpdate {
    Done,      // the creator ended with exit code 0 and reported "Ok"
    Failed,    // it did not, or could not be found or started; it has ended
    StillRuns, // the user stopped waiting: the creator may still hold and rewrite the file
};

// Upgrades the closed database `path` (`fileName` names it in the messages). The creator
// gets the path as its one argument and the password (when there is one) on its standard
// input, never on its command line. The windows are repainted while it works, and the call
// waits for it to end; each time the wait limit passes the user is offered to stop waiting
// (a creator that hangs, on a lock of a network file for instance, must not hold the
// program for ever). Stopped, the update counts as not done and the creator is left
// running. Every outcome but Done is told to the user (a missing creator, a failed or
// abandoned update) or reported with ErrorShow("BaseStructUpdate:" + process id).
StructUpdate BaseStructUpdate(const QString& path, const QString& fileName, const QString& password);

} // namespace zz
