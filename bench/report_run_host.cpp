/*
 * Runs a report print dialog without its window and measures the process's resident memory.
 * runReport records the group and name on the host, starts its clock and calls RepPrint; when
 * RepPrint calls back into showPreview, the report is rendered into an offscreen viewer, and the
 * seconds elapsed and the page count are stored on the host. The report is unloaded after each
 * run. The memory readers parse /proc/self/status. resetPeakResident folds the current peak into a
 * file-scope maximum before it clears the peak, so runPeakResidentBytes still covers the time
 * before every reset.
 */
#include "bench/report_run_host.h"

#include <QFile>
#include <algorithm>

#include "platform/report/report_viewer.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/report_catalogue_hooks.h"

namespace bench {

namespace {

// A "<key>:  <n> kB" line of /proc/self/status in bytes.
double statusBytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    // When the file cannot be opened (no /proc), each reader returns 0 instead of failing.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

// The highest VmHWM seen before any reset. It only grows, because clearing the peak lowers VmHWM.
double peakBeforeResets = 0;

} // namespace

vb::Variant ReportRunHost::ParRap(int n) const
{
    // n is 1-based, so ParRap(1) reads element 0.
    return m_parameters[std::size_t(n - 1)];
}

void ReportRunHost::showPreview(report::ReportDefinition& report)
{
    report::ReportViewer viewer;
    viewer.resize(1000, 800);
    viewer.setReportSource(&report);
    viewer.Zoom(100);
    viewer.ViewReport();
    // grab forces a paint, so shownAfter marks a page that was actually drawn, not just laid out.
    viewer.widget()->grab();
    shownAfter = double(clock.nsecsElapsed()) / 1e9;
    pages = viewer.pageCount();
}

void installCatalogue(const QString& templateName, std::function<QString()> recordSource)
{
    zz::registerReportCatalogue();
    zz::ReportCatalogueHooks hooks = zz::reportCatalogueHooks();
    // Only `templateName` is answered by `recordSource`; every other name falls through to the
    // hook that was installed before.
    hooks.recordSource = [original = hooks.recordSource, templateName, recordSource = std::move(recordSource)](
                             const zz::RapPrintState& dialog, const QString& name, QStringList& header,
                             QString& description) {
        if (name == templateName)
            return recordSource();
        return original(dialog, name, header, description);
    };
    zz::setReportCatalogueHooks(std::move(hooks));
}

bool runReport(ReportRunHost& host, const QString& group, const QString& name, const QString& option)
{
    host.group = group;
    host.name = name;
    bool again = false;
    host.clock.start();
    // `again` is an out-parameter that this host never reads.
    const bool done = zz::RepPrint(host, option, name, again);
    // Unloading after every run keeps one run's report from being held into the next run's memory
    // figures.
    zz::unloadLastReport(host);
    return done;
}

double residentBytes()
{
    return statusBytes("VmRSS:");
}

double peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

void resetPeakResident()
{
    // This must be recorded before writing to clear_refs, which drops VmHWM back to the current
    // resident size.
    peakBeforeResets = std::max(peakBeforeResets, peakResidentBytes());
    // Writing 5 to clear_refs sets the peak back to the resident size.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double runPeakResidentBytes()
{
    return std::max(peakBeforeResets, peakResidentBytes());
}

} // namespace bench
