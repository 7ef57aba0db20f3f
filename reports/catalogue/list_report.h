// A list report of the catalogue: a report definition laid out in the house style from a
// table of columns, with the group levels its layout breaks on and, for the layouts a
// customer asked for, its value and price captions rewritten for that customer. The card
// files, the document lists and the menu reports all print through it; the definitions
// that compute figures build on it and add their handlers.
#pragma once
#include <vector>
#include <QString>

#include "platform/report/table_report_builder.h"

namespace zz {

// One group level of a list report: it breaks on column `position`; its header prints the
// column `captionPosition` (0: none) under the object "txtGrupa" + level; its footer, when
// `footerSums` is set, repeats the sums of the summed columns as "sum" + name + "Grupa" + level.
struct ListGroup {
    int position = 0;
    int captionPosition = 0;
    bool footerSums = false;
};

// The whole layout of one list report.
struct ListReportSpec {
    QString name;   // the definition's name ("rapMGDOK1")
    QString title;  // the printed title and the layout's title
    bool landscape = false;
    std::vector<report::TableColumn> columns;
    std::vector<ListGroup> groups;
    // The caption objects that the customer captions rewrite (empty: none).
    QString valueCaption; // gets "Wartość"
    QString priceCaption; // gets "Cena"
};

class ListReport : public report::ReportDefinition {
public:
    explicit ListReport(const ListReportSpec& spec);
    const QString& name() const { return m_name; }

    // The page-header step every list report runs: the logo, then the customer captions.
    void pageHeaderStep();

private:
    void buildGroups(const ListReportSpec& spec);

    QString m_name;
    QString m_valueCaption, m_priceCaption;
};

// The customer captions: when the installation's company name is exactly "KELMORIN", the
// object `valueCaption` gets "Wartość" and `priceCaption` "Cena" (either may be empty or
// missing: skipped). Any other company name leaves the designed captions.
void customerCaptions(report::ReportDefinition& report, const QString& valueCaption, const QString& priceCaption);

// The quantity mask of the list reports and the money mask.
inline const QString quantityMask = QStringLiteral("General Number");
inline const QString moneyMask = QStringLiteral("#,###,##0.00");

} // namespace zz
