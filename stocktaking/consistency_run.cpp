// The consistency test's two runs and the contract their steps share.
#include "stocktaking/consistency_run.h"

#include <variant>

#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"
#include "stock/register_record.h"
#include "stocktaking/consistency_lines.h"
#include "stocktaking/consistency_lots.h"
#include "stocktaking/consistency_opening_balance.h"
#include "stocktaking/consistency_recompute.h"
#include "stocktaking/sheet_lines.h"

namespace stock {

namespace {

long count(dao::Database& db, const QString& sql, qint32 registerId)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, {registerId});
    const long n = rs.Eof() ? 0 : long(vb::Nz(rs.Fields(0).Value(), 0).toDouble());
    rs.Close();
    return n;
}

void callStep(ConsistencyContext& ctx, const ConsistencySteps::Step& step, const QString& name)
{
    if (!step)
        return;
    try {
        step(ctx);
    } catch (...) {
        zz::ErrorShow(name);
    }
}

void callTest(ConsistencyContext& ctx, const ConsistencySteps::Test& step, const QString& name, const QString& tryb)
{
    if (!step)
        return;
    try {
        step(ctx, tryb);
    } catch (...) {
        zz::ErrorShow(name + QLatin1Char(':') + tryb + QLatin1Char(':'));
    }
}

// A run reads the whole register, most of it through indexes whose pages it visits again and
// again; with the connection's small default page cache each visit would read its page from
// the file anew. For the run the cache may grow to 128 MB; it is set back when the run ends.
// The file is read as every other read reads it, never through a memory map: an I/O error
// on a mapped page (a failing disk, a network share that drops) would end the program with
// a signal instead of the error message a read gives.
class RunReadCache {
public:
    explicit RunReadCache(dao::Database& db) : m_db(db)
    {
        m_cacheSize = pragma(QStringLiteral("PRAGMA cache_size"));
        db.Execute(QStringLiteral("PRAGMA cache_size = -131072"));
    }
    ~RunReadCache()
    {
        try {
            m_db.Execute(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheSize));
        } catch (...) {
        }
    }
    RunReadCache(const RunReadCache&) = delete;
    RunReadCache& operator=(const RunReadCache&) = delete;

private:
    // Runs a pragma that answers a number (the setting as it stands after it).
    qint64 pragma(const QString& sql)
    {
        dao::Recordset rs = m_db.OpenRecordset(sql, dao::RecordsetType::Snapshot, dao::dbReadOnly);
        const qint64 value = rs.Eof() ? 0 : qint64(vb::Nz(rs.Fields(0).Value(), 0).toDouble());
        rs.Close();
        return value;
    }

    dao::Database& m_db;
    qint64 m_cacheSize = 0;
};

const QString Test = QStringLiteral("test");
const QString Repair = QStringLiteral("napraw");

// The count, the empty register and the rights, shared by both runs. Answers the count, or
// the outcome that ends the run before anything is written. With nothing to walk the grid
// says so, emptied first when `clearWhenEmpty` (the check run: an old list would otherwise
// stand beside the note).
std::variant<long, RunOutcome> start(ConsistencyContext& ctx, long& p, long& q, bool clearWhenEmpty)
{
    const long a = ObliczLiczRek(ctx.db, ctx.registerId, p, q);
    if (a < 0)
        return RunOutcome::Failed; // the error window was shown: no "nothing found" after it
    if (a == 0) {
        if (clearWhenEmpty)
            ctx.findings.clear();
        ctx.findings.markNothingFound();
        return RunOutcome::NothingToCheck;
    }
    // Both runs write: a user who may only read this register is refused before anything is.
    if (zz::RightsReadOnly(QStringLiteral("swrmg"), ctx.registerId)) {
        ui::MsgBox(BrakUprawnienKomunikat, ui::vbInformation);
        return RunOutcome::Refused;
    }
    return a;
}

} // namespace

