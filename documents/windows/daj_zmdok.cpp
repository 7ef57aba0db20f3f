// The order picker: its lists, the status box, the captions by VAT basis and the reading of
// an order by its own register and number.
#include "documents/windows/daj_zmdok.h"

#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/database_parameters.h"
#include "app/database/register_access.h"
#include "app/shell/band_bar.h"
#include "app/shell/guarded_step.h"
#include "controls/zan_combo.h"
#include "platform/dao/sql_quote.h"

namespace zz {
namespace {

// These indices point into the captions list below and into the columns of listSelect, and must
// move with them: 0 Status, 6 Nr faktury, 7 Dotyczy, 12 the value.
constexpr int ColStatus = 0;
constexpr int ColNrFaktury = 6;
constexpr int ColDotyczy = 7;
constexpr int ColWartosc = 12;
// The line indices point into lineCaptions: 7 is the price and 8 is the line value.
constexpr int LineColCena = 7;
constexpr int LineColWartosc = 8;

// The configuration is built before DajDokument exists, so only static data and
// dajZMDOK::filterFields can be used here.
DajDokument::Config zmConfig()
{
    DajDokument::Config c;
    c.name = QStringLiteral("dajZMDOK");
    c.caption = QStringLiteral("Wczytaj zamówienie");
    c.regSection = QStringLiteral("Dokumenty");
    c.entityCode = QStringLiteral("ZMDOK");
    c.table = QStringLiteral("zmdok");
    c.registerLabel = QStringLiteral("&Rejestr");
    c.registerSql = QStringLiteral("SELECT indrzm, nazwa FROM swrzm ORDER BY nazwa");
    c.registerTable = QStringLiteral("swrzm");
    c.registerKey = QStringLiteral("Indrzm");
    c.slownik = QStringLiteral("SWRZM");
    c.nameColumn = QStringLiteral("swkon.nazwa");
    c.numberColumn = QStringLiteral("zmdok.numer");
    c.kindColumn = QStringLiteral("zmdok.inddok");
    c.registerColumn = QStringLiteral("zmdok.indrzm");
    c.keyField = QStringLiteral("Numer");
    // A row is identified by register and number together, the same pair that linesSql and
    // openDocument read by.
    c.identity = {QStringLiteral("Indrzm"), QStringLiteral("Numer")};
    // There are twenty captions, one per listSelect column and in the same order.
    c.captions = {QStringLiteral("Status"),           QStringLiteral("Rejestr"),
                  QStringLiteral("Dokument"),         QStringLiteral("Numer"),
                  QStringLiteral("Data wyst."),       QStringLiteral("Nr rej.sprzedaży"),
                  QStringLiteral("Nr faktury"),       QStringLiteral("Dotyczy"),
                  QStringLiteral("Nr kontrahenta"),   QStringLiteral("Symbol kontrahenta"),
                  QStringLiteral("Nazwa kontrahenta"), QStringLiteral("Adres kontrahenta"),
                  QStringLiteral("Wartość brutto"),   QStringLiteral("Termin dostawy"),
                  QStringLiteral("Sposób dostawy"),   QStringLiteral("Uwagi"),
                  QStringLiteral("Miesiąc"),          QStringLiteral("Rok"),
                  QStringLiteral("Wprowadził"),       QStringLiteral("Zamknięty")};
    const QString money = QStringLiteral("#,##0.00");
    // There is one format per caption; only index 12, the value, gets the money format.
    c.formats = {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, money, {}, {}, {}, {}, {}, {}, {}};
    c.lineCaptions = {QStringLiteral("Pozycja"),     QStringLiteral("Nr produktu"),    QStringLiteral("Symbol produktu"),
                      QStringLiteral("Numer katalogowy"), QStringLiteral("Nazwa produktu"), QStringLiteral("Ilość"),
                      QStringLiteral("J.m."),        QStringLiteral("Cena brutto"),    QStringLiteral("Wartość brutto"),
                      QStringLiteral("Uwagi")};
    // Only the line value at index 8 gets the money format; the price at index 7 has none.
    c.lineFormats = {{}, {}, {}, {}, {}, {}, {}, {}, money, {}};
    c.defaultOrder = QStringLiteral("1");
    c.resetOrder = QStringLiteral("3");
    // Index 3 is the Numer column, matching the fourth caption.
    c.numberColumnIndex = 3;
    // Val sorts numbers numerically within a month, so '10/2025' (10) comes before '9/2025' (9)
    // when descending, where a text sort would reverse them.
    c.numberOrder = QStringLiteral("zmdok.rok DESC, zmdok.miesiac DESC, Val(zmdok.numer) DESC ");
    // The order test expects this to show "... (wszystkie)" in the register box and to list orders
    // from every register.
    c.allRegisters = true;
    c.filterFields = dajZMDOK::filterFields();
    return c;
}

// The grid's captions: `captions` with those of `changed` replaced.
void setCaptions(KarGrid* grid, QStringList captions, const QList<std::pair<int, QString>>& changed)
{
    for (const auto& [column, caption] : changed)
        captions[column] = caption;
    grid->gridModel()->setCaptions(captions);
    // The signal covers every column so that the views repaint their header text.
    Q_EMIT grid->gridModel()->headerDataChanged(Qt::Horizontal, 0, int(captions.size()) - 1);
}

} // namespace

QList<KarField> dajZMDOK::filterFields()
{
    return {{QStringLiteral("zmdok.Indrzm"), KarFieldType::Number},  {QStringLiteral("zmdok.Inddok"), KarFieldType::Text},
            {QStringLiteral("zmdok.Numer"), KarFieldType::Text},     {QStringLiteral("zmdok.Datawyst"), KarFieldType::Date},
            {QStringLiteral("zmdok.Indkon"), KarFieldType::Number},  {QStringLiteral("zmdok.Nazkon"), KarFieldType::Text},
            {QStringLiteral("zmdok.Wartosc"), KarFieldType::Number}, {QStringLiteral("zmdok.Terdost"), KarFieldType::Date},
            {QStringLiteral("zmdok.Uwagi"), KarFieldType::Text},     {QStringLiteral("swstz.Nazwa"), KarFieldType::Text},
            {QStringLiteral("zmdok.Indrsp"), KarFieldType::Number},  {QStringLiteral("zmdok.numrsp"), KarFieldType::Text},
            {QStringLiteral("zmdok.Dotyczy"), KarFieldType::Text},   {QStringLiteral("swkon.Symbol"), KarFieldType::Text},
            {QStringLiteral("zmdok.Adrkon"), KarFieldType::Text},    {QStringLiteral("swspd.Nazwa"), KarFieldType::Text},
            {QStringLiteral("zmdok.Miesiac"), KarFieldType::Number}, {QStringLiteral("zmdok.Rok"), KarFieldType::Number},
            {QStringLiteral("zmdok.Indoso"), KarFieldType::Text},    {QStringLiteral("zmdok.Wskzam"), KarFieldType::Boolean}};
}

// The status box is created before load(), so it exists by the first list read; extraConditions
// checks for null in case it is called before then.
dajZMDOK::dajZMDOK(QWidget* parent) : DajDokument(zmConfig(), parent)
{
    cmbStatus = new zan::ZanCombo(this);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    cmbStatus->setToolTip(QStringLiteral("&Status"));
    cmbStatus->setCanBeNull(true);
    bandBar()->addBand(cmbStatus, 600, 300, 1500);
    // Each status choice re-reads the list with the new extraConditions.
    connect(cmbStatus, &zan::ZanListBase::Click, this, [this] { KarRefresh(false); });
    // Without a connection the box has no source; BaseChange binds it later.
    if (BaseConnected())
        cmbStatus->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
    load();
}

// When no register is chosen or the lookup fails, basis and kind stay empty, which gives gross
// captions and a status list matching every kind.
void dajZMDOK::UstawKolumnyVAT()
{
    QString basis;
    QString kind;
    if (filled(cmbRejestr->Value())) {
        try {
            dao::Recordset rs = BaseDb().OpenRecordset(
                QStringLiteral("SELECT PodstawaVAT, Rodzaj FROM swrzm WHERE indrzm = ?"), dao::RecordsetType::Snapshot,
                0, {vb::Variant(qint32(registerKey()))});
            if (!rs.Eof()) {
                const vb::Variant b = rs.value(QStringLiteral("PodstawaVAT"));
                const vb::Variant k = rs.value(QStringLiteral("Rodzaj"));
                basis = b.isNull() ? QString() : b.toString();
                kind = k.isNull() ? QString() : k.toString();
            }
        } catch (...) {
            basis.clear();
            kind.clear();
        }
    }
    runIgnoringErrors([&] {
        // Click is blocked while the list is refreshed, so the refresh fires no re-read of the
        // list; the previous blocking state is then restored.
        const bool block = cmbStatus->BlockClick();
        cmbStatus->setBlockClick(true);
        // '*' is the LIKE wildcard used here; kind 'O' becomes '*O*', which matches 'O' and 'OZ',
        // and an empty kind becomes '**', which matches all.
        cmbStatus->setSQL(QStringLiteral("SELECT indstz, nazwa FROM swstz WHERE rodzaj LIKE ")
                          + dao::sqlQuote(QStringLiteral("*") + kind + QStringLiteral("*"))
                          + QStringLiteral(" ORDER BY nazwa"));
        cmbStatus->Refresh();
        cmbStatus->setBlockClick(block);
    });
    // Only the exact text "NETTO" gives net captions; any other value, including empty, gives
    // gross.
    const bool netto = basis == QLatin1String("NETTO");
    const QString value = netto ? QStringLiteral("Wartość netto") : QStringLiteral("Wartość brutto");
    setCaptions(grid(), config().captions, {{ColWartosc, value}});
    setCaptions(gridPoz, config().lineCaptions,
                {{LineColCena, netto ? QStringLiteral("Cena netto") : QStringLiteral("Cena brutto")},
                 {LineColWartosc, value}});
    // The Nr faktury column is shown only when the database has the FA program.
    runIgnoringErrors([this] { grid()->setColumnHidden(ColNrFaktury, !BasePrgExists(BaseDb(), QStringLiteral("FA"))); });
}

void dajZMDOK::BaseChange()
{
    // The status box is rebound to the new database before the base class re-reads.
    runIgnoringErrors([this] {
        if (BaseConnected())
            cmbStatus->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
    });
    DajDokument::BaseChange();
}

void dajZMDOK::UkryjStatus()
{
    grid()->setColumnHidden(ColStatus, true);
}

void dajZMDOK::UkryjNrFaktury()
{
    grid()->setColumnHidden(ColNrFaktury, true);
}

void dajZMDOK::UkryjDotyczy()
{
    grid()->setColumnHidden(ColDotyczy, true);
}

void dajZMDOK::UstawRodzaj(const QString& rodzaj)
{
    Q_UNUSED(rodzaj);
    // The register box is refreshed with clicks blocked, then the VAT columns, the kinds and the
    // list are rebuilt in that order, each later step depending on the register state.
    runIgnoringErrors([this] {
        const bool block = cmbRejestr->BlockClick();
        cmbRejestr->setBlockClick(true);
        cmbRejestr->Refresh();
        cmbRejestr->setBlockClick(block);
    });
    runIgnoringErrors([this] { UstawKolumnyVAT(); });
    OdswiezRodzaje();
    KarRefresh(false);
}

QString dajZMDOK::listSelect() const
{
    // The WHERE joins drop any order whose contractor, delivery method or status has no row; Z3 in
    // the tests is dropped this way.
    return QStringLiteral(
        "SELECT swstz.Nazwa, zmdok.Indrzm, zmdok.Inddok, zmdok.Numer, zmdok.Datawyst, zmdok.Indrsp, zmdok.numrsp, "
        "zmdok.Dotyczy, zmdok.Indkon, swkon.Symbol, zmdok.Nazkon, zmdok.Adrkon, zmdok.Wartosc, zmdok.Terdost, "
        "swspd.Nazwa, zmdok.Uwagi, zmdok.Miesiac, zmdok.Rok, zmdok.Indoso, zmdok.Wskzam FROM zmdok, swkon, swspd, "
        "swstz WHERE zmdok.Indkon = swkon.Indkon And zmdok.Indspd = swspd.Indspd And zmdok.Indstz = swstz.Indstz ");
}

QString dajZMDOK::extraConditions() const
{
    const vb::Variant status = cmbStatus ? cmbStatus->Value() : vb::Variant::null();
    if (!filled(status))
        return {};
    // A chosen status of 2 gives " AND zmdok.indstz = 2 ", and an empty box adds nothing.
    return QStringLiteral(" AND zmdok.indstz = ") + QString::number(qint64(status.toDouble())) + QLatin1Char(' ');
}

QString dajZMDOK::linesSql(long row) const
{
    const vb::Variant reg = rowValue(row, QStringLiteral("Indrzm"));
    return QStringLiteral("SELECT Pozycja, Indpro, Symbol, Numkat, Nazwa, Ilosc, Indjed, Cena, Wartosc, Uwagi FROM "
                          "zmpoz WHERE indrzm = ")
           + QString::number(filled(reg) ? qint64(reg.toDouble()) : 0) + QStringLiteral(" And Numer = ")
           + dao::sqlQuote(rowValue(row, QStringLiteral("Numer")).toString()) + QStringLiteral(" ORDER BY Pozycja");
}

bool dajZMDOK::openDocument(long row, dao::Recordset& header, dao::Recordset& lines) const
{
    const qint32 reg = qint32(rowValue(row, QStringLiteral("Indrzm")).toDouble());
    const QString number = rowValue(row, QStringLiteral("Numer")).toString();
    header = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM zmdok WHERE indrzm = ? And numer = ?"),
                                    dao::RecordsetType::Snapshot, 0, {reg, number});
    // Without a header row the lines are not read and false is returned.
    if (header.Eof())
        return false;
    lines = BaseDb().OpenRecordset(QStringLiteral("SELECT * FROM zmpoz WHERE indrzm = ? And numer = ? ORDER BY Pozycja"),
                                   dao::RecordsetType::Snapshot, 0, {reg, number});
    return true;
}

QString dajZMDOK::kindsSql(qint64 key) const
{
    // The kind code fills both columns, so each kind is its own value and its own text.
    return QStringLiteral("SELECT DISTINCT inddok, inddok FROM zmdok WHERE indrzm = ") + QString::number(key);
}

} // namespace zz
