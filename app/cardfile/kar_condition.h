// A list's saved-filter conditions as data, not as SQL text: each names one of the columns of
// the lists that share the filter's registry section, an operator from a fixed set and the
// value as the user typed it. They become SQL only here, with the value parsed by the
// column's type and text written through dao::sqlQuote, so that a filter read back from the
// registry can never carry SQL of its own into a list's record source.
#pragma once
#include <vector>
#include <QList>
#include <QMetaType>
#include <QString>

namespace zz {

enum class KarFieldType { Text, Number, Date, Boolean };

// A column a condition may name: its expression as the list query writes it ("swkon.nazwa")
// and the type its value is parsed by.
struct KarField {
    QString field;
    KarFieldType type = KarFieldType::Text;
};

// The last three compare a date column with today ("> Date()") and take no value.
enum class KarOperator {
    Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, NotLike, IsNull, IsNotNull,
    AfterToday, Today, BeforeToday
};

struct KarCondition {
    QString field;        // one of the section's columns (compared without case)
    KarOperator op = KarOperator::Equal;
    QString value;        // as typed (regional number and date forms; Jet wildcards for Like)
    bool orWithPrevious = false; // joined to the condition before it with Or instead of And
};

// One group becomes " And ( c1 And/Or c2 ... )"; a filter is a chain of groups.
using KarConditionGroup = std::vector<KarCondition>;
using KarConditions = std::vector<KarConditionGroup>;

// Makes `fields` columns that filters of registry section `section` may name (every list of
// the section adds its own; the union counts).
void registerSectionFields(const QString& section, const QList<KarField>& fields);
// The columns registered for `section`.
QList<KarField> sectionFields(const QString& section);

// The conditions as the text to append after a WHERE clause (" And ( ... )" per group).
// Raises vb::VbError 3070 for a column the section does not have, 13 for a value that does
// not parse by its column's type, 3075 for a malformed Like pattern.
QString renderConditions(const KarConditions& conditions, const QList<KarField>& fields);

// One condition's SQL with a value already known to be a text prefix search (quick search):
// `column` LIKE 'typed*' with the typed text quoted. Raises 3075 for a malformed pattern.
QString likePrefixCondition(const QString& column, const QString& typed);

} // namespace zz

Q_DECLARE_METATYPE(zz::KarConditions)
