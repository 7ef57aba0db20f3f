// The firm benchmark's session: the working copy, the program's connection and context, the
// answering prompt service and the raw connection of the floors.
#include "bench/firm_session.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "bench/bench_database.h"
#include "bench/firm_database.h"
#include "controls/zan_combo.h"
#include "documents/answering_prompts_test_support.h"
#include "stock/register_record.h"
#include "stock/working_context.h"

namespace bench::firm {

namespace {

// Answers every box as a user who goes ahead: Yes to a question, OK to a message.
int goAhead(const QString& prompt, int style)
{
    // Setting FIRM_BENCH_BOXES, to any value, prints the text of each box to stderr before it is
    // answered, so a run shows which boxes the program raised.
    if (qEnvironmentVariableIsSet("FIRM_BENCH_BOXES"))
        std::fprintf(stderr, "box: %s\n", qPrintable(prompt));
    // The low three bits of style are compared against the button-set constants; a Yes/No or
    // Yes/No/Cancel set is answered vbYes, and every other set is answered vbOK.
    const int buttons = style & 7;
    return buttons == ui::vbYesNo || buttons == ui::vbYesNoCancel ? ui::vbYes : ui::vbOK;
}

// One process-wide instance, reached through session(), holds the state shared by the free
// functions below. The reporter, the prompt service and the two combos are registered with the
// program by address, so they must outlive every call into it.
struct Session {
    QString path;
    zz::RecordingErrorReporter errors;
    documents::testing::AnsweringPrompts prompts{goAhead};
    zan::ZanCombo registers;
    zan::ZanCombo months;
    sqlite3* raw = nullptr;
};

Session& session()
{
    // A function-local static is built on first use, so openSession must run before workingPath,
    // raw, noErrors or boxesShown mean anything.
    static Session s;
    return s;
}

void connectProgram()
{
    Session& s = session();
    // A working copy that does not open ends the process with exit code 1, so no case runs against
    // a half-set session.
    if (!zz::BaseConnect(s.path, QString(), false, false)) {
        std::fprintf(stderr, "the working copy does not open\n");
        std::exit(1);
    }
    zz::setCurrentUser(zz::BuiltInAdmin, QStringLiteral("Administrator"), true, zz::RightsEdit);
    // The three saves come before zz::UstawKontekstBazy. The check below then requires RejestrId,
    // AktMiesiac and AktRok to equal MainRegister, Month and Year, so a context taken from
    // anywhere else stops the run.
    zz::RegParProgSave(QStringLiteral("Rejestr"), QString::number(MainRegister));
    zz::RegParProgSave(QStringLiteral("Miesiac"), QString::number(Month));
    zz::RegParProgSave(QStringLiteral("Rok"), QString::number(Year));
    zz::UstawKontekstBazy();
    if (zz::RejestrId() != MainRegister || zz::AktMiesiac() != Month || zz::AktRok() != Year) {
        std::fprintf(stderr, "the working context is register %d, month %d.%d\n", int(zz::RejestrId()),
                     int(zz::AktMiesiac()), int(zz::AktRok()));
        std::exit(1);
    }
}

} // namespace

void openSession()
{
    Session& s = session();
    // The reporter and the prompt service are installed before connecting, so errors and boxes
    // raised while the copy opens are recorded and answered too.
    zz::setErrorReporter(&s.errors);
    ui::setPrompt(&s.prompts);
    const QString root = bench::folder().path();
    QDir(root).mkpath(QStringLiteral("robocze"));
    QDir(root).mkpath(QStringLiteral("kopie"));
    // The working and backup folders both sit under the bench folder, which keeps whatever the
    // program writes there inside the run's own tree.
    zz::settings().FolderRoboczy = QDir(root).filePath(QStringLiteral("robocze"));
    zz::settings().FolderArchiwum = QDir(root).filePath(QStringLiteral("kopie"));
    s.path = bench::freshCopy(cachedDatabase(), "firma.mdb");
    zz::BaseList().append(zz::BaseListEntry{QStringLiteral("firma"), s.path, QString(), false, zz::BuiltInAdmin, false});
    // Both pickers are given their SQL and handed to zz::setContextPickers before connectProgram,
    // because setting the context follows right after.
    s.registers.setSQL(stock::RejestryListaSql);
    s.months.setSQL(zz::MonthPickerSql);
    s.months.setCanBeNull(true);
    zz::setContextPickers(&s.registers, &s.months);
    connectProgram();
    // The raw connection opens after the program's connection, on the same file. The 5000 ms busy
    // timeout makes a raw statement wait up to five seconds for a lock the program holds, instead
    // of failing at once with SQLITE_BUSY.
    s.raw = bench::openRaw(s.path);
    sqlite3_busy_timeout(s.raw, 5000);
}

void closeProgramConnection()
{
    zz::BaseDisconnect();
}

void reopenProgramConnection()
{
    // Reconnecting also sets the user and the working context again and checks them. The raw
    // connection stays open through the close and the reopen.
    connectProgram();
}

QString workingPath()
{
    return session().path;
}

sqlite3* raw()
{
    return session().raw;
}

bool noErrors()
{
    zz::RecordingErrorReporter& errors = session().errors;
    // Each report is printed before the list is cleared, so every call covers only the reports
    // made since the previous call.
    for (const zz::ErrorReport& e : errors.reports())
        std::fprintf(stderr, "error %s: %ld %s\n", qPrintable(e.label), e.number, qPrintable(e.description));
    const bool none = errors.reports().empty();
    errors.clear();
    return none;
}

int boxesShown()
{
    // Reading the count also clears it; two calls with no box shown between them return the count
    // and then 0.
    const int shown = int(session().prompts.shown.size());
    session().prompts.shown.clear();
    return shown;
}

RawStatement::RawStatement(sqlite3* db, const QByteArray& sql)
{
    // A statement that fails to prepare prints its SQL with SQLite's message and ends the run.
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.constData(), sqlite3_errmsg(db));
        std::exit(1);
    }
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(m_stmt);
}

