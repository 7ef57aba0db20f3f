// Lays a report definition out into pages: reads the data source's rows, walks them with
// the group breaks, raises each section instance's format handler and places what is not
// suppressed, breaking pages before a section that no longer fits. Deterministic: the same
// definition, members and rows give the same pages. Every member the handlers change is put
// back after the instance, and all of them after the layout.
#pragma once
#include <functional>
#include <set>
#include <vector>

#include "platform/report/page_model.h"
#include "platform/report/report_definition.h"

namespace report {

class ReportLayout {
public:
    explicit ReportLayout(ReportDefinition& definition) : m_def(definition) {}
    // Lays out and answers the pages. Raises errNoData without a data source.
    PageModel run();
    // Lays out handing each page to `sink` as soon as nothing more goes on it, in order, and
    // keeps none: a long report is never held whole. The pages are those run() answers.
    void run(const std::function<void(const ReportPage&)>& sink);

private:
    // A section's design: its suppression and its objects' props, in object order.
    struct SavedSection {
        ReportSection* section;
        bool suppress;
        std::vector<ReportObject::Props> props;
    };
    void layOutPages();
    void loadRows();
    void saveDesign();
    void restore(SavedSection& saved);
    void restoreSection(ReportSection& s);
    void restoreAll();
    long groupEnd(int level, long row) const;
    bool sameGroup(int level, long a, long b) const;
    // Formats one instance (rows first..last, current row `row`); false when suppressed.
    bool format(ReportSection& s, long row, long first, long last);
    void computeValues(ReportSection& s, long row, long first, long last);
    void place(const ReportSection& s, double x, double y);
    void placeBody(ReportSection* s, long row, long first, long last);
    void flushColumns();
    void startPage();
    void finishPage();
    // Gives the page laid out last to the sink and drops it (nothing without a sink).
    void handOverPage();

    ReportDefinition& m_def;
    PageModel m_model;
    std::function<void(const ReportPage&)> m_sink; // empty: every page stays in m_model
    int m_pageNumber = 0;                          // pages begun so far
    // The rows: the data source's own when it holds them (a snapshot), else m_copy.
    const std::vector<std::vector<vb::Variant>>* m_rows = nullptr;
    std::vector<std::vector<vb::Variant>> m_copy;
    std::vector<SavedSection> m_saved;
    std::set<int> m_reported;
    QSizeF m_page;
    double m_y = 0;
    double m_bodyBottom = 0;
    bool m_bodyOnPage = false;
    int m_column = 0;
    long m_detailRow = -1;
    long m_pageRow = 0; // the row the page footer sees
    int m_instance = 0; // section instances placed so far
};

} // namespace report
