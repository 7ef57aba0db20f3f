// The contractor and contact-person rows as the editor writes them: stamps, the AutoNumber
// read back, Null for empty texts but the empty text kept for the way of counting the term,
// the record check's refusal, and the duplicate searches with quotes in the searched text.
#include <gtest/gtest.h>

#include "masterdata/contact_person.h"
#include "masterdata/contractor_record.h"
#include "masterdata/contractor_test_fixture.h"
#include "platform/dao/transaction.h"

namespace zz::testing {
namespace {

// Reuses the contractor fixture unchanged: a fresh test database with user "AD", groups 1 and 2
// and one payment form.
class ContractorRecordTest : public ContractorTest {};

// Writes a new contractor and commits it, then checks each stored form: the key is the AutoNumber,
// Indoso is the user, Datazap is set, an empty choice and empty texts are Null while an empty
// TerPlat stays an empty text, and the typed term is stored as its number.
TEST_F(ContractorRecordTest, NewContractorIsStampedReadBackAndStoredAsTheEditorShowsIt)
{
    ContractorRecord r;
    r.symbol = QStringLiteral("KOW");
    r.indgko = vb::Variant(std::int32_t(2));
    r.poziom = vb::Variant(std::int32_t(3));
    // An empty-text list value is stored as Null, as the SymIde check below expects.
    r.symIde = vb::Variant(QString()); // "(brak)"
    r.nazwa = QStringLiteral("Kowalski i S-ka");
    r.terDni = QStringLiteral("21 dni");
    // TerPlat is the one text whose empty form is kept; the checks below expect a non-Null empty
    // string.
    r.terPlat = QString();
    r.email = QStringLiteral("biuro@kowalski.pl");
    // Zero is only a start value; writeContractor puts the database's key here when isNew is true.
    qint32 key = 0;
    {
        // writeContractor works inside the caller's transaction, so the transaction is opened
        // before the write and committed after it.
        dao::Transaction txn(BaseWs());
        EXPECT_FALSE(writeContractor(BaseDb(), r, true, key, QStringLiteral("AD")).has_value());
        txn.commit();
    }
    ASSERT_GT(key, 0);
    // On a table that was empty, the key handed back must equal the largest Indkon.
    EXPECT_EQ(key, scalar(QStringLiteral("SELECT max(Indkon) FROM swkon")).toLong());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indoso FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).toString(),
              QStringLiteral("AD"));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Datazap FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SymIde FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Ulica FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).isNull());
    const vb::Variant terPlat = scalar(QStringLiteral("SELECT TerPlat FROM swkon WHERE Indkon = ?"), {vb::Variant(key)});
    EXPECT_FALSE(terPlat.isNull());
    EXPECT_EQ(terPlat.toString(), QString());
    // "21 dni" has the leading number 21, which is what the Long column holds.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TerDni FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).toLong(), 21);

    const std::optional<ContractorRecord> back = readContractor(BaseDb(), key);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->nazwa, r.nazwa);
    // Read back, TerDni is its number's text, so "21 dni" comes back as "21", not as typed.
    EXPECT_EQ(back->terDni, QStringLiteral("21"));
    EXPECT_EQ(back->poziom.toLong(), 3);
    EXPECT_TRUE(back->aktywny);
    // A key with no row gives nullopt rather than an error.
    EXPECT_FALSE(readContractor(BaseDb(), key + 1).has_value());

    // A change keeps the key and rewrites the stamp.
    r.nazwa = QStringLiteral("Kowalski sp. j.");
    r.aktywny = false;
    qint32 same = key;
    // Updates the committed row under another user; the key passed in must come back unchanged and
    // the stamp must move to the new user.
    EXPECT_FALSE(writeContractor(BaseDb(), r, false, same, QStringLiteral("JK")).has_value());
    EXPECT_EQ(same, key);
    EXPECT_EQ(readContractor(BaseDb(), key)->nazwa, QStringLiteral("Kowalski sp. j."));
    EXPECT_FALSE(readContractor(BaseDb(), key)->aktywny);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indoso FROM swkon WHERE Indkon = ?"), {vb::Variant(key)}).toString(),
              QStringLiteral("JK"));
}

