// The literal-list form of the row source, as the program's windows write it.
#include <gtest/gtest.h>

#include "controls/row_source_text.h"

namespace zan {
namespace {

// One parameterised case: the row-source text as UTF-8 and the items parseLiteralList must return,
// compared with LiteralItem's defaulted ==, so keys, texts and their order all count.
struct ListCase {
    const char* text;
    QList<LiteralItem> items;
};

class LiteralListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(LiteralListTest, Parses)
{
    EXPECT_EQ(parseLiteralList(QString::fromUtf8(GetParam().text)), GetParam().items);
}

// The cases cover a list with and without its closing bar, an empty key, blanks around keys and
// texts, a ';' inside a text, a bare or blank-padded LIST giving no items, and non-ASCII letters
// surviving the UTF-8 conversion.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiteralListTest,
    ::testing::Values(
        ListCase{"LIST 0;Outlook Express|1;Inny program pocztowy|2;Outlook|3;Outlook 2010",
                 {{"0", "Outlook Express"}, {"1", "Inny program pocztowy"}, {"2", "Outlook"},
                  {"3", "Outlook 2010"}}},
        ListCase{"LIST;(brak)|NIP;NIP|REGON;REGON|PESEL;PESEL|",
                 {{"", "(brak)"}, {"NIP", "NIP"}, {"REGON", "REGON"}, {"PESEL", "PESEL"}}},
        // an item without ";" before its "|" ends the list
        ListCase{"LIST a;A|b|c;C|", {{"a", "A"}}},
        ListCase{"LIST a;A|b|c;C", {{"a", "A"}}},
        ListCase{"list x;X", {{"x", "X"}}},
        ListCase{"LIST  a ; A |", {{"a", "A"}}},
        // the text runs to the "|" and may hold ";"
        ListCase{"LIST 1;a;b|", {{"1", "a;b"}}},
        ListCase{"LIST", {}},
        ListCase{"LIST   ", {}},
        ListCase{"LIST Świder;Łódź|", {{"Świder", "Łódź"}}}));

// The two forms are told apart by a plain prefix compare, so one leading blank defeats both and an
// empty text is neither.
TEST(RowSourceText, RecognisesTheTwoFormsByTheirFirstCharacters)
{
    EXPECT_TRUE(isQueryText("select a, b from t"));
    EXPECT_TRUE(isQueryText("SELECT indrmg, nazwa FROM swrmg"));
    EXPECT_FALSE(isQueryText(" SELECT a FROM t"));
    EXPECT_FALSE(isQueryText(""));
    EXPECT_TRUE(isLiteralListText("list a;b"));
    EXPECT_TRUE(isLiteralListText("LIST;x"));
    EXPECT_FALSE(isLiteralListText(" LIST a;b"));
}

} // namespace
} // namespace zan
