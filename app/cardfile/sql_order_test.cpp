// The sort order a header click makes, and which remembered orders a list accepts.
#include <QStringList>
#include <gtest/gtest.h>

#include "app/cardfile/sql_order.h"

namespace zz {
namespace {

// The compound order passed as specialOrder; render keeps its trailing space.
const QString CompoundDocumentOrder = QStringLiteral("mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC, mgdok.Inddok DESC ");
// What ascendingForm makes of the order above: each DESC replaced by ASC, with the trailing space
// kept.
const QString CompoundAsc = QStringLiteral("mgdok.rok ASC, mgdok.miesiac ASC, Val(mgdok.numer) ASC, mgdok.Inddok ASC ");

TEST(SqlOrderToggle, HeaderClicks)
{
    // col, selStart and selEnd are 0-based grid columns, while the orders name 1-based columns;
    // special is the compound column, or -1 for none.
    struct Case { const char* name; QString order; int col; int selStart; int selEnd; bool ctrl; int special; QString expected; };
    // The Ctrl compound case shows the compound order kept as one item while column 5 flips; the
    // last case does not parse and comes back unchanged.
    const std::vector<Case> cases{
        {"first click ascending", QStringLiteral("1"), 2, 2, 2, false, -1, QStringLiteral("3 ASC")},
        {"second click descending", QStringLiteral("3 ASC"), 2, 2, 2, false, -1, QStringLiteral("3 DESC")},
        {"third click ascending", QStringLiteral("3 DESC"), 2, 2, 2, false, -1, QStringLiteral("3 ASC")},
        {"column 1 is not found inside 11", QStringLiteral("11 ASC"), 0, 0, 0, false, -1, QStringLiteral("1 ASC")},
        {"ctrl adds a key", QStringLiteral("3 DESC"), 4, 4, 4, true, -1, QStringLiteral("3 DESC, 5 ASC")},
        {"ctrl toggles the key", QStringLiteral("3 DESC, 5 ASC"), 4, 4, 4, true, -1, QStringLiteral("3 DESC, 5 DESC")},
        {"ctrl does not touch 15 for 1", QStringLiteral("15 DESC"), 0, 0, 0, true, -1, QStringLiteral("15 DESC, 1 ASC")},
        {"two selected columns change nothing", QStringLiteral("1"), 2, 1, 2, false, -1, QStringLiteral("1")},
        {"compound column first click", QStringLiteral("1 ASC"), 2, 2, 2, false, 2, CompoundDocumentOrder},
        {"compound column next click", CompoundDocumentOrder, 2, 2, 2, false, 2, CompoundAsc},
        {"compound kept as one item by ctrl", CompoundDocumentOrder + QStringLiteral(", 5 ASC"), 4, 4, 4, true, 2,
         CompoundDocumentOrder + QStringLiteral(", 5 DESC")},
        {"ctrl toggles the compound", CompoundDocumentOrder, 2, 2, 2, true, 2, CompoundAsc},
        {"an order that does not parse stays", QStringLiteral("1; DROP"), 0, 0, 0, false, -1, QStringLiteral("1; DROP")},
    };
    for (const Case& c : cases) {
        // A copy, so each case starts from its own order rather than from the previous case's
        // result.
        QString order = c.order;
        // The compound text is passed only when the case names a compound column, which matches
        // the header's rule of -1 and empty for no compound order.
        SqlOrderToggle(order, c.col, c.selStart, c.selEnd, c.special, c.special >= 0 ? CompoundDocumentOrder : QString(), c.ctrl);
        EXPECT_EQ(order, c.expected) << c.name;
    }
}

TEST(SqlOrderToggle, RememberedOrdersAccepted)
{
    // Column items in either letter case of direction are accepted within the column count.
    EXPECT_TRUE(sqlOrderAccepted(QStringLiteral("1"), 5, {}));
    EXPECT_TRUE(sqlOrderAccepted(QStringLiteral("3 DESC, 5 asc"), 5, {}));
    // The compound order is accepted in both forms, alone or followed by column items, for the
    // given column count.
    EXPECT_TRUE(sqlOrderAccepted(CompoundDocumentOrder, 15, CompoundDocumentOrder));
    EXPECT_TRUE(sqlOrderAccepted(CompoundAsc + QStringLiteral(", 2 ASC"), 15, CompoundDocumentOrder));
    // Out-of-range columns, an empty order, a dangling comma, column names, extra statements and
    // part of the compound order are all refused.
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("6"), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("0"), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral(""), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("1,"), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(CompoundDocumentOrder + QStringLiteral(","), 15, CompoundDocumentOrder));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("nazwa"), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("1; DELETE FROM swkon"), 5, {}));
    EXPECT_FALSE(sqlOrderAccepted(QStringLiteral("mgdok.rok DESC"), 15, CompoundDocumentOrder));
    // A dangling comma would end the list's ORDER BY in one (3138 at every opening).
    for (const QString& dangling : QStringList{QStringLiteral("1,"), QStringLiteral("1 DESC , "), QStringLiteral("1,,2"),
                                                QStringLiteral(", 1"), CompoundDocumentOrder + QStringLiteral(",")})
        EXPECT_FALSE(sqlOrderAccepted(dangling, 15, CompoundDocumentOrder)) << dangling.toStdString();
}

} // namespace
} // namespace zz
