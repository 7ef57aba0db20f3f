// The line card file: the source-delivery filter (kind, number, position) with its one
// description piece, the name filter over name or symbol, a position that is no number
// failing the refresh, the sums equal to a direct query, and the list read once on opening.
#include <gtest/gtest.h>
#include "documents/windows/kar_mgpoz.h"

#include <QLineEdit>

#include "app/cardfile/kar_data_source.h"
#include "controls/zan_combo.h"
#include "documents/windows/card_file_test_fixture.h"

namespace documents::testing {
namespace {

class KarMgpozTest : public CardFileTest {
protected:
    // PZ 1/2025 (3 March): 10 screws at 2, 5 nuts at 1.5, 4 screws at 3; WZ 1/2025 (10 March)
    // of 2 screws from line 3 and 1 nut from line 2; WZ 2/2025 (11 March) of 1 screw from line 1.
    void receiptAndIssues()
    {
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3),
                       {line(Screw, 10, 2), line(Nut, 5, 1.5), line(Screw, 4, 3)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10),
                       {line(Screw, 2, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20223")),
                        line(Nut, 1, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20222"))}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 11),
                       {line(Screw, 1, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20221"))}));
    }
    // Each row as "kind number/position".
    static QStringList shown(zz::karMGPOZ& card)
    {
        QStringList out;
        zz::KarDataSource* s = card.DataSource();
        for (long r = 0; r < s->RecordCount(); ++r)
            out << s->value(r, 0).toString() + QLatin1Char(' ') + s->value(r, 1).toString() + QLatin1Char('/')
                       + s->value(r, 2).toString();
        out.sort();
        return out;
    }
};

// Opening the window reads its list once, as one reload does.
TEST_F(KarMgpozTest, OpeningReadsTheListOnce)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), std::vector<LiniaDokumentu>(300, line(Screw, 1, 2))));
    const dao::Database::StatementWork before = zz::BaseDb().statementWork();
    zz::karMGPOZ card;
    const qint64 opening = zz::BaseDb().statementWork().steps - before.steps;
    ASSERT_EQ(card.DataSource()->RecordCount(), 300);
    const dao::Database::StatementWork again = zz::BaseDb().statementWork();
    ASSERT_TRUE(card.KarRefresh(false));
    const qint64 reload = zz::BaseDb().statementWork().steps - again.steps;
    EXPECT_LT(opening, reload * 3 / 2) << opening << " steps to open, " << reload << " to reload";
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(KarMgpozTest, SourceDeliveryFilterNarrowsByKindNumberAndPosition)
{
    receiptAndIssues();
    zz::karMGPOZ card;
    EXPECT_EQ(card.DataSource()->RecordCount(), 6);
    EXPECT_EQ(card.cmbZInddok->ListCount(), 7); // the empty row and BO PZ PW ZW MP P+

    // A receipt line names its own lot as its source, an issue line the lot it drew from.
    struct Case {
        QString kind, number, position;
        QStringList rows;
        QString opis;
    };
    const Case cases[] = {
        {QStringLiteral("PZ"), {}, {},
         {QStringLiteral("PZ 1/2025/1"), QStringLiteral("PZ 1/2025/2"), QStringLiteral("PZ 1/2025/3"),
          QStringLiteral("WZ 1/2025/1"), QStringLiteral("WZ 1/2025/2"), QStringLiteral("WZ 2/2025/1")},
         QStringLiteral("Źródło przychodu = PZ Nr  Poz. ; ")},
        {QStringLiteral("PZ"), QStringLiteral("1/"), QStringLiteral("3"),
         {QStringLiteral("PZ 1/2025/3"), QStringLiteral("WZ 1/2025/1")},
         QStringLiteral("Źródło przychodu = PZ Nr 1/ Poz. 3; ")},
        {{}, {}, QStringLiteral("2"), {QStringLiteral("PZ 1/2025/2"), QStringLiteral("WZ 1/2025/2")}, QString()},
        {QStringLiteral("MP"), {}, {}, {}, QStringLiteral("Źródło przychodu = MP Nr  Poz. ; ")},
        {{}, QStringLiteral("9' Or 1=1 Or '"), {}, {}, QStringLiteral("Źródło przychodu =  Nr 9' Or 1=1 Or ' Poz. ; ")},
    };
    for (const Case& c : cases) {
        card.cmbZInddok->setBlockClick(true);
        card.cmbZInddok->setValue(c.kind.isEmpty() ? vb::Variant::null() : vb::Variant(c.kind));
        card.cmbZInddok->setBlockClick(false);
        card.txtZNumer->setText(c.number);
        card.txtZPozycja->setText(c.position);
        ASSERT_TRUE(card.KarRefresh(false));
        EXPECT_EQ(shown(card), c.rows) << c.opis.toStdString();
        EXPECT_EQ(card.FiltrOpis(), c.opis + QStringLiteral("Okres obliczeniowy = 3.2025; "));
    }
    EXPECT_TRUE(reportedLabels().isEmpty());

    // A position that is no number fails the refresh with its error window.
    card.txtZPozycja->setText(QStringLiteral("2 Or 1=1"));
    EXPECT_FALSE(card.KarRefresh(false));
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("Pozycje dokumentów magazynowych:KarRefresh")});
}

TEST_F(KarMgpozTest, NameMatchesNameOrSymbolAndTheSumsEqualADirectQuery)
{
    receiptAndIssues();
    zz::karMGPOZ card;
    card.txtNazwa->setText(QStringLiteral("N8"));
    ASSERT_TRUE(card.KarRefresh(false));
    EXPECT_EQ(shown(card), (QStringList{QStringLiteral("PZ 1/2025/2"), QStringLiteral("WZ 1/2025/2")}));
    card.txtNazwa->setText(QStringLiteral("śruba"));
    ASSERT_TRUE(card.KarRefresh(false));
    EXPECT_EQ(card.DataSource()->RecordCount(), 4);
    EXPECT_EQ(card.FiltrOpis(), QStringLiteral("Nazwa towaru = śruba; Okres obliczeniowy = 3.2025; "));

    card.txtNazwa->clear();
    ASSERT_TRUE(card.KarRefresh(false));
    card.KarSumuj(true);
    const QStringList sums = rows(card.sumsQuery());
    ASSERT_EQ(sums.size(), 1);
    const QStringList cells = sums.first().split(QLatin1Char('|'));
    EXPECT_EQ(QStringList({cells.value(0), cells.value(8), cells.value(10), cells.value(11)}).join(QLatin1Char('|')),
              rows(QStringLiteral("SELECT count(*), Round(sum(Ilosc),3), avg(Cenazak), sum(round(WartNetto,2)) "
                                  "FROM mgpoz WHERE indrmg = 1 And miesiac = 3 And rok = 2025"))
                  .first());
    EXPECT_TRUE(reportedLabels().isEmpty());
}

} // namespace
} // namespace documents::testing
