// The print dialog as tests see it: a recorder installed in place of the report engine that
// writes each print request as one line, so a test compares what was asked for.
#pragma once
#include <QStringList>
#include <QWidget>

#include "app/shell/report_print.h"

namespace zz::testing {

class RecordingPrinter : public ReportPrinter {
public:
    // Records into `log` when given (a test's shared log of calls), else into `requests`.
    explicit RecordingPrinter(QStringList* log = nullptr) : m_log(log ? log : &requests) {}

    // "print <owner>|<documentGroup>|<reportGroup>|<caption>|<p1,...,p8>|<shown or hidden>",
    // "-" for no owner and for each parameter left out, "Null" for a Null parameter.
    void ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup, const QString& caption,
                     const ReportParameters& parameters, bool hidden) override
    {
        QStringList p;
        for (const vb::Variant& v : parameters)
            p << (v.isMissing() ? QStringLiteral("-") : v.isNull() ? QStringLiteral("Null") : v.toString());
        m_log->append(QStringLiteral("print %1|%2|%3|%4|%5|%6")
                          .arg(owner ? owner->objectName() : QStringLiteral("-"), documentGroup, reportGroup, caption,
                               p.join(QLatin1Char(',')), hidden ? QStringLiteral("hidden") : QStringLiteral("shown")));
    }

    QStringList requests;

private:
    QStringList* m_log;
};

} // namespace zz::testing
