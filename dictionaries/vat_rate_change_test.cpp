// The VAT-rate change: across all products or one group, only the code of the products with
// the old code, nothing else of them; a refusal and a database error change nothing.
#include "dictionaries/vat_rate_change.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "dictionaries/vat_change_test_fixture.h"
#include "platform/ui/prompt_constants.h"

namespace zz::testing {
namespace {

// The product card file as the change sees it.
class FakeProductList : public QWidget {
    Q_OBJECT
public:
    // The object name the fake carries when registered with the fixture; the change finds the
    // product list under this name.
    FakeProductList() { setObjectName(QStringLiteral("karSWPRO")); }
    // Records the argument of each refresh. The first test expects four calls, each with true, one
    // per case, including the two cases that change no code.
    Q_INVOKABLE void KarRefresh(bool useFilter) { refreshes << useFilter; }
    QList<bool> refreshes;
};

// The arguments passed to ZmienStawkeVAT, and the codes() list expected afterwards as "name=code".
// A null group means every group.
struct ChangeCase {
    const char* name;
    vb::Variant from, to, group;
    QStringList expected;
};

TEST_F(VatChangeTest, OnlyTheCodeOfProductsWithTheOldCodeChanges)
{
    const QStringList start{"Śruba=23", "Gwóźdź=23", "Nakrętka=8", "Podkładka=8", "Książka=zw"};
    const ChangeCase cases[] = {
        {"every group", "23", "8", vb::Variant::null(), {"Śruba=8", "Gwóźdź=8", "Nakrętka=8", "Podkładka=8", "Książka=zw"}},
        {"one group", "8", "23", 2, {"Śruba=23", "Gwóźdź=23", "Nakrętka=8", "Podkładka=23", "Książka=zw"}},
        {"the same code", "23", "23", vb::Variant::null(), start},
        {"no code chosen", vb::Variant::null(), "8", vb::Variant::null(), start},
    };
    // A snapshot of the other columns, taken before any change and compared once at the end, so no
    // case may touch them.
    const QString before = untouched();
    FakeProductList list;
    registerWindow(&list);
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same codes, so the result of one case does not depend on the
        // one before.
        exec(QStringLiteral("UPDATE swpro SET Indvat = '23' WHERE Nazwa IN ('Śruba', 'Gwóźdź')"));
        exec(QStringLiteral("UPDATE swpro SET Indvat = '8' WHERE Nazwa IN ('Nakrętka', 'Podkładka')"));
        // The call reports success even when no row has the old code.
        EXPECT_TRUE(ZmienStawkeVAT(db(), c.from, c.to, c.group));
        EXPECT_EQ(codes(), c.expected);
    }
    EXPECT_EQ(untouched(), before) << "prices and stamps stay";
    EXPECT_EQ(list.refreshes, (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(VatChangeTest, ARefusalOrAnErrorChangesNothing)
{
    const QStringList start = codes();
    // A user with view rights only is refused with a message and false, before anything is
    // written.
    setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, RightsView);
    prompts.expectMessage(QStringLiteral("Nie masz uprawnień do wykonania tej operacji."), ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ZmienStawkeVAT(db(), "23", "8", vb::Variant::null()));
    EXPECT_EQ(codes(), start);

    // The database refuses one of the rows half way: the statement changes none of them.
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
    // Adds rate '5' to swvat before it is used as the new code, so the failure below comes from
    // the trigger.
    exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa) VALUES ('5', '5')"));
    // The trigger aborts only the update of Gwóźdź. Śruba, which has the same old code, must still
    // be 23 afterwards, so the whole statement is undone.
    exec(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON swpro WHEN new.Nazwa = 'Gwóźdź' "
                        "BEGIN SELECT RAISE(ABORT, 'zablokowany'); END"));
    EXPECT_FALSE(ZmienStawkeVAT(db(), "23", "5", vb::Variant::null()));
    EXPECT_EQ(codes(), start);
    // One failure gives exactly one report, under the window caption and the routine's name.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("Daroduv zmiany stawek podatku VAT:ZmienStawkeVAT"));
}

TEST(VatChangeSummary, ThreeLinesOfTheChoices)
{
    // Three lines joined by CR LF: the operation, the range of the change, and the old and new
    // code.
    EXPECT_EQ(parametryZmianyVat("... (wszystkie)", "23", "8"),
              QStringLiteral("Operacja: Zmiana stawki podatku VAT\r\nZakres zmian: ... (wszystkie)\r\n"
                             "Zmiana stawki z 23 na 8"));
}

} // namespace
} // namespace zz::testing

#include "vat_rate_change_test.moc"
