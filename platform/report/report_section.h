// One section of a report definition ("Section1" ... ): its kind, height, objects and the
// format handler the layout calls for each instance of it. Sections are numbered as the
// definitions name them: 1 report header, 2 page header, 3 details, 4 report footer,
// 5 page footer; group k adds its header 4 + 2k and its footer 5 + 2k.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QString>

#include "platform/report/report_object.h"

namespace report {

enum class SectionKind { ReportHeader, PageHeader, Details, ReportFooter, PageFooter, GroupHeader, GroupFooter };

class ReportSection {
public:
    ReportSection(int number, SectionKind kind, int groupLevel = 0);

    int number() const { return m_number; }
    QString Name() const { return QStringLiteral("Section%1").arg(m_number); }
    SectionKind kind() const { return m_kind; }
    int groupLevel() const { return m_groupLevel; } // 1-based for group sections, else 0

    double Height() const { return m_height; }
    void setHeight(double twips) { m_height = twips; }
    bool Suppress() const { return m_suppress; }
    void setSuppress(bool on) { m_suppress = on; }

    // Adds an object (names are unique in a definition; the definition checks that).
    ReportObject& add(const QString& name, ObjectKind kind, double left, double top, double width, double height);

    // ReportObjects: Count and Item(index from 1; nullptr outside 1..Count).
    int Count() const { return int(m_objects.size()); }
    ReportObject* Item(int index) const;
    // The object named `name` (exact case), or nullptr.
    ReportObject* object(const QString& name) const;

    // The format handler: raised for every instance of the section while the report is laid
    // out, before the instance is placed. Empty: nothing runs.
    std::function<void()> Format;

private:
    int m_number;
    SectionKind m_kind;
    int m_groupLevel;
    double m_height = 0;
    bool m_suppress = false;
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

} // namespace report
