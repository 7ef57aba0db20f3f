// A database failure inside the checks, the removal and the re-pricing is reported under the
// routine's own label and answers false: never taken for a pass.
#include <gtest/gtest.h>
#include "app/shell/error_show.h"
#include "stock/document_checks.h"
#include "stock/document_removal.h"
#include "stock/issue_repricing.h"
#include "stock/stock_test_fixture.h"

namespace stock::testing {
namespace {

TEST_F(StockTest, FailuresAreReportedUnderTheRoutinesLabelsAndRefuse)
{
    dao::Database closed = dao::dbEngine().defaultWorkspace().OpenDatabase(db.Name());
    closed.Close();
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope(&errors);
    const std::vector<EditedLine> lines{EditedLine{Screw, "Śruba M8", "szt", 1, QString()}};
    QString name = "before";
    QString refusal;

    EXPECT_FALSE(MagazynMoznaUsunacDokP(closed, Register, "PZ", "1", name));
    EXPECT_EQ(name, "before");
    EXPECT_TRUE(errors.reports().empty()); // this one refuses without a word
    EXPECT_FALSE(MagazynMoznaPoprawicDokP(closed, Register, "PZ", "1", lines));
    EXPECT_FALSE(MagazynMoznaPoprawicDokR(closed, Register, "WZ", "5", lines));
    EXPECT_FALSE(MagazynUsunDok(closed, Register, "WZ", "5"));
    EXPECT_FALSE(MagazynAktualR(closed, line("PZ", "1", 1, day(2024, 3, 1), Screw, 1, 2), refusal));
    EXPECT_EQ(refusal, "");

    QStringList labels;
    for (const zz::ErrorReport& report : errors.reports())
        labels << report.label;
    EXPECT_EQ(labels, (QStringList{"MagazynMoznaPoprawicDokP", "MagazynMoznaPoprawicDokR", "MagazynUsunDok:WZ",
                                   "MagazynAktualR"}));
}

} // namespace
} // namespace stock::testing
