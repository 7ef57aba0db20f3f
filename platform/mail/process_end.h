// Waiting, without blocking, for a program started detached to end. Such a program is not a
// child of this process (it outlives it), so its end is watched through a process file
// descriptor that the event loop polls.
#pragma once
#include <functional>
#include <QtGlobal>

class QObject;

namespace mail {

// Calls `ended` from the event loop once the process `processId` has ended (soon after the
// call when it has ended already), never after `context` is gone. False, and `ended` never
// called, when the process cannot be watched (no id, or the system cannot watch it).
bool whenProcessEnds(qint64 processId, QObject* context, std::function<void()> ended);

} // namespace mail
