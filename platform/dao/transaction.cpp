// The guard over BeginTrans, CommitTrans and Rollback; see transaction.h.
#include "platform/dao/transaction.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"

namespace dao {

Transaction::Transaction(Workspace ws) : m_ws(std::move(ws))
{
    m_ws.BeginTrans();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_ws.Rollback();
    } catch (...) {
    }
}

void Transaction::commit()
{
    if (!m_open)
        raise(err::NoTransaction, detail::WorkspaceSource);
    m_ws.CommitTrans();
    m_open = false;
}

} // namespace dao
