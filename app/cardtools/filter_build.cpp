/*
 * Turns a saved filter's stored conditions into the framework's parsed conditions and SQL written
 * again from them. buildFilter passes each condition to conditionOf, which finds the column with
 * fieldOf, the operator with operatorOf and the value with valueOf; each calls refuse on text it
 * does not accept, so one bad condition ends the whole build. Conditions on "sum(" columns go to a
 * HAVING group and the others to a WHERE group, and each group's first condition takes no join.
 * renderConditions then writes the SQL from the parsed groups alone, while the description is put
 * together from the stored display texts.
 */
#include "app/cardtools/filter_build.h"

#include <QHash>
#include <QRegularExpression>

#include "platform/vb/dates.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

// Every refusal raises the type-mismatch error with the offending text, so nothing after the first
// rejected piece is looked at.
[[noreturn]] void refuse(const QString& text)
{
    throw vb::VbError(vb::err::TypeMismatch, QStringLiteral("Zedezaz"), text);
}

// Compares the trimmed Pole with each registered column name, ignoring case, and returns the first
// match. The pointer points into `fields`, so it is valid only as long as that list lives.
const KarField* fieldOf(const QList<KarField>& fields, const QString& pole)
{
    for (const KarField& f : fields)
        if (f.field.compare(pole.trimmed(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

KarOperator operatorOf(const QString& text)
{
    // Keys match exactly, case included: "LIKE" and "Is Null" are accepted, but "like" and "is
    // null" are refused.
    static const QHash<QString, KarOperator> ops{
        {QStringLiteral("="), KarOperator::Equal},
        {QStringLiteral(">"), KarOperator::Greater},
        {QStringLiteral(">="), KarOperator::GreaterOrEqual},
        {QStringLiteral("<"), KarOperator::Less},
        {QStringLiteral("<="), KarOperator::LessOrEqual},
        {QStringLiteral("<>"), KarOperator::NotEqual},
        {QStringLiteral("LIKE"), KarOperator::Like},
        {QStringLiteral("NOT LIKE"), KarOperator::NotLike},
        {QStringLiteral("Is Null"), KarOperator::IsNull},
        {QStringLiteral("Is Not Null"), KarOperator::IsNotNull},
        {QStringLiteral("> Date()"), KarOperator::AfterToday},
        {QStringLiteral("= Date()"), KarOperator::Today},
        {QStringLiteral("< Date()"), KarOperator::BeforeToday},
    };
    const auto it = ops.find(text);
    if (it == ops.end())
        refuse(QStringLiteral("Nieznany operator porównania: ") + text);
    return *it;
}

// These five operators must come with an empty Wartosc; conditionOf refuses any value given with
// them.
bool takesNoValue(KarOperator op)
{
    return op == KarOperator::IsNull || op == KarOperator::IsNotNull || op == KarOperator::AfterToday
        || op == KarOperator::Today || op == KarOperator::BeforeToday;
}

// The stored literal as the value KarCondition takes, when it has the form the editor
// stores for a column of that type; anything else is refused.
QString valueOf(const KarField& field, const QString& wartosc)
{
    // A text literal is one pair of quotes around text whose own quotes are doubled. For example,
    // 'O''Brien' gives O'Brien, and a single quote standing alone inside fails the match.
    static const QRegularExpression text(QStringLiteral("^'((?:[^']|'')*)'$"));
    // A date must be DateValue('...') around digits, dots, slashes and dashes only, and
    // parseDateText must also accept the inner text.
    static const QRegularExpression date(QStringLiteral("^DateValue\\('([0-9./-]+)'\\)$"));
    // A number is an optional minus, digits and an optional fraction after a point: "12.5" and
    // "-3" pass, while "1,5", "1e3" and ".5" are refused.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString bad = QStringLiteral("Niedozwolona wartość warunku filtra: ") + wartosc;
    switch (field.type) {
    case KarFieldType::Text: {
        const QRegularExpressionMatch m = text.match(wartosc);
        if (!m.hasMatch())
            refuse(bad);
        return m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    case KarFieldType::Date: {
        const QRegularExpressionMatch m = date.match(wartosc);
        if (!m.hasMatch() || !vb::parseDateText(m.captured(1)))
            refuse(bad);
        return m.captured(1);
    }
    case KarFieldType::Number:
        if (!number.match(wartosc).hasMatch())
            refuse(bad);
        return vb::doubleToString(vb::Val(wartosc)); // the regional form the condition takes
    case KarFieldType::Boolean:
        // Only the exact words True and False are accepted; "true" is refused.
        if (wartosc != QLatin1String("True") && wartosc != QLatin1String("False"))
            refuse(bad);
        return wartosc;
    }
    // Reached only for a type value the switch does not list, which is refused like a bad literal.
    refuse(bad);
}

KarCondition conditionOf(const WarunekFiltra& w, bool first, const QList<KarField>& fields)
{
    const KarField* field = fieldOf(fields, w.Pole);
    if (!field)
        refuse(QStringLiteral("Nieznana kolumna warunku filtra: ") + w.Pole);
    KarCondition c;
    c.field = field->field;
    c.op = operatorOf(w.OperatorPorownania);
    if (takesNoValue(c.op)) {
        if (!w.Wartosc.isEmpty())
            refuse(QStringLiteral("Niedozwolona wartość warunku filtra: ") + w.Wartosc);
    } else {
        c.value = valueOf(*field, w.Wartosc);
    }
    // The first condition of its group takes no join, so its OperatorLogiczny is never read. Every
    // later condition needs And or Or in any letter case; an empty join is refused too.
    if (!first) {
        if (w.OperatorLogiczny.compare(QLatin1String("Or"), Qt::CaseInsensitive) == 0)
            c.orWithPrevious = true;
        else if (w.OperatorLogiczny.compare(QLatin1String("And"), Qt::CaseInsensitive) != 0)
            refuse(QStringLiteral("Nieznany operator logiczny: ") + w.OperatorLogiczny);
    }
    return c;
}

} // namespace

BuiltFilter buildFilter(const WarunkiFiltra& conditions, const QList<KarField>& fields)
{
    KarConditionGroup where;
    KarConditionGroup having;
    QString whereText;
    QString havingText;
    for (const WarunekFiltra& w : conditions) {
        // The test is case-sensitive, so a "SUM(" column stays in WHERE. Example: conditions on a,
        // sum(b) and c give WHERE a, c and HAVING sum(b); c joins to a, because group.empty()
        // decides which condition comes first within each group.
        const bool sum = w.Pole.contains(QLatin1String("sum("));
        KarConditionGroup& group = sum ? having : where;
        group.push_back(conditionOf(w, group.empty(), fields));
        (sum ? havingText : whereText) += w.Kolumna + QLatin1Char(' ') + w.OperatorOpisowy + QLatin1Char(' ')
            + w.Wartosc + QStringLiteral("; ");
    }
    // The result is assembled only after every condition has been parsed, so a refusal leaves
    // nothing half-built.
    BuiltFilter built;
    if (!where.empty())
        built.where.push_back(where);
    if (!having.empty())
        built.having.push_back(having);
    built.query = renderConditions(built.where, fields);
    built.queryHaving = renderConditions(built.having, fields);
    // The replacement runs over the whole description, so " True" inside a Kolumna or Wartosc text
    // also becomes " Tak".
    built.opisFiltr = QString(whereText + havingText)
                          .replace(QStringLiteral(" True"), QStringLiteral(" Tak"))
                          .replace(QStringLiteral(" False"), QStringLiteral(" Nie"));
    return built;
}

bool UtworzFiltr(const QString& section, const QString& name, BuiltFilter& built)
{
    // Cleared first, so a missing filter, and a build that raises before the assignment below,
    // both leave `built` empty.
    built = {};
    const WarunkiFiltra conditions = readSavedFilter(section, name);
    if (conditions.empty())
        return false;
    built = buildFilter(conditions, sectionFields(section));
    // Conditions that render to nothing on both sides also count as no filter.
    return !built.query.isEmpty() || !built.queryHaving.isEmpty();
}

} // namespace zz
