// A failed save of a record editor lets go of the database before the error window opens:
// another copy of the program (a child process running this binary) writes to the same
// file while the error is on screen, and the error still carries the failure's own text.
#include <iostream>
#include <optional>
#include <gtest/gtest.h>

#include "app/cardfile/kar_test_support.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/recordset.h"
#include "testing/child_test_process.h"

namespace zz::testing {
namespace {

const QString ChildEnv = QStringLiteral("ZZ_KAR_SAVE_CHILD");

// The child's side: adds one row to "tkon" of the file named by ZZ_KAR_SAVE_CHILD and reports
// "CHILD WROTE", or "CHILD ERROR <number>" (3261 when the file stayed locked).
TEST(KarSaveChild, WriteOneRow)
{
    const QString path = qEnvironmentVariable("ZZ_KAR_SAVE_CHILD");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    try {
        dao::Database db = dao::dbEngine().defaultWorkspace().OpenDatabase(path);
        db.Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa) VALUES ('INNY', 'Drugi program')"),
                   dao::dbFailOnError);
        db.Close();
        std::cout << "CHILD WROTE" << std::endl;
    } catch (const vb::VbError& e) {
        std::cout << "CHILD ERROR " << e.number() << std::endl;
    }
}

// An editor whose save writes the record and then fails on a duplicate key.
class FailingEditor : public TestEditor {
protected:
    bool writeRecord(const QString& mode, qint32& key) override
    {
        TestEditor::writeRecord(mode, key);
        BaseDb().Execute(QStringLiteral("INSERT INTO tkon (indkon, symbol) VALUES (?, 'DUBEL')"), dao::dbFailOnError,
                         {vb::Variant(key)});
        return true;
    }
};

// The error window: while it is "open" another copy of the program writes to the file.
class OtherCopyWritesWhileShown : public ErrorReporter {
public:
    explicit OtherCopyWritesWhileShown(QString path) : m_path(std::move(path)) {}
    void report(const ErrorReport& error) override
    {
        reports.push_back(error);
        ChildTestProcess child(QStringLiteral("KarSaveChild.WriteOneRow"), ChildEnv, m_path);
        childReport = child.report();
    }
    std::vector<ErrorReport> reports;
    QString childReport;

private:
    QString m_path;
};

class KarEditorSaveTest : public KarTest {};

TEST_F(KarEditorSaveTest, AnotherCopyWritesWhileTheErrorOfAFailedSaveIsShown)
{
    OtherCopyWritesWhileShown window(dir.filePath(QStringLiteral("firma.mdb")));
    ScopedErrorReporter scope(&window);
    FailingEditor editor;
    editor.setTag(QStringLiteral("Nowy"));
    editor.nazwa->setText(QStringLiteral("Żółw"));

    EXPECT_FALSE(editor.KarZapisz(editor.Tag()));

    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(window.reports[0].label, QStringLiteral("Test:KarZapisz"));
    EXPECT_EQ(window.reports[0].number, dao::err::DuplicateKey);
    EXPECT_EQ(window.childReport.toStdString(), "WROTE");
    // The failed save left nothing; the other copy's row is there.
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT symbol FROM tkon"), dao::RecordsetType::Snapshot);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(0).Value().toString(), QStringLiteral("INNY"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();
    EXPECT_EQ(editor.Tag(), QStringLiteral("Nowy"));
}

} // namespace
} // namespace zz::testing
