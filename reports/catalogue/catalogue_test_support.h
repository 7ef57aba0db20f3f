// A print dialog without windows for the catalogue's tests: the group, the caller's
// parameters and the caption it is given, the templates added and how often the sheet was
// asked to show its rows. Included by *_test.cpp files only.
#pragma once
#include <QStringList>

#include "reports/engine/rap_print_state.h"

namespace zz::testing {

class PlainPrintState : public RapPrintState {
public:
    QString group;
    ReportParameters parameters = noReportParameters();
    QString title = QStringLiteral("Wydruk - test");
    QStringList templates; // designer name, tab, paper, tab, description
    int shown = 0;

    QString MasSzab() const override { return group; }
    vb::Variant ParRap(int n) const override { return parameters[std::size_t(n - 1)]; }
    QString caption() const override { return title; }
    void RapSzablonAdd(const QString& name, const QString& paper, const QString& description) override
    {
        templates << name + QLatin1Char('\t') + paper + QLatin1Char('\t') + description;
    }
    void RapParShow() override { ++shown; }
};

} // namespace zz::testing
