// The program's Jet SQL, run on SQLite through the dialect adapter: every construct the
// program's statements use, with the result Jet gives. Runs on a raw in-memory connection
// prepared by registerJetExtensions(), with text columns declared COLLATE PL as the
// database layer declares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <QDate>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_test_support.h"
#include "platform/dao/jet_dialect.h"
#include "platform/dao/jet_like.h"
#include "platform/dao/pl_collation.h"
#include "platform/dao/schema.h"
#include "platform/dao/sql_functions.h"
#include "platform/vb/regional.h"

using namespace Qt::StringLiterals;

namespace {

// ---- the rewriter alone -----------------------------------------------------------------

struct RewriteCase {
    // Shown after a failed comparison so the failing case can be identified; it is not part of the
    // check.
    const char* name;
    // The Jet input handed to dao::toSqlite without a schema.
    const char* jet;
    // The exact text the rewrite must give; trailing spaces count, as in the impossible date case.
    const char* sqlite;
};

// The table covers every construct the rewriter alters and every one it must leave untouched.
// Literals, parameters and bracketed names must pass through unchanged while the Jet-only syntax
// around them is rewritten. "/" becomes "* 1.0 /", so whole numbers divide as reals. "+" turns
// into jet_add unless both operands are numbers. Text expressions gain COLLATE PL. Unreadable "&"
// must not turn into SQLite's bitwise "&", so it is doubled and stays a syntax error.
const RewriteCase kRewrites[] = {
    {"literals stay as written, keywords glued to them",
     "SELECT 'a#b', '•', '[x]', 'True' FROM t WHERE x = 'RW'or y = \"]\"",
     "SELECT 'a#b', '•', '[x]', 'True' FROM t WHERE x = 'RW'or y = ']'"},
    {"double-quoted literals with quotes inside",
     "SELECT \"it's\", \"say \"\"hi\"\"\" FROM t",
     "SELECT 'it''s', 'say \"hi\"' FROM t"},
    {"bracketed names, True only as a bare word",
     "SELECT [True], t.True, True, False FROM [my table] t",
     "SELECT \"True\", t.True, -1, 0 FROM \"my table\" t"},
    {"parameters survive", "SELECT a FROM t WHERE a = ? AND b LIKE ? AND c = ?",
     "SELECT a FROM t WHERE a = ? AND b LIKE ? AND c = ?"},
    {"date literals, US order and ISO, with a time",
     "WHERE d = #12/31/2024# Or d = #2024-01-02# Or d = #1/2/24 3:04:05 PM# Or d = #2024-1-2 0:00#",
     "WHERE d = '2024-12-31' Or d = '2024-01-02' Or d = '2024-01-02 15:04:05' Or d = '2024-01-02'"},
    {"an impossible date literal is refused by SQLite, not misread",
     "WHERE d = #13/45/2024#", "WHERE d = #13/45/2024# "},
    {"DELETE * and DELETE t.*", "DELETE * FROM t WHERE a = 1; DELETE t.* FROM t",
     "DELETE FROM t WHERE a = 1; DELETE FROM t"},
    {"DISTINCTROW dropped", "SELECT DISTINCTROW a FROM t", "SELECT a FROM t"},
    {"TOP becomes LIMIT", "SELECT TOP 5 a FROM t ORDER BY a DESC;",
     "SELECT a FROM t ORDER BY a DESC LIMIT 5;"},
    {"TOP in a UNION member limits that member only",
     "SELECT TOP 1 a FROM t UNION SELECT b FROM u ORDER BY 1",
     "SELECT * FROM (SELECT * FROM (SELECT a FROM t LIMIT 1) UNION SELECT b FROM u) ORDER BY 1 COLLATE PL"},
    {"a UNION with an ORDER BY becomes a select over the union; its members keep their GROUP BY",
     "SELECT a, count(*) FROM t GROUP BY a UNION SELECT b, 1 FROM u ORDER BY 1 DESC",
     "SELECT * FROM (SELECT a, count(*) FROM t GROUP BY a UNION SELECT b, 1 FROM u) ORDER BY 1 COLLATE PL DESC"},
    {"& binds looser than arithmetic, tighter than comparison",
     "WHERE a + 1 & b = c & 'x'",
     "WHERE (jet_concat(jet_add(a, 1), b) COLLATE PL) = (jet_concat(c, 'x') COLLATE PL)"},
    {"& with function calls, groups and a line break inside",
     "SELECT Left(a,1) & (b & c) &\r\n d x FROM t LEFT JOIN u ON t.k = u.k",
     "SELECT (jet_concat(\"Left\"(a,1), ((jet_concat(b, c) COLLATE PL)), d) COLLATE PL) x "
     "FROM t LEFT JOIN u ON t.k = u.k"},
    {"real division, chained", "SELECT a / b / c, x * y / 2, -a/b FROM t",
     "SELECT a * 1.0 / b * 1.0 / c, x * y * 1.0 / 2, -a * 1.0/b FROM t"},
    {"\\ and Mod with VB precedence", "SELECT a \\ b * c, a Mod b \\ c + 1, 1--1 FROM t",
     "SELECT jet_intdiv(a, b * c), jet_add(jet_mod(a, jet_intdiv(b, c)), 1), 1- -1 FROM t"},
    {"text functions carry the collation, other calls do not",
     "SELECT Cstr(a), -Cstr(a), Val(b), count(*), Right(c, 2) FROM t",
     "SELECT (Cstr(a) COLLATE PL), -Cstr(a), Val(b), count(*), (\"Right\"(c, 2) COLLATE PL) FROM t"},
    {"expressions in ORDER BY and GROUP BY get the collation, plain columns keep their own",
     "SELECT a FROM (SELECT a, b FROM t GROUP BY a, b HAVING count(*) > 1 ORDER BY a) ORDER BY a ASC, Val(b) DESC, c COLLATE BINARY",
     "SELECT a FROM (SELECT a, b FROM t GROUP BY a, b HAVING count(*) > 1 "
     "ORDER BY a) ORDER BY a ASC, Val(b) COLLATE PL DESC, c COLLATE BINARY"},
    {"text comparisons of literals, parameters and functions carry the collation; columns and numbers do not",
     "SELECT 'a' = 'A', ? <> 'x', Trim(a) < 'b', DateValue(d) >= ?, ? IN ('A', 'B'), ? NOT BETWEEN 'a' AND 'c' "
     "FROM t WHERE a = 'x' And ? = b And Year(d) = 2024 And k IN (1, 2) And a * 2 > ?",
     "SELECT 'a' COLLATE PL = 'A', ? COLLATE PL <> 'x', (Trim(a) COLLATE PL) < 'b', DateValue(d) COLLATE PL >= ?, "
     "? COLLATE PL IN ('A', 'B'), ? COLLATE PL NOT BETWEEN 'a' AND 'c' "
     "FROM t WHERE a = 'x' And ? = b And Year(d) = 2024 And k IN (1, 2) And a * 2 > ?"},
    {"+ becomes jet_add unless both operands are numbers",
     "SELECT Symbol + Numkat, 'a' + 'b' + c, a + 1, 2 + 3 * b, x.a + -y, 1 + 2 FROM t",
     "SELECT jet_add(Symbol, Numkat), jet_add(jet_add('a', 'b'), c), jet_add(a, 1), 2 + 3 * b, jet_add(x.a, -y), 1 + 2 FROM t"},
    {"an & that cannot be read stays a syntax error, never SQLite's bitwise AND",
     "SELECT 'a' & Not b, c &", "SELECT 'a' && Not b, c &&"},
    {"unbalanced parentheses are passed on for SQLite to refuse",
     "SELECT (a & b FROM t)) x", "SELECT ((jet_concat(a, b) COLLATE PL) FROM t)) x"},
};

// Each case rewrites its Jet text with no schema and compares the result with the exact expected
// SQLite text, character for character, including spacing. For example, "SELECT TOP 5 a FROM t
// ORDER BY a DESC;" must become "SELECT a FROM t ORDER BY a DESC LIMIT 5;", with the LIMIT placed
// before the semicolon. A UNION with an ORDER BY must come back wrapped as "SELECT * FROM (...)
// ORDER BY 1 COLLATE PL".
TEST(JetDialect, RewritesTheTextWhereTheDialectsDiffer)
{
    // EXPECT rather than ASSERT lets every case run even after an earlier one fails, and the case
    // name is streamed to identify which rewrite differed.
    for (const RewriteCase& c : kRewrites)
        EXPECT_EQ(dao::toSqlite(QString::fromUtf8(c.jet)).toStdString(), c.sqlite) << c.name;
}

// The repeated text must come back unchanged after many other texts have been rewritten in
// between. This checks that evicting or refilling whatever holds past rewrites never returns a
// rewrite that belongs to a different text.
TEST(JetDialect, RewritesAreCachedPerText)
{
    // Contains "&", so its rewrite differs from its input and cannot be mistaken for an untouched
    // text.
    const QString sql = QStringLiteral("SELECT a & b FROM t");
    // Taken before the flood of other texts, for comparison afterwards.
    const QString first = dao::toSqlite(sql);
    // Each iteration gives a distinct text, because %1 is the loop number, so none of them repeats
    // the first text.
    for (int i = 0; i < 3000; ++i) // more texts than the cache holds
        dao::toSqlite(QStringLiteral("SELECT %1 & x").arg(i));
    // The same input must give the same output as the first rewrite, whether or not it is still
    // remembered.
    EXPECT_EQ(dao::toSqlite(sql), first);
}

// ---- the Polish order -------------------------------------------------------------------

TEST(PolishCollation, OrdersPolishLettersWithoutCase)
{
    // The array lists texts in strictly ascending Polish order. Case is ignored, so "a" < "Ab" <
    // "ą". Each accented letter sorts after its base letter and before the next one, for example
    // "l" < "lz" < "Ł" < "łA" < "m". Digits come before letters, the empty text comes first, and
    // "•" comes after every letter.
    const char* ordered[] = {"", "1", "9a", "a", "Ab", "ą", "Ąb", "b", "c", "ć", "e", "é",
                             "ę", "l", "lz", "Ł", "łA", "m", "n", "ń", "o", "ó", "s", "ś",
                             "z", "ź", "Ż", "żz", "•"};
    // i + 1 < size stops one element short, so only neighbouring pairs are compared and the last
    // element is never compared past the end.
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        const QString a = QString::fromUtf8(ordered[i]);
        const QString b = QString::fromUtf8(ordered[i + 1]);
        // Each pair is checked in both directions, so a comparison that returns the same sign for
        // both argument orders fails here.
        EXPECT_LT(dao::comparePl(a, b), 0) << ordered[i] << " < " << ordered[i + 1];
        EXPECT_GT(dao::comparePl(b, a), 0) << ordered[i + 1] << " > " << ordered[i];
    }
    // Texts that differ only in case, Polish letters included, must compare equal.
    EXPECT_EQ(dao::comparePl(u"ZAŻÓŁĆ gęślą", u"zażółć GĘŚLĄ"), 0);
    // Case is ignored but accents are not: "e" and "é" stay distinct.
    EXPECT_NE(dao::comparePl(u"e", u"é"), 0);
    // A text that is a prefix of another sorts first, so a date stored without a time sorts before
    // the same date with a time.
    EXPECT_LT(dao::comparePl(u"2024-12-31", u"2024-12-31 10:00:00"), 0); // stored dates
}

