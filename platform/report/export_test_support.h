// A small report for the export tests: three contractors whose name holds "<", "&", a quote,
// a tab and Polish letters, a quantity (Single), an amount (Currency), a date and a Null,
// under a page header with the column captions; and the run of an independent reader
// (Debian's system python3 and its modules). Included by *_test.cpp files only.
#pragma once
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/report/report_definition.h"

namespace report::testing {

inline const QString trickyName = QStringLiteral("Zakład <\"Łódź\" & Syn>\tżółć");

class ExportData {
public:
    ExportData()
    {
        dao::Workspace ws = dao::dbEngine().defaultWorkspace();
        m_db = ws.CreateDatabase(m_dir.filePath(QStringLiteral("eksport.mdb")));
        m_db.createTable({QStringLiteral("kon"),
                          {{QStringLiteral("Nazwa"), dao::DataType::Text, 60},
                           {QStringLiteral("Ilosc"), dao::DataType::Single},
                           {QStringLiteral("Kwota"), dao::DataType::Currency},
                           {QStringLiteral("Data"), dao::DataType::Date},
                           {QStringLiteral("Lp"), dao::DataType::Long}},
                          {}});
        const struct {
            QString name;
            vb::Variant quantity;
            vb::Variant amount;
            vb::Variant date;
        } rows[] = {
            {trickyName, vb::Variant(1.1f), vb::Variant(vb::Currency::fromRaw(12345678)), vb::Variant(vb::Date::fromQDate(QDate(2024, 3, 5)))},
            {QStringLiteral("Prosty, z przecinkiem"), vb::Variant(2.5f), vb::Variant(vb::Currency::fromRaw(-5000)), vb::Variant(vb::NullT{})},
            {QStringLiteral("Dwie\nlinie"), vb::Variant(vb::NullT{}), vb::Variant(vb::Currency::fromRaw(0)), vb::Variant(vb::Date::fromQDate(QDate(1999, 12, 31)))},
        };
        int lp = 0;
        for (const auto& r : rows)
            m_db.Execute(QStringLiteral("INSERT INTO kon (Nazwa, Ilosc, Kwota, Data, Lp) VALUES (?, ?, ?, ?, ?)"), dao::dbFailOnError,
                         {vb::Variant(r.name), r.quantity, r.amount, r.date, vb::Variant(std::int32_t(++lp))});
    }
    ~ExportData()
    {
        m_db.Close();
        dao::dbEngine().reset();
    }
    dao::Recordset open()
    {
        return m_db.OpenRecordset(QStringLiteral("SELECT Nazwa, Ilosc, Kwota, Data FROM kon ORDER BY Lp"), dao::RecordsetType::Snapshot);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    dao::Database m_db;
};

// Section1 a title; Section2 the captions; Section3 the four fields; Section5 a footer.
class ExportReport : public ReportDefinition {
public:
    ExportReport()
    {
        LeftMargin = RightMargin = TopMargin = BottomMargin = 720;
        section(1)->setHeight(400);
        section(1)->add(QStringLiteral("tytRaport"), ObjectKind::Text, 0, 0, 6000, 300).SetText(QStringLiteral("Kontrahenci"));
        section(2)->setHeight(300);
        section(2)->add(QStringLiteral("kolNazwa"), ObjectKind::Text, 0, 0, 4000, 300).SetText(QStringLiteral("Nazwa"));
        section(2)->add(QStringLiteral("kolIlosc"), ObjectKind::Text, 4100, 0, 1000, 300).SetText(QStringLiteral("Ilość"));
        section(2)->add(QStringLiteral("kolKwota"), ObjectKind::Text, 5200, 0, 1500, 300).SetText(QStringLiteral("Kwota"));
        section(2)->add(QStringLiteral("kolData"), ObjectKind::Text, 6800, 0, 1200, 300).SetText(QStringLiteral("Data"));
        ReportSection& details = *section(3);
        details.setHeight(300);
        details.add(QStringLiteral("txtNazwa"), ObjectKind::Field, 0, 0, 4000, 300).bindColumn(1);
        details.add(QStringLiteral("numIlosc"), ObjectKind::Field, 4100, 0, 1000, 300).bindColumn(2, QStringLiteral("General Number"));
        details.add(QStringLiteral("numKwota"), ObjectKind::Field, 5200, 0, 1500, 300).bindColumn(3, QStringLiteral("#,###,##0.00"));
        details.add(QStringLiteral("datData"), ObjectKind::Field, 6800, 0, 1200, 300).bindColumn(4, QStringLiteral("yyyy-mm-dd"));
        section(5)->setHeight(300);
        section(5)->add(QStringLiteral("rapPakiet"), ObjectKind::Text, 0, 0, 6000, 300).SetText(QStringLiteral("Stopka"));
    }
};

// Runs Debian's system python3 with `script` and `args`; its standard output as UTF-8. The
// test fails when python3 cannot run or exits with an error.
inline QString runPython(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether Debian's python3 has `module`.
inline bool pythonHas(const QString& module)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ") + module});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace report::testing
