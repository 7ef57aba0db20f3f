// Forward-only recordsets behind the list controls' row-source interface.
#include "app/database/dao_row_source.h"

#include "platform/dao/dao_error.h"

namespace zz {
namespace {

const QString kSource = QStringLiteral("DAO.Database");

class DaoCursor : public zan::RowCursor {
public:
    explicit DaoCursor(dao::Recordset rs) : m_rs(std::move(rs)) {}
    ~DaoCursor() override
    {
        try {
            m_rs.Close();
        } catch (const std::exception&) {
            // the database was closed under the cursor; nothing is left to release
        }
    }
    bool hasRows() const override { return m_rs.RecordCount() > 0; }
    bool atEnd() const override { return m_rs.Eof(); }
    void next() override { m_rs.MoveNext(); }
    int fieldCount() const override { return m_rs.FieldsCount(); }
    vb::Variant value(int field) const override { return m_rs.Fields(field).Value(); }
    int fieldType(int field) const override { return int(m_rs.Fields(field).Type()); }

private:
    mutable dao::Recordset m_rs;
};

} // namespace

DaoRowSource::DaoRowSource(dao::Database database) : m_database(std::move(database)) {}

std::unique_ptr<zan::RowCursor> DaoRowSource::open(const QString& sql)
{
    // One statement only (the layer refuses text after it), and a list only reads; a statement that would write (or a PRAGMA, or anything else that
    // SQLite does not call read-only) never runs from a control.
    if (!m_database.isReadOnlyQuery(sql))
        dao::raise(dao::err::InvalidOperation, kSource);
    return std::make_unique<DaoCursor>(
        m_database.OpenRecordset(sql, dao::RecordsetType::ForwardOnly, dao::dbReadOnly));
}

} // namespace zz
