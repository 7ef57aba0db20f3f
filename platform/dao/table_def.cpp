// Look-ups on a table definition by name, without case as Jet names compare.
#include "platform/dao/table_def.h"

namespace dao {

// Names are compared without case, so "indkon" finds a field declared "Indkon"; the first match in
// declaration order is returned.
const FieldDef* TableDef::field(const QString& fieldName) const
{
    for (const FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const IndexDef* TableDef::index(const QString& indexName) const
{
    for (const IndexDef& i : indexes)
        if (i.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QStringList TableDef::primaryKey() const
{
    // Only the first index marked primary is used.
    for (const IndexDef& i : indexes)
        if (i.primary) {
            QStringList names;
            for (const QString& f : i.fields)
                names << (f.startsWith(QLatin1Char('-')) ? f.mid(1) : f);
            return names;
        }
    return {};
}

} // namespace dao
