// One transaction guard for the whole program: a change of several statements is made
// whole or not at all, and is rolled back as soon as the code that made it is left without
// a commit (a refusal, an error), so that no write lock outlives the change. Callers keep
// the guard inside the try block and report the error in the catch block: by then the
// guard has rolled back, and no other copy of the program waits on a lock while the error
// window is open.
#pragma once
#include "platform/dao/workspace.h"

namespace dao {

class Transaction {
public:
    // Begins a transaction on `ws` (BeginTrans: nested inside one already open, up to Jet's
    // five levels). Raises what BeginTrans raises; then nothing is open and nothing is
    // rolled back.
    explicit Transaction(Workspace ws);
    // Rolls the transaction back unless commit() succeeded. Never throws: a failing rollback
    // is dropped (the database rolls back itself when the connection closes), so the guard
    // is safe while an exception unwinds the stack.
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits (CommitTrans). Raises what CommitTrans raises; the destructor then rolls the
    // transaction back. A second commit raises 3034 (no transaction), as CommitTrans does.
    void commit();

private:
    Workspace m_ws;
    bool m_open = true;
};

} // namespace dao
