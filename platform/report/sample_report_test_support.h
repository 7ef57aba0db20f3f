// A small sample report over 60 rows, shared by the runtime's tests: a database in a
// temporary folder, its recordset, and a definition with a group, sums, a record number,
// a suppressed row and a handler text. Included by *_test.cpp files only.
#pragma once
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/report/report_definition.h"
#include "platform/vb/format.h"

namespace report::testing {

// Rows 1..60: group "A" 1-25, "B" 26-45, "C" 46-60; name "Pozycja NN"; value NN * 1,25.
class SampleData {
public:
    SampleData()
    {
        dao::Workspace ws = dao::dbEngine().defaultWorkspace();
        m_db = ws.CreateDatabase(m_dir.filePath(QStringLiteral("raport.mdb")));
        m_db.createTable({QStringLiteral("poz"),
                          {{QStringLiteral("Grupa"), dao::DataType::Text, 10},
                           {QStringLiteral("Nazwa"), dao::DataType::Text, 40},
                           {QStringLiteral("Lp"), dao::DataType::Long},
                           {QStringLiteral("Wartosc"), dao::DataType::Currency}},
                          {}});
        for (int i = 1; i <= 60; ++i) {
            const QString group = i <= 25 ? QStringLiteral("A") : i <= 45 ? QStringLiteral("B") : QStringLiteral("C");
            m_db.Execute(QStringLiteral("INSERT INTO poz (Grupa, Nazwa, Lp, Wartosc) VALUES (?, ?, ?, ?)"),
                         dao::dbFailOnError,
                         {vb::Variant(group), vb::Variant(QStringLiteral("Pozycja %1").arg(i, 2, 10, QLatin1Char('0'))),
                          vb::Variant(std::int32_t(i)), vb::Variant(vb::Currency::fromRaw(i * 12500))});
        }
    }
    ~SampleData()
    {
        m_db.Close();
        dao::dbEngine().reset();
    }
    dao::Recordset open()
    {
        return m_db.OpenRecordset(QStringLiteral("SELECT Grupa, Nazwa, Lp, Wartosc FROM poz ORDER BY Lp"),
                                  dao::RecordsetType::Snapshot);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    dao::Database m_db;
};

// Section1 title; Section2 column captions and the page number; Section3 one row (500
// twips); group on Grupa: Section6 its name, Section7 its sum and a caption the handler
// writes from the sum; Section4 the grand total; Section5 the footer line.
class SampleReport : public ReportDefinition {
public:
    SampleReport()
    {
        LeftMargin = RightMargin = TopMargin = BottomMargin = 720;
        section(1)->setHeight(600);
        section(1)->add(QStringLiteral("tytRaport"), ObjectKind::Text, 0, 0, 6000, 400).SetText(QStringLiteral("Zestawienie próbne"));
        section(2)->setHeight(400);
        section(2)->add(QStringLiteral("kolNazwa"), ObjectKind::Text, 600, 0, 3000, 300).SetText(QStringLiteral("Nazwa"));
        section(2)->add(QStringLiteral("kolWartosc"), ObjectKind::Text, 4000, 0, 2000, 300).SetText(QStringLiteral("Wartość"));
        section(2)->add(QStringLiteral("numStrona"), ObjectKind::Field, 8000, 0, 1000, 300).bindPageNumber();
        ReportSection& details = *section(3);
        details.setHeight(500);
        details.add(QStringLiteral("numLp"), ObjectKind::Field, 0, 0, 500, 300).bindRecordNumber();
        details.add(QStringLiteral("txtNazwa"), ObjectKind::Field, 600, 0, 3000, 300).bindColumn(2);
        details.add(QStringLiteral("numWartosc"), ObjectKind::Field, 4000, 0, 2000, 300).bindColumn(4, QStringLiteral("#,##0.00"));
        details.Format = [this] {
            const QString name = fieldValue(2).toString();
            if (name == QLatin1String("Pozycja 07"))
                section(3)->setSuppress(true);
            if (name == QLatin1String("Pozycja 10"))
                Object(QStringLiteral("txtNazwa")).SetText(QStringLiteral("Zmieniona"));
        };
        addGroup(1);
        section(6)->setHeight(300);
        section(6)->add(QStringLiteral("txtGrupa"), ObjectKind::Field, 0, 0, 3000, 300).bindColumn(1);
        section(7)->setHeight(300);
        section(7)->add(QStringLiteral("sumWartosc"), ObjectKind::Field, 4000, 0, 2000, 300).bindSum(4, QStringLiteral("0.00"));
        section(7)->add(QStringLiteral("opiSuma"), ObjectKind::Text, 0, 0, 3500, 300);
        section(7)->Format = [this] {
            Object(QStringLiteral("opiSuma")).SetText(QStringLiteral("Razem grupa: ") +
                                                     vb::formatText(Object(QStringLiteral("sumWartosc")).Value(), QStringLiteral("0.00")));
        };
        section(4)->setHeight(300);
        section(4)->add(QStringLiteral("sumRazem"), ObjectKind::Field, 4000, 0, 2000, 300).bindSum(4, QStringLiteral("0.00"));
        section(5)->setHeight(300);
        section(5)->add(QStringLiteral("rapPakiet"), ObjectKind::Text, 0, 0, 6000, 300).SetText(QStringLiteral("Stopka raportu"));
    }
};

// The text of a PDF file by pdftotext -layout, pages separated by form feeds.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count pdfinfo reports, or -1.
inline int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace report::testing
