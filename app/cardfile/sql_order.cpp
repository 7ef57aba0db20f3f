/*
 * Edits and checks a list's ORDER BY text by turning it into a list of items. Each item is either
 * a 1-based column number with an optional direction, or the window's compound order in its
 * descending or ascending form. parseOrder does the splitting and rejects anything else, render
 * joins the items back with ", ", and SqlOrderToggle works on the parsed list between the two.
 * Text that does not parse is never rewritten by the toggle and never accepted by
 * sqlOrderAccepted.
 */
#include "app/cardfile/sql_order.h"

#include <optional>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

namespace zz {

namespace {

// Only Column items use column and direction; Special and SpecialAsc stand for the compound order
// as given and in its ascending form, and ignore both fields.
struct OrderItem {
    enum Kind { Column, Special, SpecialAsc } kind = Column;
    int column = 0;    // 1-based
    QString direction; // "", "ASC" or "DESC"
};

// Replaces every "DESC", case-sensitively, so the test's descending compound order becomes its
// all-"ASC" form.
QString ascendingForm(const QString& specialOrder)
{
    QString asc = specialOrder;
    asc.replace(QLatin1String("DESC"), QLatin1String("ASC"));
    return asc;
}

// Splits `order` into items; nullopt when a part is neither a column item nor the compound
// order in either direction.
std::optional<QList<OrderItem>> parseOrder(const QString& order, const QString& specialOrder)
{
    static const QRegularExpression columnItem(QStringLiteral("^(\\d+)(?:\\s+(ASC|DESC))?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString special = specialOrder.trimmed();
    const QString specialAsc = ascendingForm(specialOrder).trimmed();
    QList<OrderItem> items;
    QString rest = order.trimmed();
    while (!rest.isEmpty()) {
        OrderItem item;
        int used = 0;
        // The compound order is tried before a column item because its parts contain commas that a
        // column split would cut apart; the ascending form is tried only when a compound order
        // exists.
        if (!special.isEmpty() && rest.startsWith(special)) {
            item.kind = OrderItem::Special;
            used = int(special.size());
        } else if (!special.isEmpty() && rest.startsWith(specialAsc)) {
            item.kind = OrderItem::SpecialAsc;
            used = int(specialAsc.size());
        } else {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            const QString part = (comma < 0 ? rest : rest.left(comma)).trimmed();
            const QRegularExpressionMatch m = columnItem.match(part);
            if (!m.hasMatch())
                return std::nullopt;
            item.column = m.captured(1).toInt();
            item.direction = m.captured(2).toUpper();
            // A column item consumes the text up to its comma; for example, "3 DESC, 5 asc" yields
            // {3, DESC} and then {5, ASC}.
            used = comma < 0 ? int(rest.size()) : int(comma);
        }
        rest = rest.mid(used).trimmed();
        // After each item only a comma or the end may follow: ", 1" and "1,,2" fail on an empty
        // part, and "1," fails on the trailing comma.
        if (rest.startsWith(QLatin1Char(','))) {
            rest = rest.mid(1).trimmed();
            if (rest.isEmpty()) // "1," would end the list's ORDER BY in a comma
                return std::nullopt;
        } else if (!rest.isEmpty()) {
            return std::nullopt;
        }
        items << item;
    }
    return items;
}

QString render(const QList<OrderItem>& items, const QString& specialOrder)
{
    QStringList parts;
    for (const OrderItem& item : items) {
        // The compound order is written as given, untrimmed, so a rendered order matches the
        // window's own text.
        if (item.kind == OrderItem::Special)
            parts << specialOrder;
        else if (item.kind == OrderItem::SpecialAsc)
            parts << ascendingForm(specialOrder);
        else
            parts << (item.direction.isEmpty() ? QString::number(item.column)
                                               : QString::number(item.column) + QLatin1Char(' ') + item.direction);
    }
    return parts.join(QStringLiteral(", "));
}

bool isDescending(const OrderItem& item)
{
    // The compound order's given form is its descending form, so a Special item counts as
    // descending.
    return item.kind == OrderItem::Special || item.direction == QLatin1String("DESC");
}

} // namespace

void SqlOrderToggle(QString& order, int col, int selStart, int selEnd, int specialCol, const QString& specialOrder,
                    bool ctrl)
{
    // A click while more than one column is selected, or outside the selection, changes nothing.
    if (col != selStart || col != selEnd)
        return;
    const bool special = specialCol >= 0 && col == specialCol && !specialOrder.trimmed().isEmpty();
    const int n = col + 1;
    std::optional<QList<OrderItem>> parsed = parseOrder(order, specialOrder);
    if (!parsed)
        return;
    QList<OrderItem>& items = *parsed;

    // Without Ctrl the result is descending only when the clicked column is already in the order
    // and no item descends; otherwise it is ascending. With column index 2, "3 ASC" gives "3
    // DESC", "3 DESC" gives "3 ASC", and "3 ASC, 5 DESC" gives "3 ASC" because another key
    // descends. For the compound column hasColumn starts true, so "1 ASC" gives the descending
    // compound order.
    if (!ctrl) {
        bool hasColumn = special;
        bool anyDesc = false;
        for (const OrderItem& item : items) {
            hasColumn = hasColumn || (item.kind == OrderItem::Column && item.column == n);
            anyDesc = anyDesc || isDescending(item);
        }
        OrderItem next;
        if (special)
            next.kind = hasColumn && !anyDesc ? OrderItem::Special : OrderItem::SpecialAsc;
        else {
            next.column = n;
            next.direction = hasColumn && !anyDesc ? QStringLiteral("DESC") : QStringLiteral("ASC");
        }
        order = render({next}, specialOrder);
        return;
    }

    // With Ctrl every matching item flips in place, so the keys keep their positions; an unmatched
    // click appends the column ascending, or appends the compound order in its descending form.
    bool found = false;
    for (OrderItem& item : items) {
        if (special && item.kind != OrderItem::Column) {
            item.kind = item.kind == OrderItem::Special ? OrderItem::SpecialAsc : OrderItem::Special;
            found = true;
        } else if (!special && item.kind == OrderItem::Column && item.column == n) {
            item.direction = item.direction == QLatin1String("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
            found = true;
        }
    }
    if (!found) {
        OrderItem added;
        if (special)
            added.kind = OrderItem::Special;
        else {
            added.column = n;
            added.direction = QStringLiteral("ASC");
        }
        items << added;
    }
    order = render(items, specialOrder);
}

void SqlOrderToggle(QString& order, int col, int selStart, int selEnd, int specialCol, const QString& specialOrder)
{
    // Reads the modifier state at the moment of the call, not from the click event.
    const bool ctrl = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    SqlOrderToggle(order, col, selStart, selEnd, specialCol, specialOrder, ctrl);
}

bool sqlOrderAccepted(const QString& order, int columnCount, const QString& specialOrder)
{
    const std::optional<QList<OrderItem>> items = parseOrder(order, specialOrder);
    // An empty order parses to no items and is refused.
    if (!items || items->isEmpty())
        return false;
    // Compound items need no range check; column items must lie in 1..columnCount, so "0" and "6"
    // fail for five columns.
    for (const OrderItem& item : *items)
        if (item.kind == OrderItem::Column && (item.column < 1 || item.column > columnCount))
            return false;
    return true;
}

} // namespace zz
