/*
 * Turns user-built filter conditions into SQL WHERE text for a list. The fields known for each
 * registry section are kept in one map for the whole process: registerSectionFields adds to it and
 * sectionFields reads it. renderConditions resolves each condition's field by name, ignoring case
 * and the typed name's surrounding spaces. It converts the typed value by the field's type and
 * joins conditions with And or Or inside parentheses, one " And ( … )" per group. An unknown
 * field, an unreadable value or a bad LIKE pattern throws a VbError, so no partial text is
 * returned.
 */
#include "app/cardfile/kar_condition.h"

#include <QHash>

#include "platform/dao/jet_like.h"
#include "platform/dao/sql_quote.h"
#include "platform/vb/dates.h"
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

QHash<QString, QList<KarField>>& sections()
{
    // One map, created on first use and kept for the rest of the process.
    static QHash<QString, QList<KarField>> map;
    return map;
}

[[noreturn]] void refuse(long number, const QString& text)
{
    throw vb::VbError(number, QStringLiteral("Zedezaz"), text);
}

const KarField* findField(const QList<KarField>& fields, const QString& name)
{
    // The first field whose name matches wins. Only the looked-up name is trimmed.
    for (const KarField& f : fields)
        if (f.field.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The typed value read by its column's type: regional number and date forms, the Polish and
// English Yes/No words. Anything else is refused as a type mismatch.
double typedNumber(const QString& typed)
{
    try {
        // A conversion failure is re-thrown as a type mismatch that carries the text as typed.
        return vb::Variant(typed.trimmed()).toDouble();
    } catch (const vb::VbError&) {
        refuse(vb::err::TypeMismatch, QStringLiteral("Type mismatch: ") + typed);
    }
}

vb::Date typedDate(const QString& typed)
{
    const std::optional<vb::Date> date = vb::parseDateText(typed.trimmed());
    if (!date)
        refuse(vb::err::TypeMismatch, QStringLiteral("Type mismatch: ") + typed);
    return *date;
}

bool typedBoolean(const QString& typed)
{
    // Trimmed and lower-cased, so " TAK " gives true and "2" is refused.
    const QString t = typed.trimmed().toLower();
    static const QStringList yes{QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("true"),
                                 QStringLiteral("tak"), QStringLiteral("prawda")};
    static const QStringList no{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("nie"),
                                QStringLiteral("fałsz")};
    if (yes.contains(t))
        return true;
    if (no.contains(t))
        return false;
    refuse(vb::err::TypeMismatch, QStringLiteral("Type mismatch: ") + typed);
}

QString likeLiteral(const QString& pattern)
{
    // The pattern is checked before quoting, so a malformed one fails here with 3075 instead of in
    // the query.
    if (!dao::JetLikePattern::compile(pattern))
        refuse(3075, QStringLiteral("Invalid pattern: ") + pattern);
    return dao::sqlQuote(pattern);
}

QString valueLiteral(const KarField& field, const QString& typed)
{
    switch (field.type) {
    case KarFieldType::Number: return dao::sqlNumber(typedNumber(typed));
    case KarFieldType::Date: return dao::sqlDate(typedDate(typed));
    case KarFieldType::Boolean: return dao::sqlBoolean(typedBoolean(typed));
    case KarFieldType::Text: break;
    }
    // Text is quoted as typed, without trimming.
    return dao::sqlQuote(typed);
}

QString renderOne(const KarCondition& c, const QList<KarField>& fields)
{
    const KarField* field = findField(fields, c.field);
    if (!field)
        refuse(3070, QStringLiteral("Unknown field: ") + c.field);
    // The column name comes from the registered field, so it keeps the registered spelling
    // whatever case was typed.
    const QString& column = field->field;
    switch (c.op) {
    // These operators take no value, so c.value is ignored.
    case KarOperator::IsNull: return column + QStringLiteral(" Is Null");
    case KarOperator::IsNotNull: return column + QStringLiteral(" Is Not Null");
    case KarOperator::AfterToday: return column + QStringLiteral(" > Date()");
    case KarOperator::Today: return column + QStringLiteral(" = Date()");
    case KarOperator::BeforeToday: return column + QStringLiteral(" < Date()");
    case KarOperator::Like: return column + QStringLiteral(" LIKE ") + likeLiteral(c.value);
    case KarOperator::NotLike: return column + QStringLiteral(" NOT LIKE ") + likeLiteral(c.value);
    default: break;
    }
    static const QHash<int, QString> ops{{int(KarOperator::Equal), QStringLiteral(" = ")},
                                         {int(KarOperator::NotEqual), QStringLiteral(" <> ")},
                                         {int(KarOperator::Less), QStringLiteral(" < ")},
                                         {int(KarOperator::LessOrEqual), QStringLiteral(" <= ")},
                                         {int(KarOperator::Greater), QStringLiteral(" > ")},
                                         {int(KarOperator::GreaterOrEqual), QStringLiteral(" >= ")}};
    return column + ops.value(int(c.op)) + valueLiteral(*field, c.value);
}

} // namespace

void registerSectionFields(const QString& section, const QList<KarField>& fields)
{
    // Fields already known are kept. A later field with the same name in any case is skipped, so
    // registering "Nazwa" and then "NAZWA" keeps the first.
    QList<KarField>& known = sections()[section];
    for (const KarField& f : fields)
        if (!findField(known, f.field))
            known << f;
}

QList<KarField> sectionFields(const QString& section)
{
    // An unknown section gives an empty list.
    return sections().value(section);
}

QString renderConditions(const KarConditions& conditions, const QList<KarField>& fields)
{
    QString text;
    for (const KarConditionGroup& group : conditions) {
        // Empty groups add nothing, and no conditions at all give an empty string. Two groups with
        // one condition each give " And ( x ) And ( y )". orWithPrevious is never read for a
        // group's first condition.
        if (group.empty())
            continue;
        QString inner;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (i > 0)
                inner += group[i].orWithPrevious ? QStringLiteral(" Or ") : QStringLiteral(" And ");
            inner += renderOne(group[i], fields);
        }
        text += QStringLiteral(" And ( ") + inner + QStringLiteral(" )");
    }
    return text;
}

QString likePrefixCondition(const QString& column, const QString& typed)
{
    // A '*' is appended to make a prefix match: typed "Kow" becomes the pattern "Kow*", placed
    // after " AND column LIKE " and followed by one space.
    return QStringLiteral(" AND ") + column + QStringLiteral(" LIKE ") + likeLiteral(typed + QLatin1Char('*'))
        + QLatin1Char(' ');
}

} // namespace zz