void ConsistencyContext::advance()
{
    ++Licznik;
    if (progress.maximum() < Licznik)
        progress.setMaximum(Licznik);
    progress.setValue(Licznik);
}

void ConsistencyContext::DodajWiersz(qint32 indpro, const QString& nazwa, const QString& kartoteka, double ilosc,
                                     vb::Currency cena, const QString& jm, const QString& zrodlo)
{
    findings.DodajWiersz({QString::number(NumerBledu), indpro, nazwa, kartoteka, ilosc, cena, jm, zrodlo});
}

ConsistencySteps ConsistencySteps::standard()
{
    ConsistencySteps steps;
    steps.aktualMGREM = [](ConsistencyContext& ctx) { AktualMGREM(ctx.db, ctx.registerId); };
    steps.aktualDokRoz = AktualDokRoz;
    steps.wpiszCenyZakupu = WpiszCenyZakupu;
    steps.przeliczDokumenty = PrzeliczDokumenty;
    steps.bilansWartosci = BilansWartosci;
    steps.wykonajMGREM = WykonajMGREM;
    steps.wykonajMGKAR = WykonajMGKAR;
    steps.wykonajMGPOZ = WykonajMGPOZ;
    return steps;
}

long ObliczLiczRek(dao::Database& db, qint32 registerId, long& p, long& q)
{
    try {
        // Counted in the index of the lines by lot, which holds their direction.
        p = count(db, QStringLiteral("SELECT Count(*) FROM mgpoz WHERE Indrmg = ? AND Rodzaj > 0"), registerId);
        q = p;
        q += count(db, QStringLiteral("SELECT Count(*) FROM mgdok WHERE Indrmg = ?"), registerId);
        long result = count(
            db, QStringLiteral("SELECT Count(*) FROM mgrem WHERE Indrmg = ? AND Inddok = 'BO' AND Numer = '0'"),
            registerId);
        q += 2 * result;
        const long lots = count(db, QStringLiteral("SELECT Count(*) FROM mgkar WHERE Indrmg = ?"), registerId);
        result += lots;
        q += lots;
        result += count(db,
                        QStringLiteral("SELECT Count(*) FROM (SELECT ZInddok FROM mgpoz WHERE Indrmg = ? "
                                       "GROUP BY ZInddok, ZNumer, ZPozycja, ZData, Indpro, Cenazak)"),
                        registerId);
        return result;
    } catch (...) {
        zz::ErrorShow(QStringLiteral("ObliczLiczRek"));
        return -1;
    }
}

RunOutcome WykonajTest(ConsistencyContext& ctx, const ConsistencySteps& steps)
{
    long p = 0, q = 0;
    const auto started = start(ctx, p, q, true);
    if (const RunOutcome* ended = std::get_if<RunOutcome>(&started))
        return *ended;
    const long a = std::get<long>(started);
    const RunReadCache cache(ctx.db);

    ctx.findings.clear();
    ctx.NumerBledu = 1;
    ctx.Licznik = 0;
    ctx.progress.setValue(0);
    ctx.progress.setMaximum(a + 2);

    ctx.progress.setAction(QStringLiteral("Aktualizacja nazw w remanencie..."));
    callStep(ctx, steps.aktualMGREM, QStringLiteral("AktualMGREM"));
    ctx.progress.setAction(QStringLiteral("Aktualizacja dat dokumentów rozchodowych..."));
    ctx.progress.setMaximum(ctx.progress.maximum() + p + q);
    callStep(ctx, steps.aktualDokRoz, QStringLiteral("AktualDokRoz"));
    ctx.progress.setAction(QStringLiteral("Aktualizacja cen zakupu dokumentów..."));
    callStep(ctx, steps.wpiszCenyZakupu, QStringLiteral("WpiszCenyZakupu"));
    ctx.progress.setAction(QStringLiteral("Aktualizacja wartości dokumentów..."));
    callStep(ctx, steps.przeliczDokumenty, QStringLiteral("PrzeliczDokumenty"));
    ctx.progress.setAction(QStringLiteral("Aktualizacja wartości dokumentów..."), false);
    callStep(ctx, steps.bilansWartosci, QStringLiteral("BilansWartosci"));

    ctx.progress.setAction(QStringLiteral("Badanie poprawności remanentu początkowego..."));
    callTest(ctx, steps.wykonajMGREM, QStringLiteral("WykonajMGREM"), Test);
    ctx.progress.setAction(QStringLiteral("Badanie poprawności kartoteki magazynowej..."));
    callTest(ctx, steps.wykonajMGKAR, QStringLiteral("WykonajMGKAR"), Test);
    ctx.progress.setAction(QStringLiteral("Badanie poprawności dokumentów magazynowych..."));
    callTest(ctx, steps.wykonajMGPOZ, QStringLiteral("WykonajMGPOZ"), Test);
    ctx.progress.setValue(0);

    if (ctx.NumerBledu == 1) {
        ctx.findings.markNothingFound();
        ctx.progress.setAction(QString());
        return RunOutcome::NoFindings;
    }
    // Every finding listed counts once, the two-row turnover comparison too; a lot met again
    // raises the finding number without listing anything and is not counted.
    ctx.progress.setAction(QStringLiteral("Liczba błędów: ") + QString::number(ctx.findings.findingCount()));
    return RunOutcome::Findings;
}

