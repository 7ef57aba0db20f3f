// A row source for the list controls' tests: answers every query with a fixed table, can
// refuse the query or fail part-way, and records what was asked.
#pragma once
#include <QList>
#include <QStringList>

#include "controls/row_source.h"
#include "platform/vb/vb_error.h"

namespace zan::testing {

class FakeRowSource : public RowSource {
public:
    QList<QList<vb::Variant>> rows;   // field 0 key, field 1 text
    bool refuse = false;              // open() throws
    int failAtRow = -1;               // reading this row throws
    QStringList opened;

    std::unique_ptr<RowCursor> open(const QString& sql) override
    {
        opened.append(sql);
        if (refuse)
            throw vb::VbError(3078, QStringLiteral("DAO.Database"), QStringLiteral("no such table"));
        return std::make_unique<Cursor>(rows, failAtRow);
    }

private:
    class Cursor : public RowCursor {
    public:
        Cursor(QList<QList<vb::Variant>> rows, int failAt) : m_rows(std::move(rows)), m_failAt(failAt) {}
        bool hasRows() const override { return !m_rows.isEmpty(); }
        bool atEnd() const override { return m_pos >= m_rows.size(); }
        void next() override { ++m_pos; }
        int fieldCount() const override { return m_rows.isEmpty() ? 0 : int(m_rows[0].size()); }
        vb::Variant value(int field) const override
        {
            if (m_pos == m_failAt)
                throw vb::VbError(3021, QStringLiteral("DAO.Field"), QStringLiteral("no current record"));
            return m_rows.at(m_pos).at(field);
        }
        int fieldType(int) const override { return 10; }

    private:
        QList<QList<vb::Variant>> m_rows;
        int m_pos = 0;
        int m_failAt;
    };
};

} // namespace zan::testing