RawStatement& RawStatement::bind(std::initializer_list<vb::Variant> values)
{
    // The reset lets a statement that was already stepped be bound again. SQLite's reset does not
    // clear bindings, so parameters past the end of the list keep their earlier values.
    sqlite3_reset(m_stmt);
    int i = 0;
    for (const vb::Variant& v : values) {
        // Parameters are numbered from 1, in the order the values are given.
        ++i;
        if (v.isNull())
            sqlite3_bind_null(m_stmt, i);
        else if (v.isString()) {
            // The UTF-8 bytes live only inside this block, so SQLITE_TRANSIENT makes SQLite take
            // its own copy.
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(m_stmt, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else if (v.holds<double>() || v.holds<float>() || v.holds<vb::Currency>())
            sqlite3_bind_double(m_stmt, i, v.toDouble());
        else
            sqlite3_bind_int64(m_stmt, i, std::int64_t(v.toDouble()));
    }
    return *this;
}

long RawStatement::stepAll()
{
    long rows = 0;
    double sink = 0;
    int rc = 0;
    // Every column of every row is read into sink: text by its byte length, everything else as a
    // double. This makes the rows really fetched; for example, three rows return 3.
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < sqlite3_column_count(m_stmt); ++c)
            sink += sqlite3_column_type(m_stmt, c) == SQLITE_TEXT ? double(sqlite3_column_bytes(m_stmt, c))
                                                                  : sqlite3_column_double(m_stmt, c);
    }
    // Anything other than SQLITE_DONE after the last row is an error and ends the run.
    if (rc != SQLITE_DONE) {
        std::fprintf(stderr, "step: %s\n", sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
        std::exit(1);
    }
    benchmark::DoNotOptimize(sink);
    // The reset at the end lets the same statement be bound and stepped again in the next
    // iteration.
    sqlite3_reset(m_stmt);
    return rows;
}

bool RawStatement::first()
{
    // This steps once and does not reset; after true, integer, real and text read that row, and
    // the next bind resets the statement.
    return sqlite3_step(m_stmt) == SQLITE_ROW;
}

std::int64_t RawStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double RawStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QByteArray RawStatement::text(int column) const
{
    // The text is fetched before its byte count, as SQLite requires for a correct UTF-8 length. A
    // NULL column gives an empty array.
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                      sqlite3_column_bytes(m_stmt, column));
}

void rawExec(const char* sql)
{
    char* message = nullptr;
    // The SQL runs on the session's raw connection; a failure prints the SQL with SQLite's
    // message, or with nothing when there is none, and ends the run.
    if (sqlite3_exec(raw(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, message ? message : "");
        std::exit(1);
    }
}

} // namespace bench::firm