// The collation as SQLite calls it, on UTF-8: the order of the texts themselves, whatever long
// beginning they share, a difference falling inside a character of two bytes included (Ł and
// ł share their first byte, ą and Ą too).
TEST(PolishCollation, TextsSharingALongBeginningKeepTheirOrder)
{
    // The endings mix lowercase and uppercase Polish letters, digits, a space, "•" and numbered
    // names. Some endings are not valid UTF-8; those are only compared as bytes.
    const char* endings[] = {"", "a", "A", "ą", "Ą", "b", "ć", "Ć", "ł", "Ł", "łó", "ŁÓ", "ń", "ś", "ź", "ż",
                             "Ż", "é", "e", "1", " ", "•", "Łódź 2", "łódź 10", "\xC5", "\xC5\x82\x82", "\x82"};
    // The empty beginning makes the unprefixed comparison part of the same loop; the others are
    // long shared prefixes that include Polish letters.
    const char* beginnings[] = {"", "Przedsiębiorstwo Produkcyjno-Handlowe \"Zażółć\" Sp. z o.o. oddział ",
                                "Śruba ocynkowana do montażu ż", "łódź"};
    // Collation results are compared only by sign, because a comparison may return any magnitude;
    // sign maps them to -1, 0 or 1.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    // Every ordered pair is tried, including a text with itself, so equality (sign 0) is checked
    // as well as both orders.
    for (const char* x : endings) {
        for (const char* y : endings) {
            const QByteArray a(x);
            const QByteArray b(y);
            // Explicit lengths are passed, so the comparison works on exactly the bytes of each
            // array and never depends on a terminating zero.
            const int alone = sign(dao::pl::compareUtf8(a.constData(), std::size_t(a.size()), b.constData(),
                                                         std::size_t(b.size())));
            // Decoding to QString and encoding back reproduces the bytes only for valid UTF-8. For
            // those pairs, the byte-level comparison must agree in sign with comparePl on the
            // decoded texts.
            if (QString::fromUtf8(a).toUtf8() == a && QString::fromUtf8(b).toUtf8() == b) { // valid UTF-8
                EXPECT_EQ(alone, sign(dao::comparePl(QString::fromUtf8(a), QString::fromUtf8(b)))) << x << " : " << y;
            }
            // Putting the same beginning before both texts must not change the sign of their
            // comparison, however long the shared part is.
            for (const char* beginning : beginnings) {
                const QByteArray pa = QByteArray(beginning) + a;
                const QByteArray pb = QByteArray(beginning) + b;
                // pa and pb are compared as whole byte arrays, so a difference that falls inside a
                // two-byte character right after the shared part is exercised.
                EXPECT_EQ(sign(dao::pl::compareUtf8(pa.constData(), std::size_t(pa.size()), pb.constData(),
                                                     std::size_t(pb.size()))),
                          alone)
                    << pa.constData() << " : " << pb.constData();
            }
        }
    }
}

// ---- statements on a database -----------------------------------------------------------

const char* const kSchema = R"(
CREATE TABLE dboko(rok INTEGER, miesiac INTEGER, nazwa TEXT COLLATE PL);
INSERT INTO dboko VALUES (2024, 3, 'Marzec 2024'), (2024, 12, 'Grudzień 2024'), (2023, 11, 'Listopad 2023');
CREATE TABLE swrmg(indrmg INTEGER PRIMARY KEY, nazwa TEXT COLLATE PL);
INSERT INTO swrmg VALUES (1, 'Główny'), (2, 'Hurtownia');
CREATE TABLE mgdok(indrmg INTEGER, rodzaj INTEGER, inddok TEXT COLLATE PL, numer TEXT COLLATE PL,
  data TEXT COLLATE PL, indkon INTEGER, nazkon TEXT COLLATE PL, wartnetto REAL, indsdm INTEGER,
  miesiac INTEGER, rok INTEGER, wskzam INTEGER);
INSERT INTO mgdok VALUES
  (1, 1, 'PZ', '9', '2024-02-10', 0, 'Dostawca', 100.5, 1, 2, 2024, 0),
  (1, 1, 'PZ', '10', '2024-03-05', 0, 'DOSTAWCA', 50, NULL, 3, 2024, 0),
  (1, -1, 'WZ', '2', '2024-03-06', 0, 'Odbiorca', 30.25, NULL, 3, 2024, 0),
  (1, -1, 'MR', '1', '2024-12-31 10:00:00', 2, 'Hurtownia', 20, NULL, 12, 2024, 0),
  (2, 1, 'MP', '1', '2024-12-31', 1, 'Główny', 20, NULL, 12, 2024, 0);
CREATE TABLE mgpoz(indrmg INTEGER, inddok TEXT COLLATE PL, numer TEXT COLLATE PL, pozycja INTEGER,
  indpro INTEGER, ilosc REAL, wartnetto REAL, rodzaj INTEGER, indwks TEXT COLLATE PL, data TEXT COLLATE PL);
INSERT INTO mgpoz VALUES
  (1, 'PZ', '9', 1, 1, 0.03125, 60.5, 1, 'A', '2024-02-10'),
  (1, 'PZ', '9', 2, 2, 0.03125, 40, 1, NULL, '2024-02-10'),
  (1, 'PZ', '10', 1, 1, 1.75, 50, 1, 'A', '2024-03-05'),
  (1, 'WZ', '2', 1, 2, 2.5, 30.25, -1, 'B', '2024-03-06');
