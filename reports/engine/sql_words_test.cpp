// Keyword search and replacement outside literals: a word inside a text, a bracketed name or
// a date literal is never found nor replaced, and the literals come back exactly.
#include <gtest/gtest.h>

#include "reports/engine/sql_words.h"

namespace zz {
namespace {

TEST(SqlWords, FindAndReplaceOnlyOutsideLiterals)
{
    const QString sql = QStringLiteral("SELECT [WHERE x] FROM t WHERE a = 'WHERE ''WHERE''' And b = #1/2/2010# WHERE");
    EXPECT_EQ(sqlIndexOf(sql, QStringLiteral("WHERE")), sql.indexOf(QStringLiteral("WHERE a")));
    EXPECT_EQ(sqlIndexOf(sql, QStringLiteral("WHERE"), sql.indexOf(QStringLiteral("WHERE a")) + 1), sql.size() - 5);
    EXPECT_EQ(sqlIndexOf(sql, QStringLiteral("where")), -1) << "case counts";
    EXPECT_EQ(sqlReplace(sql, QStringLiteral("WHERE"), QStringLiteral("WHERE k = 1 And")),
              QStringLiteral("SELECT [WHERE x] FROM t WHERE k = 1 And a = 'WHERE ''WHERE''' And b = #1/2/2010# "
                             "WHERE k = 1 And"));
    // An unterminated literal (a cut text) runs to the end.
    EXPECT_EQ(sqlReplace(QStringLiteral("a 'b WHERE"), QStringLiteral("WHERE"), QStringLiteral("x")),
              QStringLiteral("a 'b WHERE"));
    EXPECT_EQ(sqlReplace(QStringLiteral("mgdok.a = mgdok.b"), QStringLiteral("mgdok"), QStringLiteral("mgpoz")),
              QStringLiteral("mgpoz.a = mgpoz.b"));
}

} // namespace
} // namespace zz
