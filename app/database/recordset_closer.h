// Closes a recordset when the routine that opened it leaves, whichever way it leaves; a
// failure to close is passed over, as every routine here does.
#pragma once
#include "platform/dao/recordset.h"

namespace zz {

class RecordsetCloser {
public:
    explicit RecordsetCloser(dao::Recordset& rs) : m_rs(rs) {}
    ~RecordsetCloser()
    {
        try {
            if (!m_rs.isNothing() && m_rs.isOpen())
                m_rs.Close();
        } catch (...) {
        }
    }
    RecordsetCloser(const RecordsetCloser&) = delete;
    RecordsetCloser& operator=(const RecordsetCloser&) = delete;

private:
    dao::Recordset& m_rs;
};

} // namespace zz