CREATE TABLE swpro(indpro INTEGER PRIMARY KEY, symbol TEXT COLLATE PL, nazwa TEXT COLLATE PL,
  indjed TEXT COLLATE PL, indvat TEXT COLLATE PL, cenazak REAL);
INSERT INTO swpro VALUES (1, 'ZAZ', 'ZAŻÓŁĆ', 'szt', '23', 12.5), (2, 'GES', 'gęślą jaźń', 'kg', '8', 0.1);
CREATE TABLE swvat(indvat TEXT COLLATE PL PRIMARY KEY, wartosc REAL);
INSERT INTO swvat VALUES ('23', 23), ('8', 8);
CREATE TABLE swsdm(indsdm INTEGER PRIMARY KEY, tresc TEXT COLLATE PL);
INSERT INTO swsdm VALUES (1, 'Dostawa');
CREATE TABLE swwks(indwks TEXT COLLATE PL, nazwa TEXT COLLATE PL, indprg TEXT COLLATE PL);
INSERT INTO swwks VALUES ('A', 'Wyróżnik A', 'MG'), ('B', 'Wyróżnik B', 'FA');
CREATE TABLE dboso(indoso TEXT COLLATE PL, nazwisko TEXT COLLATE PL, imie TEXT COLLATE PL,
  aktywny INTEGER, admin INTEGER);
INSERT INTO dboso VALUES ('AN', 'Nowak', 'Anna', -1, 0), ('JK', 'Kowalski', 'Jan', -1, -1),
  ('PW', 'Wiśniewski', 'Piotr', -1, 0), ('ZZ', 'Zając', 'Zenon', 0, 0);
CREATE TABLE dbupr(indoso TEXT COLLATE PL, indprg TEXT COLLATE PL);
INSERT INTO dbupr VALUES ('AN', 'MG'), ('PW', 'FA');
CREATE TABLE swpko(indkon INTEGER, nazwisko TEXT COLLATE PL, imie TEXT COLLATE PL, email TEXT COLLATE PL);
INSERT INTO swpko VALUES (1, 'Łukasz', 'Adam', 'l@x.pl'), (1, 'lis', 'Ewa', 'e@x.pl'),
  (2, 'Ąbel', 'Ola', 'a@x.pl'), (2, 'Bąk', 'Jan', ''), (3, 'Mazur', 'Jan', ''), (3, 'adamczyk', 'Ola', '');
CREATE TABLE swkon(indkon INTEGER PRIMARY KEY, nazwa TEXT COLLATE PL, email TEXT COLLATE PL, aktywny INTEGER);
INSERT INTO swkon VALUES (1, 'alfa sp. z o.o.', 'alfa@x.pl', -1), (2, 'Mleczarnia', 'm@x.pl', 0), (3, 'Zakład', NULL, -1);
CREATE TABLE fapoz(pozycja INTEGER, wskkor INTEGER);
INSERT INTO fapoz VALUES (1, -1), (2, 0);
CREATE TABLE mgkar(indrmg INTEGER, inddok TEXT COLLATE PL, numer TEXT COLLATE PL, pozycja INTEGER,
  ilosc REAL, cenazak REAL, indpro INTEGER);
INSERT INTO mgkar VALUES (1, 'PZ', '9', 1, 0.03125, 12.5, 1);
CREATE TABLE mgrea(indrmg INTEGER, numer TEXT COLLATE PL, nazwa TEXT COLLATE PL);
INSERT INTO mgrea VALUES (1, '1', 'Arkusz'), (1, '0', 'Zerowy');
)";

// One query run on the kSchema data through JetStatements::run, with its expected rows in text
// form.
struct StatementCase {
    const char* name;
    const char* setup;    // Jet statement run first (nullptr: none), undone afterwards
    const char* jet;      // the query
    const char* expected; // rows joined by "\n", columns by "|"; Null as "Null"; "{today}"
    // When true, both the actual and the expected rows are sorted before comparison. Cases whose
    // ORDER BY leaves ties, or that have no ORDER BY, set it so row order cannot fail them.
    bool anyOrder = false;
};