RunOutcome Napraw(ConsistencyContext& ctx, const ConsistencySteps& steps)
{
    long p = 0, q = 0;
    const auto started = start(ctx, p, q, false);
    if (const RunOutcome* ended = std::get_if<RunOutcome>(&started))
        return *ended;
    const long a = std::get<long>(started);
    const RunReadCache cache(ctx.db);

    ctx.NumerBledu = 1;
    ctx.Licznik = 0;
    ctx.progress.setValue(0);
    ctx.progress.setMaximum(2 * a + q + 4);

    ctx.progress.setAction(QStringLiteral("Naprawianie niezgodności remanentu..."));
    callTest(ctx, steps.wykonajMGREM, QStringLiteral("WykonajMGREM"), Repair);
    ctx.progress.setAction(QStringLiteral("Naprawianie niezgodności dokumentów..."));
    callTest(ctx, steps.wykonajMGPOZ, QStringLiteral("WykonajMGPOZ"), Repair);
    ctx.progress.setAction(QStringLiteral("Naprawianie niezgodności kartoteki..."));
    callTest(ctx, steps.wykonajMGKAR, QStringLiteral("WykonajMGKAR"), Repair);
    ctx.progress.setAction(QStringLiteral("Sprawdzanie po naprawie..."));
    ctx.progress.setAction(QStringLiteral("Aktualizacja cen zakupu dokumentów..."));
    callStep(ctx, steps.wpiszCenyZakupu, QStringLiteral("WpiszCenyZakupu"));
    ctx.progress.setAction(QStringLiteral("Aktualizacja wartości dokumentów..."));
    callStep(ctx, steps.przeliczDokumenty, QStringLiteral("PrzeliczDokumenty"));

    ctx.progress.setAction(QStringLiteral("Sprawdzanie po naprawie..."));
    ctx.findings.clear();
    ctx.NumerBledu = 1;
    callTest(ctx, steps.wykonajMGREM, QStringLiteral("WykonajMGREM"), Test);
    callTest(ctx, steps.wykonajMGKAR, QStringLiteral("WykonajMGKAR"), Test);
    callTest(ctx, steps.wykonajMGPOZ, QStringLiteral("WykonajMGPOZ"), Test);
    ctx.progress.setValue(0);

    const int rows = ctx.findings.rowCount();
    ctx.progress.setAction(QStringLiteral("Liczba błędów: ") + QString::number(rows / 3));
    return rows == 0 ? RunOutcome::NoFindings : RunOutcome::Findings;
}

} // namespace stock
