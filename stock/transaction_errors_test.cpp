// The stock changes that fail inside their transaction roll it back before the error is
// shown: while the error window is open another connection to the file (as another copy of
// the program would) writes without waiting, and nothing of the failed change is left.
#include <functional>
#include <gtest/gtest.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"
#include "stock/month_closing.h"
#include "stock/register_delete.h"
#include "stock/register_test_fixture.h"

namespace stock::testing {
namespace {

// The error window: while it shows an error, another connection writes to the same file.
class WriteWhileShown : public zz::ErrorReporter {
public:
    explicit WriteWhileShown(const QString& path)
        : m_other(dao::dbEngine().CreateWorkspace({}, QStringLiteral("inny")).OpenDatabase(path))
    {
    }
    void report(const zz::ErrorReport& error) override
    {
        labels << error.label;
        try {
            m_other.Execute(QStringLiteral("UPDATE dboko SET Nazwa = Nazwa"), dao::dbFailOnError);
            otherWrote = true;
        } catch (const vb::VbError& e) {
            otherError = e.number();
        }
    }
    QStringList labels;
    bool otherWrote = false;
    long otherError = 0;

private:
    dao::Database m_other;
};

TEST_F(RegisterTest, AFailedChangeIsRolledBackBeforeItsErrorIsShown)
{
    const long id = create(QStringLiteral("Magazyn"));
    document(id, QStringLiteral("1/03/25"), QDate(2025, 3, 1));
    struct Case {
        const char* what;
        const char* trigger;
        std::function<bool()> run;
        QString label;
        const char* unchanged; // a count that the failed change must leave as it was
    };
    const Case cases[] = {
        {"creating, the sheet refused", "BEFORE INSERT ON mgrea",
         [&] {
             long newId = 0;
             return UtworzMgRejestr(ws(), db(), rejestr(QStringLiteral("Drugi")), newId);
         },
         QStringLiteral("UtworzArkRem"), "SELECT Count(*) FROM swrmg"},
        {"deleting, the documents refused", "BEFORE DELETE ON mgdok",
         [&] {
             long deleted = 0;
             return UsunMgRejestr(ws(), db(), id, deleted);
         },
         QStringLiteral("Daroduv magazynów:UsunMgRejestr"), "SELECT Count(*) FROM mgpoz"},
        {"closing a month, the documents refused", "BEFORE UPDATE ON mgdok",
         [&] { return ZamknijMiesiac(ws(), db(), Okres{3, 2025}); },
         ZamkniecieMiesiacaCaption + QStringLiteral(":Zamknij"), "SELECT Count(*) FROM mgdok WHERE Wskzam = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long before = count(QString::fromLatin1(c.unchanged));
        db().Execute(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(QString::fromLatin1(c.trigger)));
        WriteWhileShown window(db().Name());
        {
            zz::ScopedErrorReporter scope(&window);
            EXPECT_FALSE(c.run());
        }
        db().Execute(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(window.labels, QStringList{c.label});
        EXPECT_TRUE(window.otherWrote) << "the other connection got " << window.otherError;
        EXPECT_EQ(count(QString::fromLatin1(c.unchanged)), before);
    }
}

} // namespace
} // namespace stock::testing