// Cases run in order on one connection, but each one is undone through a savepoint, so none sees
// another's changes. Values SQLite returns as reals print with its own text, for example "2.0" and
// "100.5". Numbers turned into text by "&" or Cstr use the regional Polish form, so 1.5 & '' gives
// "1,5". Round halves to even: with 0.03125 + 0.03125 = 0.0625, Round(sum(Ilosc),3) gives 0.062,
// and Round(2.5) gives 2.0.
const StatementCase kStatements[] = {
    {"& of numbers, Right of a concatenation", nullptr,
     "SELECT miesiac & '.' & rok, Right('0' & miesiac & '.' & rok,7) FROM dboko ORDER BY rok DESC, miesiac DESC",
     "12.2024|12.2024\n3.2024|03.2024\n11.2023|11.2023"},
    {"& treats Null as empty text unless all is Null", nullptr,
     "SELECT Null & 'x', Null & Null, 'a' & Null & 'b', 1.5 & ''", "x|Null|ab|1,5"},
    {"& with count(*) and a GROUP BY over two tables", nullptr,
     "SELECT  mgdok.miesiac & '.' & mgdok.rok, mgdok.miesiac & '.' & mgdok.rok & ' - ' & dboko.nazwa & ' [' & count(*) & ']' "
     "FROM dboko, mgdok WHERE dboko.rok = mgdok.rok AND dboko.miesiac = mgdok.miesiac And mgdok.wskzam = False "
     "GROUP BY dboko.nazwa, mgdok.miesiac, mgdok.rok ORDER BY mgdok.rok, mgdok.miesiac",
     "3.2024|3.2024 - Marzec 2024 [2]\n12.2024|12.2024 - Grudzień 2024 [2]"},
    {"Cstr with a decimal comma, '•' and '#' inside literals", nullptr,
     "SELECT Cstr(mgkar.Indrmg) & '•' & mgkar.Inddok & '•' & mgkar.Numer  & '•' & Cstr(mgkar.Pozycja), "
     "Cstr(Round(mgkar.Ilosc,3)) & ' ' & swpro.Indjed & ' po ' & Cstr(mgkar.cenazak) & ' zł - ' & mgkar.Inddok & ' nr ' & mgkar.Numer "
     "FROM mgkar, swpro WHERE mgkar.indpro = swpro.indpro And mgkar.indpro = 1",
     "1•PZ•9•1|0,031 szt po 12,5 zł - PZ nr 9"},
    {"CStr & '#', Chr(9), <> on text", nullptr,
     "SELECT CStr(mgrea.Indrmg) & '#' &  mgrea.Numer, mgrea.Nazwa & ' (' & mgrea.Numer & '/' & swrmg.Nazwa & ')', "
     "Numer & Chr(9) & mgrea.Nazwa FROM mgrea, swrmg WHERE mgrea.Indrmg = swrmg.Indrmg And mgrea.Numer <> '0' ORDER BY swrmg.Nazwa, mgrea.Numer",
     "1#1|Arkusz (1/Główny)|1\tArkusz"},
    {"Round halves to even", nullptr,
     "SELECT Round(sum(Ilosc),3), Round(2.5), Round(3.5), Round(0.125, 2), sum(round(wartnetto,2)) "
     "FROM mgpoz WHERE indrmg = 1 And numer = '9'",
     "0.062|2.0|4.0|0.12|100.5"},
    {"Round rounds the decimal value a double shows, halves to even: money stored just below its half too",
     "INSERT INTO mgpoz (indrmg, numer, wartnetto, rodzaj) VALUES (3, '1', 12.245, 1), (3, '1', 280, 1), "
     "(3, '1', 161.595, 1), (3, '2', -161.595, -1)",
     "SELECT sum(round(wartnetto,2)), Round(161.595, 2), Round(-161.595, 2), Round(12.245, 2), Round(2.675, 2), "
     "Round(1.015 * 100) / 100, Round(0.0005, 3), Round(1.0 / 3, 4), Round(0.1 + 0.2, 17) = 0.1 + 0.2, Round(Null, 2), "
     "Round(7) FROM mgpoz WHERE indrmg = 3 And rodzaj = 1",
     "453.84|161.6|-161.6|12.24|2.68|1.02|0.0|0.3333|1|Null|7"},
    {"/ divides as real numbers after Round", nullptr,
     "SELECT Round(mgpoz.Ilosc*1000,0)/1000 As [Ilosc], 7/2, sum(round(mgpoz.rodzaj * mgpoz.wartnetto * (100 + swvat.wartosc)) / 100) "
     "FROM mgpoz, swpro, swvat WHERE mgpoz.indpro = swpro.indpro And swpro.indvat = swvat.indvat And mgpoz.numer = '10'",
     "1.75|3.5|61.5"},
    {"\\ and Mod round their operands and keep VB's precedence", nullptr,
     "SELECT 7 \\ 2, 7.5 \\ 2, 7 Mod 3, -7 Mod 3, 2 + 3 \\ 2 * 1, 10 - 7 Mod 4 * 1", "3|4|1|-1|3|7"},
    {"Val(Numer) DESC orders document numbers by value", nullptr,
     "SELECT numer As [ost_numer], data As [ost_data] FROM mgdok WHERE indrmg = 1 And inddok = 'PZ' And Rok = 2024 ORDER BY Val(Numer) DESC ",
     "10|2024-03-05\n9|2024-02-10"},
    {"LIKE with Jet wildcards, without case, Polish letters", nullptr,
     "SELECT 'ZAŻÓŁĆ' LIKE 'zaż*', 'abc' LIKE 'a?c', 'a1c' LIKE 'a#c', 'abc' LIKE 'a#c', 'b' LIKE '[a-c]', "
     "'Ą' LIKE '[a-c]', 'd' LIKE '[!a-c]', 'B' LIKE '[!a-c]', 'a*c' LIKE 'a[*]c', 'abc' LIKE 'a[*]c', "
     "'1000' LIKE '100%', 'a_c' LIKE 'abc', Null LIKE '*', 'abc' LIKE '**c*'",
     "1|1|1|0|1|1|1|0|1|0|0|0|Null|1"},
    {"LIKE and NOT LIKE on columns", nullptr,
     "SELECT nazwa FROM swpro WHERE nazwa LIKE 'zaż*' UNION ALL SELECT nazwa FROM swpro WHERE nazwa NOT LIKE 'zaż*' "
     "UNION ALL SELECT symbol FROM swpro WHERE symbol LIKE '[!a-h]*'",
     "ZAŻÓŁĆ\ngęślą jaźń\nZAZ"},
    {"a malformed LIKE pattern fails the statement", nullptr,
     "SELECT nazwa FROM swpro WHERE nazwa LIKE 'a[b'", "ERROR: Invalid pattern string"},
    {"Is Null, IS NULL and Is Not Null", nullptr,
     "SELECT pozycja, numer FROM mgpoz WHERE indwks Is Null UNION ALL SELECT count(*), Null FROM mgpoz WHERE indwks IS NOT NULL",
     "2|9\n3|Null"},
    {"True is -1, False is 0", nullptr,
     "SELECT True, False, indoso FROM dboso WHERE aktywny = True And admin = False ORDER BY indoso",
     "-1|0|AN\n-1|0|PW"},
    {"UPDATE with True", "UPDATE mgdok SET wskzam = True WHERE Rok = 2024 And Miesiac = 3",
     "SELECT numer FROM mgdok WHERE wskzam = True ORDER BY Val(numer)", "2\n10"},
    {"DELETE * FROM", "DELETE * FROM mgkar WHERE indrmg = 1", "SELECT count(*) FROM mgkar", "0"},
    {"Date() is today's ISO date", nullptr, "SELECT Date(), Year(Date()) = Year(Now())", "{today}|1"},
    {"DateValue of a Polish short date and of ISO text", nullptr,
     "SELECT DateValue('31.12.2024'), DateValue('2005-01-01'), DateValue('2024-12-31 10:00:00')",
     "2024-12-31|2005-01-01|2024-12-31"},
    {"dates compare with DateValue, a time of day after midnight", nullptr,
     "SELECT count(*) FROM mgdok WHERE data <= DateValue('31.12.2024') UNION ALL "
     "SELECT count(*) FROM mgdok WHERE data >= DateValue('2005-01-01') And data < #3/6/2024#",
     "4\n2"},
    {"DateSerial in a condition, sum(iif(...)) with a negative", nullptr,
     "SELECT sum(iif(mgdok.Rodzaj > 0, mgdok.WartNetto, -mgdok.WartNetto)), DateSerial(2024, 13, 1) "
     "FROM mgdok WHERE mgdok.Indrmg = 1 And mgdok.Data < DateSerial(2024,3,1)",
     "100.5|2025-01-01"},
    {"iif on a bare Yes/No column", nullptr,
     "SELECT Pozycja, iif(Wskkor, 'Było', 'Jest') As [Korekta] FROM fapoz ORDER BY Pozycja",
     "1|Było\n2|Jest"},
    {"switch in a UNION sorted by position", nullptr,
     "SELECT '1. Przychody wg dokumentów' As [Rodzaj], mgdok.Inddok As [Dokument], switch(mgdok.Inddok = 'PZ', 'Przyjęcie z zewnątrz', "
     "mgdok.Inddok = 'PW', 'Przyjęcie wyrobu z produkcji', mgdok.Inddok = 'ZW', 'Zwrot wewnętrzny', mgdok.Inddok = 'MP', "
     "'Przyjęcie z innego magazynu', mgdok.Inddok = 'P+', 'Protokół różnic dodatnich') As [Nazwa], sum(mgdok.WartNetto) As [SumaNetto] "
     "FROM mgdok WHERE mgdok.Rodzaj > 0 And mgdok.Indrmg = 1 GROUP BY mgdok.Inddok "
     "UNION SELECT '2. Rozchody wg dokumentów' As [Rodzaj], mgdok.Inddok As [Dokument], switch(mgdok.Inddok = 'WZ', 'Wydanie na zewnątrz', "
     "mgdok.Inddok = 'RW', 'Rozchód wewnętrzny', mgdok.Inddok = 'MR', 'Rozchód do innego magazynu', mgdok.Inddok = 'P-', "
     "'Protokół różnic ujemnych', mgdok.Inddok = 'PL', 'Protokół likwidacji') As [Nazwa], sum(mgdok.WartNetto) As [SumaNetto] "
     "FROM mgdok WHERE mgdok.Rodzaj < 0 And mgdok.Indrmg = 1 GROUP BY mgdok.Inddok ORDER BY 1, 2, 3",
     "1. Przychody wg dokumentów|PZ|Przyjęcie z zewnątrz|150.5\n"
     "2. Rozchody wg dokumentów|MR|Rozchód do innego magazynu|20.0\n"
     "2. Rozchody wg dokumentów|WZ|Wydanie na zewnątrz|30.25"},
    {"table aliases without AS, sum(iif(...)), UNION of two halves", nullptr,
     "SELECT mgdok.Inddok, mgdok.Indrmg, swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa, count(*) As [Liczba], "
     "sum(iif(mgdok.Inddok = 'MP', mgdok.WartNetto,0)) As [Przychody], sum(iif(mgdok.Inddok = 'MR', mgdok.WartNetto,0)) As [Rozchody] "
     "FROM mgdok, swrmg swrmg1, swrmg swrmg2 WHERE mgdok.Inddok = 'MR' And mgdok.Indrmg = swrmg1.Indrmg And mgdok.Indkon = swrmg2.Indrmg "
     "GROUP BY mgdok.Inddok, mgdok.Indrmg, swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa "
     "UNION SELECT mgdok.Inddok, mgdok.Indkon, swrmg2.Nazwa, mgdok.Indrmg, swrmg1.Nazwa, count(*) As [Liczba], "
     "sum(iif(mgdok.Inddok = 'MP', mgdok.WartNetto,0)) As [Przychody], sum(iif(mgdok.Inddok = 'MR', mgdok.WartNetto,0)) As [Rozchody] "
     "FROM mgdok, swrmg swrmg1, swrmg swrmg2 WHERE mgdok.Inddok = 'MP' And mgdok.Indrmg = swrmg1.Indrmg And mgdok.Indkon = swrmg2.Indrmg "
     "GROUP BY mgdok.Inddok, mgdok.Indrmg, swrmg1.Nazwa, mgdok.Indkon, swrmg2.Nazwa  ORDER BY 2,3,4,5 ",
     "MP|1|Główny|2|Hurtownia|1|20.0|0\nMR|1|Główny|2|Hurtownia|1|0|20.0", true},
    {"RIGHT JOIN with True", nullptr,
     "SELECT dboso.indoso, dboso.nazwisko & ' ' & dboso.imie FROM dbupr RIGHT JOIN dboso ON dbupr.indoso = dboso.indoso "
     "WHERE dboso.Aktywny = True AND ( dboso.Admin = True Or dbupr.indprg = 'MG' ) ORDER BY dboso.nazwisko",
     "JK|Kowalski Jan\nAN|Nowak Anna"},
    {"nested parenthesised joins with a LEFT JOIN inside", nullptr,
     "SELECT mgdok.Numer, mgpoz.Pozycja, swpro.Symbol, Round(mgpoz.Ilosc*1000,0)/1000 As [Ilosc], swsdm.Tresc, swvat.wartosc "
     "FROM swvat INNER JOIN (swpro INNER JOIN ( mgpoz INNER JOIN ( mgdok LEFT JOIN swsdm ON mgdok.Indsdm = swsdm.Indsdm ) "
     "ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.numer = mgdok.numer ) ON swpro.Indpro = mgpoz.Indpro ) "
     "ON swvat.Indvat = swpro.Indvat WHERE mgdok.Indrmg = 1 ORDER BY mgdok.rok, mgdok.miesiac, Val(mgdok.numer), mgpoz.Pozycja",
     "9|1|ZAZ|0.031|Dostawa|23.0\n9|2|GES|0.031|Dostawa|8.0\n2|1|GES|2.5|Null|8.0\n10|1|ZAZ|1.75|Null|23.0"},
    {"LEFT JOIN, IS NULL and 'RW'or", nullptr,
     "SELECT mgdok.nazkon As [Dzial], mgpoz.inddok As [Dokument], mgpoz.indwks, swwks.Nazwa As [Nazwa], "
     "sum(mgpoz.rodzaj * mgpoz.WartNetto) As [SumaNetto], 1 As [Liczrek] FROM mgdok INNER JOIN ( mgpoz LEFT JOIN swwks "
     "ON mgpoz.Indwks = swwks.Indwks ) ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.numer = mgdok.numer "
     "WHERE ( mgpoz.inddok = 'RW'or mgpoz.inddok = 'ZW' or mgpoz.inddok = 'PZ' ) And ( swwks.Indprg = 'MG' Or swwks.Indprg IS NULL ) "
     "And mgpoz.numer = '9' GROUP BY mgdok.nazkon, mgpoz.inddok, mgpoz.indwks, swwks.Nazwa ",
     "Dostawca|PZ|Null|Null|40.0|1\nDostawca|PZ|A|Wyróżnik A|60.5|1", true},
    {"UNION over lines, ORDER BY 2 in Polish order without case, \"]\" literal", nullptr,
     "SELECT Email, Nazwisko & ' ' & imie & ' [' & email & \"]\" FROM swpko WHERE len(Email) > 0\r\n"
     "UNION SELECT Email, Left(Nazwa,30) & ' [' & email & \"]\" FROM swkon WHERE len(Email) > 0\r\n"
     "ORDER BY 2",
     "alfa@x.pl|alfa sp. z o.o. [alfa@x.pl]\na@x.pl|Ąbel Ola [a@x.pl]\ne@x.pl|lis Ewa [e@x.pl]\n"
     "l@x.pl|Łukasz Adam [l@x.pl]\nm@x.pl|Mleczarnia [m@x.pl]"},
    {"ORDER BY a column and an expression in Polish order", nullptr,
     "SELECT nazwisko, Nazwisko & ' ' & Imie FROM swpko ORDER BY 2",
     "adamczyk|adamczyk Ola\nĄbel|Ąbel Ola\nBąk|Bąk Jan\nlis|lis Ewa\nŁukasz|Łukasz Adam\nMazur|Mazur Jan"},
    {"text = ignores case, for columns and for expressions", nullptr,
     "SELECT count(*) FROM swpro WHERE nazwa = 'zażółć' UNION ALL SELECT count(*) FROM swpko WHERE Nazwisko & '' = 'ŁUKASZ' "
     "UNION ALL SELECT count(*) FROM swpko WHERE Cstr(Nazwisko) = 'ŁUKASZ' "
     "UNION ALL SELECT max(n) FROM (SELECT count(*) As n FROM mgdok GROUP BY nazkon & '')",
     "1\n1\n1\n2"},
    {"TOP n and a date literal", nullptr,
     "SELECT TOP 2 numer FROM mgdok WHERE data >= #3/5/2024# ORDER BY data", "10\n2"},
    {"DISTINCT, DISTINCTROW and CStr of a number", nullptr,
     "SELECT DISTINCTROW nazwa FROM swrmg UNION ALL SELECT DISTINCT CStr(Rok) FROM dboko ORDER BY 1",
     "2023\n2024\nGłówny\nHurtownia"},
    {"text functions", nullptr,
     "SELECT Left('abcdef', 2), Right('abcdef', 2), Mid('abcdef', 2, 3), Len('zażółć'), Trim('  a  '), UCase('zażółć'), "
     "LCase('ŁÓDŹ'), InStr('abcabc', 'c'), Chr(65), LTrim(' a'), RTrim('a '), len(Null)",
     "ab|ef|bcd|6|a|ZAŻÓŁĆ|łódź|3|A|a|a|Null"},
    {"number and date functions", nullptr,
     "SELECT Int(-2.5), Fix(-2.5), Year('2024-03-05'), Month('2024-03-05'), Day('2024-03-05 10:00:00'), "
     "CLng(2.5), CInt(3.5), CDbl('1,5'), CCur(1.23456), Val('12abc'), Nz(Null, 'x'), Nz(5, 0)",
     "-3.0|-2.0|2024|3|5|2|4|1.5|1.2346|12.0|x|5"},
    {"Format", nullptr,
     "SELECT Format(1234.5, '#,##0.00'), Format('2024-03-05', 'dd.mm.yyyy')",
     "1\u00a0234,50|05.03.2024"},
    {"texts compare without case wherever they come from", nullptr,
     "SELECT 'a' = 'A', 'ą' < 'B', 'ż' > 'Z', 'Ż' IN ('a', 'ż'), 'b' BETWEEN 'A' AND 'C', Trim(' łódź ') = 'ŁÓDŹ', "
     "'x' <> 'X', UCase('a') = LCase('A') UNION ALL "
     "SELECT count(*), Null, Null, Null, Null, Null, Null, Null FROM swrmg WHERE 'GŁÓWNY' = nazwa Or nazwa IN ('hurtownia')",
     "1|1|1|1|1|1|0|1\n2|Null|Null|Null|Null|Null|Null|Null"},
    {"+ joins texts, Null joined is Null, a number and a numeric text add, a date and days give a date", nullptr,
     "SELECT symbol + indjed, 'a' + 'b', 'a' + Null, '10' + 5, 5 + '10', indvat + 1, Null + 1, '2024-02-28' + 2 "
     "FROM swpro WHERE indpro = 1",
     "ZAZszt|ab|Null|15.0|15.0|24.0|Null|2024-03-01"},
    {"+ of a text that is no number fails the statement", nullptr, "SELECT 'a' + 1", "ERROR: Type mismatch"},
    {"VB's errors fail the statement", nullptr, "SELECT CLng(Null)", "ERROR: Invalid use of Null"},
    {"an unknown bracketed name fails instead of reading as text", nullptr,
     "SELECT [Nazwa2] FROM dboko", "ERROR: no such column: Nazwa2"},
};