// With Indgko Null, the record check refuses the row: the message is returned, not raised, and the
// table stays empty.
TEST_F(ContractorRecordTest, MissingGroupIsRefusedWithTheRecordChecksMessageAndNothingWritten)
{
    ContractorRecord r;
    r.nazwa = QStringLiteral("Bez grupy");
    r.indgko = vb::Variant::null();
    qint32 key = 0;
    const std::optional<QString> refusal = writeContractor(BaseDb(), r, true, key, QStringLiteral("AD"));
    ASSERT_TRUE(refusal.has_value());
    // Only the start of the refusal is matched, because the field's name follows in the brackets.
    EXPECT_TRUE(refusal->startsWith(QStringLiteral("Wymagane jest wprowadzenie danych do pola ["))) << refusal->toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swkon")).toLong(), 0);
}

// Quotes, an ampersand, an SQL-like text and an asterisk are all searched as plain bound text, so
// only exact matches count, case aside, and "*" is no wildcard.
TEST_F(ContractorRecordTest, DuplicateSearchesFindExactValuesWithQuotesAndWildcardsAsText)
{
    addContractor(QStringLiteral("OB"), QStringLiteral("O'Brien & Syn"), 1, true, QStringLiteral("526-10'20"));
    addContractor(QStringLiteral("G"), QStringLiteral("Gwiazdka*"), 1);
    EXPECT_TRUE(contractorNameExists(BaseDb(), QStringLiteral("O'Brien & Syn")));
    EXPECT_TRUE(contractorNameExists(BaseDb(), QStringLiteral("o'brien & syn"))); // text compares without case
    EXPECT_FALSE(contractorNameExists(BaseDb(), QStringLiteral("O'Brien")));
    // Put into the SQL, this text would match every row; as a bound value it matches none.
    EXPECT_FALSE(contractorNameExists(BaseDb(), QStringLiteral("' OR '1'='1")));
    // The stored name ends in an asterisk, so the shorter text is no exact match.
    EXPECT_FALSE(contractorNameExists(BaseDb(), QStringLiteral("Gwiazdka")));
    EXPECT_TRUE(contractorNumIdeExists(BaseDb(), QStringLiteral("526-10'20")));
    // A prefix of the stored number is not a match.
    EXPECT_FALSE(contractorNumIdeExists(BaseDb(), QStringLiteral("526")));
    EXPECT_EQ(contractorNameQuestion(QStringLiteral("O'Brien & Syn")),
              QStringLiteral("Kontrahent o podanej nazwie: O'Brien & Syn istnieje w bazie danych. Zapisać kontrahenta?"));
}

// A person written with its contractor key gets a key, Null for an empty text and a place in that
// contractor's list; one written with contractor 0 is refused and not stored; deleting it removes
// the row.
TEST_F(ContractorRecordTest, PersonsAreWrittenWithTheirContractorAndNeverWithout)
{
    const qint32 kon = addContractor(QStringLiteral("A"), QStringLiteral("Alfa"));
    qint32 person = 0;
    // Only the second text is set, so the stored Imie checked below is Null.
    EXPECT_FALSE(writeContactPerson(BaseDb(), kon, person, {QString(), QStringLiteral("Nowak"), QString(), QString(),
                                                              QString()},
                                    QStringLiteral("AD"))
                     .has_value());
    ASSERT_GT(person, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Indkon FROM swpko WHERE Indpko = ?"), {vb::Variant(person)}).toLong(), kon);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Imie FROM swpko WHERE Indpko = ?"), {vb::Variant(person)}).isNull());
    // The list shows a missing first name as a trailing blank, a missing surname as a
    // leading one.
    EXPECT_EQ(scalar(contactPersonListSql(kon)).toLong(), person);

    qint32 orphan = 0;
    // Contractor key 0 gives a refusal message, and the count below stays at the one person
    // written before.
    EXPECT_TRUE(writeContactPerson(BaseDb(), 0, orphan, {QStringLiteral("Jan"), QString(), QString(), QString(), QString()},
                                   QStringLiteral("AD"))
                    .has_value());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpko")).toLong(), 1);

    deleteContactPerson(BaseDb(), person);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM swpko")).toLong(), 0);
}

} // namespace
} // namespace zz::testing
