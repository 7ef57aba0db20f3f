// Not a check but a picture for review: with ZZ_REPORT_PICTURES naming a folder, lays out
// every definition of the catalogue over sample rows and writes its first page to
// <folder>/<template>.pdf (scripts/render_report_pictures turns them into PNG). Without the
// variable it does nothing.
#include <QDir>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/report/report_printing.h"
#include "reports/catalogue/rap_dokmg.h"
#include "reports/catalogue/rap_mgdzi1.h"
#include "reports/catalogue/rap_mgobs.h"
#include "reports/catalogue/rap_mgpro1.h"
#include "reports/catalogue/rap_mgrin1.h"
#include "reports/catalogue/rap_mgsta.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_definitions_lists.h"
#include "reports/catalogue/report_definitions_test_support.h"
#include "reports/catalogue/report_factory.h"

namespace zz::testing {
namespace {

// The table entry of a list or computing report, or nullptr for the designed layouts.
std::optional<ListReportSpec> specOf(const QString& name)
{
    if (const ListReportSpec* s = listReportSpec(name))
        return *s;
    const int layout = name.right(1).toInt();
    if (name.startsWith(QLatin1String("rapMGSTA")))
        return RapMGSTA::spec(layout);
    if (name.startsWith(QLatin1String("rapMGOBS")))
        return RapMGOBS::spec(layout);
    if (name == QLatin1String("rapMGRIN1"))
        return RapMGRIN1::spec();
    if (name == QLatin1String("rapMGPRO1"))
        return RapMGPRO1::spec();
    if (name == QLatin1String("rapMGDZI1"))
        return RapMGDZI1::spec();
    return std::nullopt;
}

// Sample rows of `width` fields: the columns of the table typed by their kind, the others
// keys; otherwise texts with a few numbers where the designed layouts print them.
std::vector<FixtureRow> sampleRows(const QString& name)
{
    std::vector<FixtureRow> rows;
    const std::optional<ListReportSpec> spec = specOf(name);
    int width = 35;
    if (spec) {
        width = 8;
        for (const report::TableColumn& c : spec->columns)
            width = std::max(width, c.position);
        for (const ListGroup& g : spec->groups)
            width = std::max({width, g.position, g.captionPosition});
    }
    for (int r = 1; r <= 12; ++r) {
        FixtureRow row;
        for (int k = 1; k <= width; ++k)
            row.push_back(vb::Variant(QStringLiteral("Tekst %1.%2").arg(r).arg(k)));
        if (spec) {
            for (const ListGroup& g : spec->groups)
                row[std::size_t(g.position - 1)] = vb::Variant(std::int32_t((r - 1) / 5 + 1));
            for (const report::TableColumn& c : spec->columns) {
                if (c.position < 1)
                    continue;
                vb::Variant& v = row[std::size_t(c.position - 1)];
                if (c.kind == report::ColumnKind::Date)
                    v = vb::Variant(vb::Date::fromQDate(QDate(2026, 3, r)));
                else if (c.mask == moneyMask)
                    v = vb::Variant(vb::Currency::fromRaw(r * 123456));
                else if (c.kind == report::ColumnKind::Number)
                    v = vb::Variant(r * 1.25);
            }
        } else {
            row[16] = vb::Variant(std::int32_t(r)); // a document line's number
            row[22] = vb::Variant(r * 1.5);         // its quantity
            for (int k : {9, 25, 26, 34})
                row[std::size_t(k - 1)] = vb::Variant(vb::Currency::fromRaw(r * 98765));
            row[3] = vb::Variant("5/2026");
        }
        rows.push_back(row);
    }
    return rows;
}

class ReportPicturesTest : public DatabaseTest {};

// Every definition of the catalogue lays out its sample rows without a handler failing, and
// prints each row's first text column.
TEST_F(ReportPicturesTest, EveryDefinitionLaysOutItsSampleRows)
{
    openDatabase();
    resetReportFactory();
    registerReportDefinitions();
    for (const QString& name : reportTemplateNames()) {
        SCOPED_TRACE(name.toStdString());
        report::ReportDefinition* r = ReportByName(name);
        ASSERT_NE(r, nullptr);
        r->SetDataSource(fixtureRecordset(dir.path(), name, sampleRows(name)));
        const report::PageModel& pages = r->layOut();
        EXPECT_GE(pages.pageCount(), 1);
        for (const ErrorReport& e : errors.reports())
            ADD_FAILURE() << "a handler failed: " << e.label.toStdString() << " " << e.number << " "
                          << e.description.toStdString();
        errors.clear();
        if (const std::optional<ListReportSpec> spec = specOf(name)) {
            const report::TableColumn& first = spec->columns.front();
            const bool grouped = std::any_of(spec->groups.begin(), spec->groups.end(),
                                             [&](const ListGroup& g) { return g.position == first.position; });
            if (first.kind == report::ColumnKind::Text && !grouped) {
                EXPECT_EQ(textsOf(pages, report::TableReportBuilder::fieldPrefix(first.kind) + first.name).value(0),
                      QStringLiteral("Tekst 1.%1").arg(first.position));
            }
        }
        ReportUnload(r);
    }
    resetReportFactory();
}

TEST_F(ReportPicturesTest, FirstPageOfEveryDefinition)
{
    const QString folder = qEnvironmentVariable("ZZ_REPORT_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZZ_REPORT_PICTURES to a folder to write the pictures";
    openDatabase();
    QDir().mkpath(folder);
    resetReportFactory();
    registerReportDefinitions();
    for (const QString& name : reportTemplateNames()) {
        SCOPED_TRACE(name.toStdString());
        report::ReportDefinition* r = ReportByName(name);
        ASSERT_NE(r, nullptr);
        for (int i = 1; i <= 3; ++i)
            if (report::ReportObject* o = r->object(QStringLiteral("nagRap%1").arg(i)))
                o->SetText(i == 1 ? QStringLiteral("Firma Przykładowa Sp. z o.o.")
                                  : i == 2 ? QStringLiteral("ul. Długa 1, 90-001 Łódź")
                                           : QStringLiteral("NIP 123-456-78-90"));
        r->SetDataSource(fixtureRecordset(dir.path(), name, sampleRows(name)));
        report::writePdf(r->layOut(), QDir(folder).filePath(name + QStringLiteral(".pdf")), 1, 1);
        ReportUnload(r);
    }
    resetReportFactory();
}

} // namespace
} // namespace zz::testing