// Each test gets a fresh in-memory database holding kSchema, with the Jet functions and the PL
// collation registered on it before the schema is created.
class JetStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any statement runs, because the expected rows depend on Polish regional
        // formats, such as the decimal comma in "0,031 szt" and DateValue reading '31.12.2024'.
        vb::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland));
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        // Must come before the schema is executed, since its columns are declared COLLATE PL and
        // that collation has to exist by then.
        dao::registerJetExtensions(m_db);
        char* error = nullptr;
        // On failure, the message SQLite wrote into error is streamed with the assertion.
        ASSERT_EQ(sqlite3_exec(m_db, kSchema, nullptr, nullptr, &error), SQLITE_OK) << error;
    }
    void TearDown() override
    {
        // The connection is closed before the regional settings are reset, so tests that run later
        // start from the default settings.
        sqlite3_close(m_db);
        vb::resetRegionalSettings();
    }

    // Runs Jet SQL through the adapter; the rows as text, or "ERROR: " and SQLite's message.
    QStringList run(const QString& jet)
    {
        // The whole text is rewritten once and then split by SQLite's prepare tail. A text such as
        // "DELETE * FROM t WHERE a = 1; DELETE t.* FROM t" therefore runs as two statements, and
        // the rows of all statements collect in one list.
        const QByteArray sql = dao::toSqlite(jet).toUtf8();
        QStringList rows;
        const char* tail = sql.constData();
        // tail advances past each prepared statement; the loop ends when it reaches the
        // terminating zero of sql.
        while (tail && *tail) {
            sqlite3_stmt* stmt = nullptr;
            // A statement that fails to prepare returns only the error line, and rows gathered
            // from earlier statements are dropped. Unknown columns and similar errors come back
            // this way, as in "no such column: Nazwa2".
            if (sqlite3_prepare_v2(m_db, tail, -1, &stmt, &tail) != SQLITE_OK)
                return {u"ERROR: "_s + QString::fromUtf8(sqlite3_errmsg(m_db))};
            // SQLite gives no statement when the rest of the text is only whitespace or a comment,
            // such as after a final ";", so there is nothing left to run.
            if (!stmt)
                break;
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                QStringList columns;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    columns << (sqlite3_column_type(stmt, c) == SQLITE_NULL
                                    ? u"Null"_s
                                    : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
                // Columns are joined with "|", the same format StatementCase::expected uses.
                rows << columns.join(u'|');
            }
            // Finalized before rc is examined, so the statement is released on the error path too.
            sqlite3_finalize(stmt);
            // An error raised while stepping, such as "Type mismatch" from a Jet function, ends
            // with rc other than SQLITE_DONE and replaces any rows already collected.
            if (rc != SQLITE_DONE)
                return {u"ERROR: "_s + QString::fromUtf8(sqlite3_errmsg(m_db))};
        }
        return rows;
    }

    // Opened in SetUp and closed in TearDown; every run call uses it.
    sqlite3* m_db = nullptr;
};

