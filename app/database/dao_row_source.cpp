// Forward-only recordsets behind the list controls' row-source interface.
#include "app/database/dao_row_source.h"

#include <sqlite3.h>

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

bool isSingleStatement(const QString& sql)
{
    // SQLite's own tokenizer decides where a statement ends, so a ";" inside a string
    // literal, a quoted name or a comment does not count.
    const QByteArray utf8 = sql.toUtf8();
    for (qsizetype i = utf8.indexOf(';'); i >= 0; i = utf8.indexOf(';', i + 1)) {
        if (sqlite3_complete(utf8.left(i + 1).constData()))
            return utf8.mid(i + 1).trimmed().isEmpty();
    }
    return true;
}

DaoRowSource::DaoRowSource(dao::Database database) : m_database(std::move(database)) {}

std::unique_ptr<zan::RowCursor> DaoRowSource::open(const QString& sql)
{
    if (!isSingleStatement(sql))
        dao::raise(3142, kSource);
    if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        dao::raise(dao::err::InvalidOperation, kSource);
    return std::make_unique<DaoCursor>(
        m_database.OpenRecordset(sql, dao::RecordsetType::ForwardOnly, dao::dbReadOnly));
}

} // namespace zz
