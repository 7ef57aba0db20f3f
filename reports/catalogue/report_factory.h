// The report definition factory: the designer name of a template gives the report definition
// that prints it. Each definition exists at most once and is made on the first request after
// it was last unloaded, so a run that unloads the previous run's definition always prints
// from a fresh one. The definitions register their makers; a name of the catalogue whose
// definition has not registered gives none.
#pragma once
#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

#include "platform/report/report_definition.h"

namespace zz {

using ReportMaker = std::function<std::unique_ptr<report::ReportDefinition>()>;

// The forty-seven template names of the catalogue, each with the definition it stands for
// (its own name, except rapWIKON2, which shares rapWIKON1's).
const QStringList& reportTemplateNames();
// The definition that template name `name` stands for; empty for a name outside the table
// (compared exactly, case included).
QString reportDefinitionName(const QString& name);

// Registers (or replaces; an empty maker removes) the maker of definition `definition`.
void registerReportMaker(const QString& definition, ReportMaker maker);

// The definition of template `name`, made now when it is not loaded; the same object until
// it is unloaded. nullptr for a name outside the table or a definition without a maker. A
// maker that fails is reported with ErrorShow and an empty label, and gives nullptr.
report::ReportDefinition* ReportByName(const QString& name);

// Unloads `definition` (one that ReportByName gave; anything else is left alone).
void ReportUnload(report::ReportDefinition* definition);

// Unloads every definition and forgets every maker (tests).
void resetReportFactory();

} // namespace zz
