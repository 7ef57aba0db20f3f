// Reading, saving and deleting dictionary entries over a database made by the creator: keys
// typed, numbered and assigned, quotes, Null for empty boxes, flags, the refusals of RstCheck
// and of the database, and a user who may only read.
#include <gtest/gtest.h>
#include "dictionaries/dictionary_store.h"

#include "dictionaries/dictionary_test_fixture.h"
#include "dictionaries/simple_dictionaries.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_constants.h"

namespace zz {
namespace {

using Values = std::vector<vb::Variant>;

// Each test starts from a fresh database with the administrator's full rights, which the fixture
// sets up.
class DictionaryStoreTest : public testing::DictionaryTest {
protected:
    static const DictionaryDefinition& def(const char* window)
    {
        const DictionaryDefinition* d = simpleDictionary(QString::fromLatin1(window));
        EXPECT_NE(d, nullptr) << window;
        return *d;
    }
    // Passing the key as a QString selects the overload that checks rights and converts the text
    // through keyBoxKey.
    static DictionarySaveResult save(const char* window, bool isNew, const QString& key, const Values& values)
    {
        return saveDictionaryEntry(db(), def(window), isNew, key, values);
    }
    // Returns the vb error number the step raised, or 0 when it finished. Only vb::VbError is
    // caught; other exceptions propagate.
    static long errorNumber(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(DictionaryStoreTest, TypedTextKeyWithAQuoteIsSavedReadEditedAndDeleted)
{
    // The quote in the key shows that the key reaches SQL as a bound parameter, not as spliced
    // text.
    const QString key = QStringLiteral("m'2");
    const DictionarySaveResult saved = save("sloSWJED", true, key, {QStringLiteral("metr kwadratowy")});
    ASSERT_EQ(saved.status, DictionarySaveStatus::Stored);
    EXPECT_EQ(saved.key, vb::Variant(key));

    // For a text key, the list's value is looked up as the same text.
    const vb::Variant lookup = listLookupKey(def("sloSWJED"), vb::Variant(key), true);
    std::optional<DictionaryEntry> entry = readDictionaryEntry(db(), def("sloSWJED"), lookup);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->key, vb::Variant(key));
    EXPECT_EQ(entry->values, (Values{vb::Variant(QStringLiteral("metr kwadratowy"))}));

    // An edit leaves the key alone and stores an empty name as Null.
    ASSERT_EQ(save("sloSWJED", false, key, {QString()}).status, DictionarySaveStatus::Stored);
    // The database holds Null, while the read-back through RstToText shows Empty.
    EXPECT_TRUE(value(QStringLiteral("SELECT Nazwa FROM swjed WHERE Indjed = ?"), {key}).isNull());
    entry = readDictionaryEntry(db(), def("sloSWJED"), lookup);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->values.at(0).isEmpty());

