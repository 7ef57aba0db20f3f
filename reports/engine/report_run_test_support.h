// The report run's test bench: a sample table in the current database, a catalogue of test
// templates over it (the runtime's sample report as their definition), a run host without
// windows, and printers whose output lands in PDF files. Included by *_test.cpp files only.
#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QPrinter>
#include <QStringList>

#include "app/database/base_connection.h"
#include "platform/dao/database.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_source.h"
#include "platform/report/sample_report_test_support.h"
#include "reports/engine/rep_print.h"
#include "reports/engine/report_catalogue_hooks.h"

namespace zz::testing {

// Table "poz" of the current database: rows 1..60 as the runtime's sample report expects.
inline void createSampleTable()
{
    BaseDb().Execute(QStringLiteral("CREATE TABLE poz (Grupa TEXT(10), Nazwa TEXT(40), Lp LONG, Wartosc CURRENCY)"),
                     dao::dbFailOnError);
    for (int i = 1; i <= 60; ++i) {
        const QString group = i <= 25 ? QStringLiteral("A") : i <= 45 ? QStringLiteral("B") : QStringLiteral("C");
        BaseDb().Execute(QStringLiteral("INSERT INTO poz (Grupa, Nazwa, Lp, Wartosc) VALUES (?, ?, ?, ?)"),
                         dao::dbFailOnError,
                         {vb::Variant(group), vb::Variant(QStringLiteral("Pozycja %1").arg(i, 2, 10, QLatin1Char('0'))),
                          vb::Variant(std::int32_t(i)), vb::Variant(vb::Currency::fromRaw(i * 12500))});
    }
}

inline const QString SampleQuery = QStringLiteral("SELECT Grupa, Nazwa, Lp, Wartosc FROM poz ORDER BY Lp");
inline const QString EmptyQuery = QStringLiteral("SELECT Grupa, Nazwa, Lp, Wartosc FROM poz WHERE Lp < 0");

// A catalogue of test templates: each known template has a query (none: no record source)
// and, unless listed in `noDefinition`, the sample report as its definition. Every
// definition made and unloaded is counted; the text step is the test's own.
class TestCatalogue {
public:
    std::map<QString, QString> queries;
    QStringList listed; // the templates every group lists, paper "A4", description "Opis " + name
    QStringList noDefinition;
    std::function<void(RapPrintState&, report::ReportDefinition&, const QString&, const QString&, bool&)> texts;
    QStringList headerLines{QStringLiteral("Firma"), QStringLiteral("Ulica 1"), QStringLiteral("Miasto")};
    QString filterText = QStringLiteral("Filtr: wszystko");
    int made = 0;
    std::vector<report::ReportDefinition*> unloaded;

    TestCatalogue()
    {
        ReportCatalogueHooks hooks;
        hooks.groupLoad = [this](RapPrintState& dialog) {
            for (const QString& name : listed)
                dialog.RapSzablonAdd(name, QStringLiteral("A4"), QStringLiteral("Opis ") + name);
        };
        hooks.recordSource = [this](const RapPrintState&, const QString& name, QStringList& header, QString& filter) {
            const auto it = queries.find(name);
            if (it == queries.end())
                return QString();
            header = headerLines;
            filter = filterText;
            return it->second;
        };
        hooks.reportByName = [this](const QString& name) -> report::ReportDefinition* {
            if (noDefinition.contains(name) || !queries.count(name))
                return nullptr;
            ++made;
            m_loaded.push_back(std::make_unique<report::testing::SampleReport>());
            return m_loaded.back().get();
        };
        hooks.reportUnload = [this](report::ReportDefinition* d) { unloaded.push_back(d); };
        hooks.textsSet = [this](RapPrintState& s, report::ReportDefinition& r, const QString& n, const QString& o,
                                bool& again) {
            if (texts)
                texts(s, r, n, o, again);
        };
        setReportCatalogueHooks(std::move(hooks));
    }
    ~TestCatalogue() { setReportCatalogueHooks({}); }
    TestCatalogue(const TestCatalogue&) = delete;
    TestCatalogue& operator=(const TestCatalogue&) = delete;

private:
    std::vector<std::unique_ptr<report::ReportDefinition>> m_loaded;
};

// Two printers, "Biuro" (the default) and "Magazyn"; every print job is written to a PDF file
// of its own in `folder`, and the printer of each job is kept.
class PdfPrinters {
public:
    explicit PdfPrinters(QString folder) : m_folder(std::move(folder))
    {
        m_previous = report::setPrinterSource(&m_source);
        report::setPrinterMaker([this](const report::PrinterInfo& info) {
            devices << info.deviceName;
            files << m_folder + QStringLiteral("/druk%1.pdf").arg(files.size() + 1);
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(files.back());
            return p;
        });
    }
    ~PdfPrinters()
    {
        report::setPrinterMaker({});
        report::setPrinterSource(m_previous);
    }
    PdfPrinters(const PdfPrinters&) = delete;
    PdfPrinters& operator=(const PdfPrinters&) = delete;

    // The page numbers that the sample's page header shows on the pages of job `n` (from 0).
    QStringList pagesOf(int n) const
    {
        QStringList numbers;
        QStringList pages = report::testing::pdfText(files.at(n)).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        for (const QString& page : pages)
            for (const QString& line : page.split(QLatin1Char('\n')))
                if (line.contains(QStringLiteral("Wartość")))
                    numbers << line.section(QStringLiteral("Wartość"), 1).trimmed();
        return numbers;
    }

    QStringList devices;
    QStringList files;

private:
    static report::PrinterInfo printer(const char* name)
    {
        report::PrinterInfo p;
        p.deviceName = QString::fromLatin1(name);
        p.pageSize = report::a4PageTwips();
        return p;
    }
    QString m_folder;
    report::ListPrinterSource m_source{{printer("Biuro"), printer("Magazyn")}, QStringLiteral("Biuro")};
    report::PrinterSource* m_previous = nullptr;
};

} // namespace zz::testing
