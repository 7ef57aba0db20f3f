// What the consistency-test window needs of the main window, which sits above it: while a run
// is under way the database and register pickers, every command that closes or switches the
// database and the command that opens the window are held, so that neither the database nor
// the register changes under the run. The main window
// installs the hook at start-up; without it (tests) nothing is held.
#pragma once
#include <functional>

namespace zz {

// Called with true when a run starts and with false when it has ended.
using ConsistencyRunHook = std::function<void(bool running)>;

// The installed hook (empty until someone installs it).
const ConsistencyRunHook& consistencyRunHook();
// Installs `hook`, replacing the previous one; returns the previous one.
ConsistencyRunHook setConsistencyRunHook(ConsistencyRunHook hook);

} // namespace zz