    // After the delete, the same lookup key finds nothing and the table is empty.
    EXPECT_TRUE(deleteDictionaryEntry(db(), def("sloSWJED"), lookup));
    EXPECT_EQ(count(QStringLiteral("swjed")), 0);
    // Nothing selected looks up the empty text, which no row has.
    EXPECT_FALSE(readDictionaryEntry(db(), def("sloSWJED"), listLookupKey(def("sloSWJED"), vb::Variant::null(), false)));
}

TEST_F(DictionaryStoreTest, KeysThatTheDatabaseRefuses)
{
    ASSERT_EQ(save("sloSWJED", true, QStringLiteral("kg"), {QStringLiteral("kilogram")}).status,
              DictionarySaveStatus::Stored);
    // A symbol that exists (letter case does not tell keys apart).
    EXPECT_EQ(errorNumber([] { save("sloSWJED", true, QStringLiteral("KG"), {QStringLiteral("drugi")}); }),
              dao::err::DuplicateKey);
    // An empty symbol is Null, which RstCheck names before the database could.
    prompts.expectMessage(QStringLiteral("Wymagane jest wprowadzenie danych do pola [INDJED]. Wprowadź dane i spróbuj "
                                         "ponownie."),
                          ui::vbOK, ui::vbInformation);
    // RstCheck shows the scripted message and refuses, so the earlier "kg" row remains the only
    // one.
    EXPECT_EQ(save("sloSWJED", true, QString(), {QStringLiteral("bez symbolu")}).status, DictionarySaveStatus::Refused);
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);
    // Editing a row another user deleted.
    exec(QStringLiteral("DELETE FROM swjed"));
    // With the row gone, the edit's key matches nothing, and Edit raises NoCurrentRecord.
    EXPECT_EQ(errorNumber([] { save("sloSWJED", false, QStringLiteral("kg"), {QStringLiteral("x")}); }),
              dao::err::NoCurrentRecord);
}

TEST_F(DictionaryStoreTest, PaymentTermDaysAreANumber)
{
    // "14" goes through CDbl, and the stored key reads back as the number 14.
    const DictionarySaveResult saved = save("sloSWDNI", true, QStringLiteral("14"), {QStringLiteral("Dwa tygodnie")});
    ASSERT_EQ(saved.status, DictionarySaveStatus::Stored);
    EXPECT_EQ(saved.key.toLong(), 14);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swdni WHERE Inddni = 14")), vb::Variant(QStringLiteral("Dwa tygodnie")));
    // A numeric list value is passed through unchanged by listLookupKey.
    std::optional<DictionaryEntry> entry =
        readDictionaryEntry(db(), def("sloSWDNI"), listLookupKey(def("sloSWDNI"), vb::Variant(qint32(14)), true));
    ASSERT_TRUE(entry);
    // RstToText returns the numeric key as its text.
    EXPECT_EQ(entry->key, vb::Variant(QStringLiteral("14")));
    // Letters and the empty box are no number of days.
    for (const char* text : {"abc", ""})
        EXPECT_EQ(errorNumber([&] { save("sloSWDNI", true, QString::fromLatin1(text), {QStringLiteral("x")}); }), 13)
            << text;
    // keyBoxKey raises error 13 before openRow runs, so the failed saves add no row.
    EXPECT_EQ(count(QStringLiteral("swdni")), 1);
    // A list without rows looks up 0.
    EXPECT_EQ(listLookupKey(def("sloSWDNI"), vb::Variant::null(), false), vb::Variant(qint32(0)));
}

TEST_F(DictionaryStoreTest, AssignedKeysAreReadBackFromTheStoredRow)
{
    // An empty key box for an assigned key gives Val's 0. The database assigns each row its own
    // key.
    const DictionarySaveResult first = save("sloSWGKO", true, QString(), {QStringLiteral("Hurt")});
    const DictionarySaveResult second = save("sloSWGKO", true, QString(), {QStringLiteral("Hurt")});
    ASSERT_EQ(second.status, DictionarySaveStatus::Stored);
    EXPECT_NE(first.key, second.key);
    EXPECT_EQ(second.key, value(QStringLiteral("SELECT Max(Indgko) FROM swgko")));
    // The key box of an existing entry names the row to edit.
    ASSERT_EQ(save("sloSWGKO", false, second.key.toString(), {QStringLiteral("Detal")}).status,
              DictionarySaveStatus::Stored);
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swgko WHERE Indgko = ?"), {first.key}), vb::Variant(QStringLiteral("Hurt")));
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swgko WHERE Indgko = ?"), {second.key}), vb::Variant(QStringLiteral("Detal")));

    // A department's empty e-mail address is Null.
    const DictionarySaveResult dept = save("sloSWKOM", true, QString(), {QStringLiteral("Księgowość"), QString()});
    ASSERT_EQ(dept.status, DictionarySaveStatus::Stored);
    // The empty address goes through EmptyToNull and is stored as Null.
    EXPECT_TRUE(value(QStringLiteral("SELECT Email FROM swkom WHERE Indkom = ?"), {dept.key}).isNull());
}

TEST_F(DictionaryStoreTest, FlagsAreStoredAsTrueOrFalseAndReadAsOneOrZero)
{
    ASSERT_EQ(save("sloSWVAT", true, QStringLiteral("23"), {QStringLiteral("Podstawowa"), vb::Variant(120.0), true}).status,
              DictionarySaveStatus::Stored);
    // A Null number stays Null, and false is stored as the Boolean False.
    ASSERT_EQ(save("sloSWVAT", true, QStringLiteral("zw"), {QStringLiteral("Zwolniona"), vb::Variant::null(), false}).status,
              DictionarySaveStatus::Stored);
    EXPECT_EQ(value(QStringLiteral("SELECT Wymksp FROM swvat WHERE Indvat = '23'")), vb::Variant(true));
    EXPECT_EQ(value(QStringLiteral("SELECT Wymksp FROM swvat WHERE Indvat = 'zw'")), vb::Variant(false));
    EXPECT_EQ(value(QStringLiteral("SELECT Wartosc FROM swvat WHERE Indvat = '23'")).toDouble(), 120.0);
    EXPECT_TRUE(value(QStringLiteral("SELECT Wartosc FROM swvat WHERE Indvat = 'zw'")).isNull());
    std::optional<DictionaryEntry> entry =
        readDictionaryEntry(db(), def("sloSWVAT"), listLookupKey(def("sloSWVAT"), vb::Variant(QStringLiteral("23")), true));
    ASSERT_TRUE(entry);
    // RstToText returns 120.0 as the text "120" and the True flag as 1.
    EXPECT_EQ(entry->values.at(1), vb::Variant(QStringLiteral("120")));
    EXPECT_EQ(entry->values.at(2).toLong(), 1);

    // Both flags of a payment form are stored separately, False and True in field order.
    const DictionarySaveResult form = save("sloSWFPL", true, QString(), {QStringLiteral("Gotówka"), false, true});
    ASSERT_EQ(form.status, DictionarySaveStatus::Stored);
    EXPECT_EQ(value(QStringLiteral("SELECT AutoRozlicz FROM swfpl WHERE Indfpl = ?"), {form.key}), vb::Variant(false));
    EXPECT_EQ(value(QStringLiteral("SELECT BezTerminu FROM swfpl WHERE Indfpl = ?"), {form.key}), vb::Variant(true));
}

TEST_F(DictionaryStoreTest, AnEntryInUseIsNotDeleted)
{
    ASSERT_EQ(save("sloSWJED", true, QStringLiteral("szt"), {QStringLiteral("sztuka")}).status, DictionarySaveStatus::Stored);
    exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', 'Podstawowa', 23)"));
    exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')"));
    // The product refers to the unit "szt" through Indjed, so the database's relationship blocks
    // the delete.
    exec(QStringLiteral("INSERT INTO swpro (Indgpr, Indjed, Indvat, Nazwa) "
                        "SELECT Indgpr, 'szt', '23', 'Śruba' FROM swgpr"));
    const vb::Variant lookup = listLookupKey(def("sloSWJED"), vb::Variant(QStringLiteral("szt")), true);
    const long number = errorNumber([&] { deleteDictionaryEntry(db(), def("sloSWJED"), lookup); });
    EXPECT_EQ(number, dao::err::RelatedRecordsExist);
    // The failed delete leaves the unit in place.
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);
}

TEST_F(DictionaryStoreTest, AReaderCanNeitherSaveNorDelete)
{
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
    // With only view-and-print rights, RightsReadOnly answers True, so every save and delete below
    // stops before touching the table.
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsViewPrint);
    EXPECT_EQ(save("sloSWJED", true, QStringLiteral("szt"), {QStringLiteral("sztuka")}).status,
              DictionarySaveStatus::NotAllowed);
    EXPECT_EQ(save("sloSWJED", false, QStringLiteral("kg"), {QStringLiteral("zmieniony")}).status,
              DictionarySaveStatus::NotAllowed);
    // The Variant converts to a one-part DictionaryKey, and the delete returns False without
    // removing "kg".
    EXPECT_FALSE(deleteDictionaryEntry(db(), def("sloSWJED"), vb::Variant(QStringLiteral("kg"))));
    // The edit was refused, so the name is still the one inserted directly.
    EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swjed")), vb::Variant(QStringLiteral("kilogram")));
    EXPECT_EQ(count(QStringLiteral("swjed")), 1);
}

} // namespace
} // namespace zz
