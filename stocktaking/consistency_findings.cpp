// The findings grid's rows as the consistency test writes them.
#include "stocktaking/consistency_findings.h"

#include <set>

namespace stock {

void ConsistencyFindings::DodajWiersz(const ConsistencyRow& row)
{
    // A blank first row, including the one markNothingFound may add, is overwritten by the first
    // finding.
    if (!m_rows.empty() && m_rows.front().lp.isEmpty())
        m_rows.front() = row;
    else
        m_rows.push_back(row);
}

void ConsistencyFindings::markNothingFound()
{
    if (m_rows.empty())
        m_rows.emplace_back();
    m_rows.front().nazwa = QStringLiteral("Nie znaleziono nieprawidłowości");
}

int ConsistencyFindings::rowCount() const
{
    // Counts rows, not findings: a finding written as three rows counts 3 here but 1 in
    // findingCount.
    int count = 0;
    for (const ConsistencyRow& row : m_rows)
        count += row.lp.isEmpty() ? 0 : 1;
    return count;
}

bool ConsistencyFindings::hasSource(const QString& source) const
{
    for (const ConsistencyRow& row : m_rows)
        if (row.zrodlo == source)
            return true;
    return false;
}

int ConsistencyFindings::findingCount() const
{
    // The set keeps each "L.p." once.
    std::set<QString> numbers;
    for (const ConsistencyRow& row : m_rows)
        if (!row.lp.isEmpty())
            numbers.insert(row.lp);
    return int(numbers.size());
}

} // namespace stock