TEST_F(JetStatements, GiveJetsResults)
{
    // Formatted the same way as Date() returns its ISO date, so "{today}" in an expected text can
    // be replaced by this string.
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd");
    for (const StatementCase& c : kStatements) {
        // A savepoint taken outside any transaction starts one, and ROLLBACK TO after the case
        // restores every table. ASSERT stops the loop if this fails, because later cases would
        // otherwise see changed data.
        ASSERT_EQ(sqlite3_exec(m_db, "SAVEPOINT jetcase", nullptr, nullptr, nullptr), SQLITE_OK);
        if (c.setup) {
            // Setup statements are expected to return no rows; an error would come back as an
            // "ERROR: " line and fail the check below.
            const QStringList setup = run(QString::fromUtf8(c.setup));
            EXPECT_TRUE(setup.isEmpty()) << c.name << ": " << setup.join(u'\n').toStdString();
        }
        QStringList rows = run(QString::fromUtf8(c.jet));
        // Splitting on "\n" turns "" into one empty entry, which joins back to "". A case
        // expecting no rows therefore compares equal to an empty result.
        QStringList expected = QString::fromUtf8(c.expected).replace(u"{today}"_s, today).split(u'\n');
        if (c.anyOrder) {
            rows.sort();
            expected.sort();
        }
        // Compared as joined texts so a failure shows all rows at once; the rewritten SQL is
        // printed too, to tell a wrong rewrite from a wrong function.
        EXPECT_EQ(rows.join(u'\n').toStdString(), expected.join(u'\n').toStdString())
            << c.name << "\n  as SQLite: " << dao::toSqlite(QString::fromUtf8(c.jet)).toStdString();
        // RELEASE after ROLLBACK TO ends the savepoint, so the next case starts a new one at the
        // same level rather than nesting.
        ASSERT_EQ(sqlite3_exec(m_db, "ROLLBACK TO jetcase; RELEASE jetcase", nullptr, nullptr, nullptr), SQLITE_OK);
    }
}

// Only the plain LIKE operator takes Jet's meaning; GLOB and LIKE ... ESCAPE keep SQLite's
// meaning.
TEST_F(JetStatements, LikeReplacesSqlitesLikeButNotGlobNorLikeWithEscape)
{
    // The expected values read as follows. GLOB stays case-sensitive ('ABC' GLOB 'a*' is 0). Plain
    // LIKE treats "%" as an ordinary character ('a%' matches 'a%', 'ab' does not). With ESCAPE,
    // "%" is a wildcard again and "!_" a literal underscore, so 'sqlite_x' matches and 'sqlitex'
    // does not.
    EXPECT_EQ(run(u"SELECT 'abc' GLOB 'a*', 'ABC' GLOB 'a*', 'a%' LIKE 'a%', 'ab' LIKE 'a%', "
                  "'sqlite_x' LIKE 'sqlite!_%' ESCAPE '!', 'sqlitex' LIKE 'sqlite!_%' ESCAPE '!'"_s),
              QStringList{u"1|0|1|0|1|0"_s});
}

} // namespace

// ---- the same through the database layer ------------------------------------------------

namespace {

// Uses the sample database of dao::testing::DaoTest rather than the in-memory kSchema, so
// statements pass through dao::Database and dao::Recordset.
class DialectThroughDatabase : public dao::testing::DaoTest {};

// The same rewrite and Polish order must hold when Jet SQL is opened as a recordset. The expected
// output sorts "ąbel" first and puts "lis" before "Łódź", since l sorts before ł.
TEST_F(DialectThroughDatabase, RecordsetsOfJetSqlSortAndMatchInPolish)
{
    createSample();
    dao::Database db = openSample();
    const char* names[][2] = {{"LIS", "lis"}, {"LOD", "Łódź"}, {"AB2", "ąbel"}, {"MAZ", "Mazur"}};
    // Each pair binds to the two "?" placeholders in order; Aktywny is False so that the later
    // "Aktywny = ?" with false selects these rows.
    for (const auto& [symbol, name] : names)
        db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena) VALUES (?, ?, False, 1, 1)"_s,
                   dao::dbFailOnError, {vb::Variant(symbol), vb::Variant(QString::fromUtf8(name))});

    // Mixes a single-quoted literal in the NOT LIKE with a double-quoted " zł" literal, which the
    // rewriter turns into a SQLite string rather than a column name.
    dao::Recordset rs = db.OpenRecordset(
        u"SELECT Symbol & ' - ' & Nazwa, Cstr(Cena) & \" zł\" FROM swkon WHERE Nazwa NOT LIKE 'ż*' And Aktywny = ? ORDER BY Nazwa"_s,
        dao::RecordsetType::Snapshot, 0, {vb::Variant(false)});
    QStringList rows;
    // Rows are read from the current record forward until Eof, calling MoveNext after each, so row
    // order is the order the SQL returned.
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields(0).Value().toString() + u'|' + rs.Fields(1).Value().toString();
    EXPECT_EQ(rows.join(u'\n').toStdString(),
              "AB2 - ąbel|1 zł\nLIS - lis|1 zł\nLOD - Łódź|1 zł\nMAZ - Mazur|1 zł");

    dao::Recordset active = db.OpenRecordset(
        u"SELECT Cstr(Cena) & ' zł', Round(Cena * 1000, 0) / 1000 FROM swkon WHERE Aktywny = True"_s,
        dao::RecordsetType::Snapshot);
    // Fields reads the current record, which is the first row right after opening; "10,5" shows
    // Cstr using the decimal comma.
    EXPECT_EQ(active.Fields(0).Value(), vb::Variant(u"10,5 zł"_s));
    // Round(Cena * 1000, 0) / 1000 must divide as reals, so the result is 10.5 and not a truncated
    // whole number.
    EXPECT_EQ(active.Fields(1).Value().toDouble(), 10.5);
}

