// The house style of the list reports: builds a report definition's sections and objects
// from a title and a list of columns, with the names the report style and the template
// texts address: the company header (picLogo, nagRap1 ... nagRap3 in the frame boxNaglowek,
// all in Section2), the identifier rapIdent, the title tytRaport, the subtitle ptyRejestr,
// the date line tytData, the filter line rapFiltr, column headings "kol" + name, fields
// "txt", "num", "dat" or "uwa" + name, sums "sum" + name under the caption opiRazem, and
// the footer line rapPakiet with the page number numStrona.
#pragma once
#include <vector>
#include <QString>

#include "platform/report/report_definition.h"

namespace report {

enum class ColumnKind { Text, Number, Date, Remark };

struct TableColumn {
    QString name;      // the objects' names after their prefixes ("Symbol": kolSymbol, txtSymbol)
    QString caption;   // the column heading
    int position = 0;  // the field's position in the data source, from 1
    ColumnKind kind = ColumnKind::Text;
    double width = 1000; // twips; the columns shrink together when they exceed the page
    QString mask{};    // the Format mask of the value
    bool sum = false;  // a total of the column at the end of the report
};

class TableReportBuilder {
public:
    explicit TableReportBuilder(ReportDefinition& report) : m_report(report) {}

    TableReportBuilder& title(const QString& text);
    TableReportBuilder& landscape(bool on = true);
    TableReportBuilder& column(const TableColumn& column);

    // Builds the sections into the report (once). Section2 gets the logo step as its format
    // handler: the report's Logo, when it holds a picture, goes into picLogo; a definition
    // that needs more in Section2 calls logoStep() from its own handler.
    void build();

    // The prefix of a column's field name: "txt", "num", "dat" or "uwa".
    static QString fieldPrefix(ColumnKind kind);
    // The logo step of every definition: Logo into picLogo when Logo holds a picture.
    static void logoStep(ReportDefinition& report);

    // House margins and heights, in twips.
    static constexpr double margin = 567;
    static constexpr double rowHeight = 260;
    // The type of the column headings, fields and sums, in points, while the columns fit.
    static constexpr double columnType = 8;

private:
    void buildHeader(double width);
    void buildColumns(double width);
    void buildFooters(double width);

    ReportDefinition& m_report;
    QString m_title;
    std::vector<TableColumn> m_columns;
    std::vector<double> m_left, m_width; // placed columns
    double m_type = columnType;           // the columns' type as placed
};

} // namespace report
