// The name table of the report definitions and their lazily made instances.
#include "reports/catalogue/report_factory.h"

#include <map>

#include "app/shell/error_show.h"

namespace zz {

namespace {

// makers and loaded are both keyed by definition name, not template name, which is how rapWIKON2
// reaches rapWIKON1's maker and instance. loaded owns each made definition.
struct Factory {
    std::map<QString, ReportMaker> makers;
    std::map<QString, std::unique_ptr<report::ReportDefinition>> loaded;
};

// A function-local static, so the table exists from the first call whatever the order of static
// initialisation.
Factory& factory()
{
    static Factory f;
    return f;
}

} // namespace

const QStringList& reportTemplateNames()
{
    // Built once on the first call: the seven series give 26 names and the list adds 21, 47 in
    // all.
    static const QStringList names = [] {
        QStringList n;
        auto series = [&](const char* prefix, int count) {
            for (int i = 1; i <= count; ++i)
                n << QString::fromLatin1(prefix) + QString::number(i);
        };
        series("rapDOKMG", 6);
        series("rapMGDOK", 3);
        series("rapMGPOZ", 2);
        series("rapMGKAR", 5);
        series("rapMGASP", 3);
        series("rapSWKON", 4);
        series("rapSWPRO", 3);
        n << QStringLiteral("rapMGMGM1") << QStringLiteral("rapWIKON1") << QStringLiteral("rapWIKON2")
          << QStringLiteral("rapKOKON1") << QStringLiteral("rapWIPRO1") << QStringLiteral("rapSWKLA1")
          << QStringLiteral("rapGRKON1") << QStringLiteral("rapGRPRO1") << QStringLiteral("rapMGNAR1")
          << QStringLiteral("rapMGNAR2") << QStringLiteral("rapMGPRO1") << QStringLiteral("rapMGKON1")
          << QStringLiteral("rapMGDZI1") << QStringLiteral("rapMGNOT1") << QStringLiteral("rapMGNOW1")
          << QStringLiteral("rapMGSTA1") << QStringLiteral("rapMGSTA3") << QStringLiteral("rapMGSTA4")
          << QStringLiteral("rapMGRIN1") << QStringLiteral("rapMGOBS1") << QStringLiteral("rapMGOBS2");
        return n;
    }();
    return names;
}

QString reportDefinitionName(const QString& name)
{
    if (!reportTemplateNames().contains(name, Qt::CaseSensitive))
        return {};
    // The only alias: rapWIKON2 prints with rapWIKON1's definition.
    return name == QLatin1String("rapWIKON2") ? QStringLiteral("rapWIKON1") : name;
}

void registerReportMaker(const QString& definition, ReportMaker maker)
{
    // An empty std::function counts as removal, so no stored maker is ever empty.
    if (maker)
        factory().makers[definition] = std::move(maker);
    else
        factory().makers.erase(definition);
}

report::ReportDefinition* ReportByName(const QString& name)
{
    try {
        const QString definition = reportDefinitionName(name);
        if (definition.isEmpty())
            return nullptr;
        Factory& f = factory();
        // A loaded definition is returned as it is; its maker is not called again until
        // ReportUnload drops it.
        if (auto it = f.loaded.find(definition); it != f.loaded.end())
            return it->second.get();
        const auto maker = f.makers.find(definition);
        if (maker == f.makers.end() || !maker->second)
            return nullptr;
        std::unique_ptr<report::ReportDefinition> made = maker->second();
        report::ReportDefinition* raw = made.get();
        // A maker that returns nullptr stores nothing, so the next request calls it again.
        if (raw)
            f.loaded[definition] = std::move(made);
        return raw;
    } catch (...) {
        ErrorShow(QString());
        return nullptr;
    }
}

void ReportUnload(report::ReportDefinition* definition)
{
    if (!definition)
        return;
    auto& loaded = factory().loaded;
    // A linear search by address; a pointer that is not found is ignored. Erasing destroys the
    // definition, so callers must not use the pointer afterwards.
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        if (it->second.get() == definition) {
            loaded.erase(it);
            return;
        }
}

void resetReportFactory()
{
    // Clears instances first, then makers; afterwards every name gives nullptr until makers are
    // registered again.
    factory().loaded.clear();
    factory().makers.clear();
}

} // namespace zz