// Result column names must follow Jet rather than SQLite. A name given by two selected columns is
// qualified with the table or alias as written, for example "g.Nazwa". Unnamed expressions become
// "Expr" plus 1000 and their position: Cena * 2 at position 5 gives Expr1005, and Symbol & '' at
// position 7 gives Expr1007.
TEST_F(DialectThroughDatabase, ColumnsOfJoinedTablesAreNamedAsJetNamesThem)
{
    createSample();
    dao::Database db = openSample();
    // the nested join makes SQLite name the columns of the inner tables "Nazwa:1"
    dao::Recordset rs = db.OpenRecordset(
        u"SELECT swkon.Symbol, swkon.Nazwa, g.[Nazwa], swkon.Indgko, g.Indgko, Cena * 2, Cena * 3 As Razem, Symbol & '', "
        "Aktywny Czynny FROM swjed RIGHT JOIN (swgko g INNER JOIN swkon ON g.Indgko = swkon.Indgko) ON swjed.Indjed = swkon.Symbol "
        "ORDER BY swkon.Symbol"_s,
        dao::RecordsetType::Snapshot);
    QStringList names;
    for (int i = 0; i < rs.FieldsCount(); ++i)
        names << rs.Fields(i).Name();
    EXPECT_EQ(names.join(u',').toStdString(),
              "Symbol,swkon.Nazwa,g.Nazwa,swkon.Indgko,g.Indgko,Expr1005,Razem,Expr1007,Czynny");
    EXPECT_EQ(rs.Fields(u"Symbol"_s).Value(), vb::Variant(u"ABC"_s));
    EXPECT_EQ(rs.Fields(u"swkon.Nazwa"_s).Value(), vb::Variant(u"Abacus"_s));
    // Field lookup ignores case: "g.nazwa" finds the column named "g.Nazwa".
    EXPECT_EQ(rs.Fields(u"g.nazwa"_s).Value(), vb::Variant(u"Hurtownie"_s));
    // The table's real name reaches the same column as its alias g.
    EXPECT_EQ(rs.Fields(u"swgko.Nazwa"_s).Value(), vb::Variant(u"Hurtownie"_s));
    EXPECT_EQ(rs.Fields(u"Czynny"_s).Value(), vb::Variant(true));
    // Two selected columns are called Nazwa and both carry qualified names, so the bare name
    // matches neither and the lookup fails with the error code the test expects.
    EXPECT_EQ(dao::testing::errorOf([&] { rs.Fields(u"Nazwa"_s); }), 3265);

    // a name that only one column gives stays plain, also inside nested joins
    dao::Recordset one = db.OpenRecordset(
        u"SELECT swkon.Nazwa, swkon.Symbol, g.Indgko FROM swjed RIGHT JOIN (swgko g INNER JOIN swkon ON g.Indgko = swkon.Indgko) "
        "ON swjed.Indjed = swkon.Symbol WHERE swkon.Symbol = 'ZET'"_s,
        dao::RecordsetType::Snapshot);
    // Only one selected column is called Nazwa here, so it keeps its plain name despite the nested
    // joins.
    EXPECT_EQ(one.Fields(0).Name().toStdString(), "Nazwa");
    EXPECT_EQ(one.Fields(u"Nazwa"_s).Value(), vb::Variant(u"Żurawie"_s));
    // The value must compare equal to a 32-bit integer Variant, so the column's integer type
    // survives the join.
    EXPECT_EQ(one.Fields(u"Indgko"_s).Value(), vb::Variant(std::int32_t(2)));

    // "*" over nested joins: the tables' names, table.column where two tables give one
    dao::Recordset all = db.OpenRecordset(
        u"SELECT * FROM swjed RIGHT JOIN (swgko INNER JOIN swkon ON swgko.Indgko = swkon.Indgko) ON swjed.Indjed = swkon.Symbol "
        "WHERE swkon.Symbol = 'ZET'"_s,
        dao::RecordsetType::Snapshot);
    QStringList allNames;
    for (int i = 0; i < all.FieldsCount(); ++i)
        allNames << all.Fields(i).Name();
    // With "*", Nazwa appears in all three tables and every copy is qualified. Indgko appears in
    // swgko and swkon and both copies are qualified. Columns that come from a single table, such
    // as Indjed and Cena, stay plain.
    EXPECT_EQ(allNames.join(u',').toStdString(),
              "Indjed,swjed.Nazwa,swgko.Indgko,swgko.Nazwa,Indkon,Symbol,swkon.Nazwa,Aktywny,swkon.Indgko,Cena,Ilosc,Waga,"
              "Poziom,Rok,Datazap,Uwagi,Logo");
    EXPECT_EQ(all.Fields(u"swkon.Nazwa"_s).Value(), vb::Variant(u"Żurawie"_s));
}

// ---- constructs whose result depends on the file's column types ---------------------------

struct TypedCase {
    const char* name;
    const char* jet;
    const char* sqlite;   // the rewrite with the file's column types
    const char* values;   // rows joined by "\n", fields by "|" as CStr prints them; Null as "Null"
    const char* types;    // the fields' Type codes joined by ","
    // Each text is bound in order as a string Variant to the "?" placeholders of jet.
    std::vector<const char*> parameters = {};
};

