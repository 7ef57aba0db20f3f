// The stored forms of what the contractor editor takes as typed: the payment term, the way
// it is counted, the short name, and the web address the browser gets.
#include <gtest/gtest.h>

#include "masterdata/contractor_rules.h"
#include "masterdata/web_address.h"

namespace zz {
namespace {

// Each typed term against its stored days: the leading number with blanks ignored, 0 for text that
// does not start with a number, and halves rounded to even, so "2.5" gives 2 and "3.5" gives 4.
TEST(ContractorRules, TermInDaysIsTheLeadingNumberAndNeverNull)
{
    const struct {
        const char* typed;
        qint32 days;
    } cases[] = {
        {"30", 30}, {"", 0}, {"14 dni", 14}, {" 7", 7}, {"1 4", 14}, {"dni 14", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contractorTerDni(QString::fromUtf8(c.typed)), c.days) << c.typed;
}

TEST(ContractorRules, WayOfCountingAndShortNameAreCut)
{
    const QString longWay = QStringLiteral("od daty otrzymania faktury VAT"); // 30
    // The six characters past the first 30 are dropped.
    EXPECT_EQ(contractorTerPlat(longWay + QStringLiteral("-12345")), longWay);
    EXPECT_EQ(contractorTerPlat(QString()), QString());
    // A non-ASCII letter checks that the cut counts QString characters: 70 of them become 60.
    const QString name = QString(70, QChar(u'Ż'));
    EXPECT_EQ(contractorSkrot(name), QString(60, QChar(u'Ż')));
    EXPECT_EQ(contractorSkrot(QStringLiteral("Firma")), QStringLiteral("Firma"));
}

TEST(ContractorRules, WebAddressOpensOnlyWebPages)
{
    const struct {
        const char* typed;
        const char* url; // nullptr: refused
    } cases[] = {
        {"www.firma.pl", "http://www.firma.pl"},
        {"  www.firma.pl/oferta  ", "http://www.firma.pl/oferta"},
        {"http://firma.pl", "http://firma.pl"},
        {"HTTPS://firma.pl/a?b=1", "https://firma.pl/a?b=1"},
        {"firma.pl:8080/x", "http://firma.pl:8080/x"},
        {"", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:biuro@firma.pl", nullptr},
        {"ftp://firma.pl", nullptr},
        {"smb://serwer/udzial", nullptr},
        {"http://", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = contractorWebUrl(QString::fromUtf8(c.typed));
        if (c.url) {
            ASSERT_TRUE(url.has_value()) << c.typed;
            EXPECT_EQ(url->toString().toStdString(), c.url) << c.typed;
        } else {
            // On a refusal, the failure message also prints whatever was wrongly returned.
            EXPECT_FALSE(url.has_value()) << c.typed << " -> " << (url ? url->toString().toStdString() : "");
        }
    }
}

} // namespace
} // namespace zz