// swkon rows added to the sample: C1 and C2 (Rok 7) price 0.1 and 0.2; D1 price 0.05 dated
// 5 March 2024; D2 dated with a time of day; three R... (Rok 8) priced 12.245, 280 and 161.595.
const TypedCase kTyped[] = {
    {"a date turned into text is the regional short date, the time only when there is one",
     "SELECT CStr(Datazap), Datazap & '', 'Dnia ' & swkon.Datazap, Datazap FROM swkon WHERE Symbol IN ('D1', 'D2') ORDER BY Symbol",
     "SELECT (jet_datetext(Datazap) COLLATE PL), (jet_concat(jet_datetext(Datazap), '') COLLATE PL), "
     "(jet_concat('Dnia ', jet_datetext(swkon.Datazap)) COLLATE PL), Datazap FROM swkon WHERE Symbol IN ('D1', 'D2') ORDER BY Symbol",
     "05.03.2024|05.03.2024|Dnia 05.03.2024|05.03.2024\n"
     "05.03.2024 14:30:00|05.03.2024 14:30:00|Dnia 05.03.2024 14:30:00|05.03.2024 14:30:00",
     "10,10,10,8"},
    {"computed dates come back typed Date",
     "SELECT DateValue('05.03.2024'), DateSerial(2024, 3, 5), IIf(Symbol = 'D1', Datazap, Null), #3/5/2024# FROM swkon WHERE Symbol = 'D1'",
     "SELECT DateValue('05.03.2024'), DateSerial(2024, 3, 5), (IIf(Symbol = 'D1', Datazap, Null) COLLATE PL), '2024-03-05' "
     "FROM swkon WHERE Symbol = 'D1'",
     "05.03.2024|05.03.2024|05.03.2024|05.03.2024", "8,8,8,8"},
    {"Max of a date is a date", "SELECT Max(Datazap) As Ostatnia, Min(swkon.Datazap) FROM swkon",
     "SELECT Max(Datazap) As Ostatnia, Min(swkon.Datazap) FROM swkon", "05.03.2024 14:30:00|05.03.2024", "8,8"},
    {"Currency sums and differences are exact and typed Currency",
     "SELECT Sum(Cena) - 0.3, IIf(Sum(Cena) = 0.3, 'tak', 'nie'), Sum(Cena), Round(Sum(Cena), 2), "
     "IIf(Count(*) > 1, Max(Cena), Min(Cena)), Avg(Cena), Sum(Cena) / 3, Sum(IIf(Cena > 0.15, 0, Cena)) FROM swkon WHERE Rok = 7",
     "SELECT jet_csub(jet_cur_sum(Cena), 0.3), (IIf(jet_cur_sum(Cena) = 0.3, 'tak', 'nie') COLLATE PL), jet_cur_sum(Cena), "
     "Round(jet_cur_sum(Cena), 2), (IIf(Count(*) > 1, Max(Cena), Min(Cena)) COLLATE PL), jet_cur_avg(Cena), "
     "jet_cur_sum(Cena) * 1.0 / 3, jet_cur_sum((IIf(Cena > 0.15, 0, Cena) COLLATE PL)) FROM swkon WHERE Rok = 7",
     "0|tak|0,3|0,3|0,2|0,15|0,1|0,1", "5,10,5,5,5,5,7,5"},
    {"Currency products with a number compare exactly",
     "SELECT IIf(Cena * 3 = 0.15, 'tak', 'nie'), Cena * 3, 3 * Cena + Cena - 0.2, Cena * Ilosc FROM swkon WHERE Cena * 3 = 0.15",
     "SELECT (IIf(jet_cmul(Cena, 3) = 0.15, 'tak', 'nie') COLLATE PL), jet_cmul(Cena, 3), jet_csub(jet_cadd(jet_cmul(3, Cena), Cena), 0.2), "
     "Cena * Ilosc FROM swkon WHERE jet_cmul(Cena, 3) = 0.15",
     "tak|0,15|0|Null", "10,5,5,10"},
    {"Round of a Currency rounds its decimal value, halves to even, before a sum adds",
     "SELECT Sum(Round(Cena, 2)), Round(Sum(Cena) - 292.245, 2), Round(Min(Cena), 2), Round(Sum(Cena), 1) FROM swkon "
     "WHERE Rok = 8",
     "SELECT jet_cur_sum(Round(Cena, 2)), Round(jet_csub(jet_cur_sum(Cena), 292.245), 2), Round(Min(Cena), 2), "
     "Round(jet_cur_sum(Cena), 1) FROM swkon WHERE Rok = 8",
     "453,84|161,6|12,24|453,8", "5,5,5,5"},
    {"texts compare without case: literals, parameters, functions, IN, BETWEEN, < and >",
     "SELECT IIf('a' = 'A', 1, 0), IIf(? = 'żuraw', 1, 0), IIf(UCase(Nazwa) = 'żurawie', 1, 0), IIf(? IN ('X', 'ŻURAW'), 1, 0), "
     "IIf(? BETWEEN 'Ż' AND 'Żz', 1, 0), IIf('ą' < 'B', 1, 0), IIf(Trim(?) > 'ŻURAV', 1, 0) FROM swkon WHERE ? = Symbol",
     "SELECT (IIf('a' COLLATE PL = 'A', 1, 0) COLLATE PL), (IIf(? COLLATE PL = 'żuraw', 1, 0) COLLATE PL), "
     "(IIf((UCase(Nazwa) COLLATE PL) = 'żurawie', 1, 0) COLLATE PL), (IIf(? COLLATE PL IN ('X', 'ŻURAW'), 1, 0) COLLATE PL), "
     "(IIf(? COLLATE PL BETWEEN 'Ż' AND 'Żz', 1, 0) COLLATE PL), (IIf('ą' COLLATE PL < 'B', 1, 0) COLLATE PL), "
     "(IIf((Trim(?) COLLATE PL) > 'ŻURAV', 1, 0) COLLATE PL) FROM swkon WHERE ? = Symbol",
     "1|1|1|1|1|1|1", "4,4,4,4,4,4,4", {"ŻURAW", "żuraw", "żuraw", "żuraw", "zet"}},
    {"+ joins texts (Null when one is Null), adds a number and a numeric text",
     "SELECT Symbol + Nazwa, Symbol + Null, Indgko + '1', '2' + Indgko FROM swkon WHERE Symbol = 'ABC'",
     "SELECT jet_add(Symbol, Nazwa), jet_add(Symbol, Null), jet_add(Indgko, '1'), jet_add('2', Indgko) FROM swkon WHERE Symbol = 'ABC'",
     "ABCAbacus|Null|2|3", "10,10,7,7"},
};

// Turns a field value into the text kTyped::values expects: "Null" for Null, otherwise the
// Variant's own text in the current regional format, for example "0,3".
QString printed(const vb::Variant& v)
{
    return v.isNull() ? u"Null"_s : v.toString();
}

// Each case is rewritten with the schema read from the sample file, so the rewrite can depend on
// column types. Date columns go through jet_datetext, and Currency sums through jet_cur_sum
// instead of sum. The case is then opened as a recordset and its values and field type codes are
// compared.
TEST_F(DialectThroughDatabase, TypedConstructsGiveJetsResultsAndTypes)
{
    // Set before the rows are inserted and read, because the expected values use Polish short
    // dates ("05.03.2024") and decimal commas.
    vb::setRegionalLocale(QLocale(QLocale::Polish, QLocale::Poland));
    createSample();
    dao::Database db = openSample();
    db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena, Rok) VALUES ('C1', 'c1', False, 1, 0.1, 7)"_s);
    db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena, Rok) VALUES ('C2', 'c2', False, 1, 0.2, 7)"_s);
    // Symbols are built from the price text, for example 'R161.595'; the three prices add up
    // exactly to 453.84.
    for (const char* cena : {"12.245", "280", "161.595"}) // halves of a grosz, and a whole value
        db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena, Rok) VALUES ('R%1', 'r', False, 1, %1, 8)"_s
                       .arg(QLatin1String(cena)));
    // The date literal #3/5/2024# is read in US order, so D1 is dated 5 March 2024.
    db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Cena, Datazap) VALUES ('D1', 'd1', False, 1, 0.05, #3/5/2024#)"_s);
    // Passed as a parameter because a Jet date literal here would carry no time of day; the 14:30
    // time shows up as "05.03.2024 14:30:00".
    db.Execute(u"INSERT INTO swkon (Symbol, Nazwa, Aktywny, Indgko, Datazap) VALUES ('D2', 'd2', False, 1, ?)"_s, 0,
               {vb::Variant(vb::Date::fromQDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30))))});
    // A separate connection to the same file, used only so that the schema can read the column
    // types that the typed rewrite depends on.
    dao::Connection connection(path(), true);
    dao::Schema schema;
    schema.load(connection);

    for (const TypedCase& c : kTyped) {
        // The typed rewrite is checked on its own first, so a wrong value below can be told apart
        // from a wrong rewrite.
        EXPECT_EQ(dao::toSqlite(QString::fromUtf8(c.jet), schema).toStdString(), c.sqlite) << c.name;
        dao::Parameters parameters;
        for (const char* p : c.parameters)
            parameters.push_back(vb::Variant(QString::fromUtf8(p)));
        dao::Recordset rs = db.OpenRecordset(QString::fromUtf8(c.jet), dao::RecordsetType::Snapshot, 0, parameters);
        QStringList rows;
        QStringList types;
        // Types are read before the loop moves the recordset, and each type is printed as its
        // numeric code, matching kTyped::types.
        for (int i = 0; i < rs.FieldsCount(); ++i)
            types << QString::number(int(rs.Fields(i).Type()));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldsCount(); ++i)
                fields << printed(rs.Fields(i).Value());
            rows << fields.join(u'|');
        }
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.values) << c.name;
        EXPECT_EQ(types.join(u',').toStdString(), c.types) << c.name;
    }

    // a text the rewriter cannot read fails with Jet's error, never runs as something else
    for (const char* broken : {"SELECT Symbol + FROM swkon", "SELECT Cena * FROM swkon", "SELECT Datazap & FROM swkon",
                               "SELECT 'a' & Not Symbol FROM swkon", "SELECT Sum(Cena FROM swkon"})
        EXPECT_EQ(dao::testing::errorOf([&] { db.OpenRecordset(QString::fromUtf8(broken), dao::RecordsetType::Snapshot); }),
                  dao::err::SyntaxInExpression) << broken;
    // Adding a number to a text that is not numeric must fail; only a nonzero error code is
    // required here.
    EXPECT_NE(dao::testing::errorOf([&] { db.OpenRecordset(u"SELECT Nazwa + 1 FROM swkon"_s, dao::RecordsetType::Snapshot); }), 0);

    // a Currency sum over the whole table matches the exact sum of the stored prices
    dao::Recordset total = db.OpenRecordset(u"SELECT Sum(Cena) + 0 FROM swkon"_s, dao::RecordsetType::Snapshot);
    // Currency::fromRaw counts ten-thousandths, so 4538400 is the R rows' 453.84 and 131000 (13.1)
    // is the sum of all the other rows' prices. The + 0 combines the Currency sum with a number,
    // as Sum(Cena) - 0.3 does in kTyped, and the result must still be exact.
    EXPECT_EQ(total.Fields(0).Value(), vb::Variant(vb::Currency::fromRaw(131000 + 4538400))); // the R rows 453.84
    // Undoes the Polish locale set at the start of this test, so later tests see the default
    // regional settings.
    vb::resetRegionalSettings();
}

} // namespace
