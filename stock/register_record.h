// The warehouse register record (one row of swrmg), read by one routine for the register
// windows and the working context alike, and the questions the windows ask about registers
// before writing: is a name taken, may the user change or create registers, may a numbering
// template still change.
#pragma once
#include <optional>
#include <QString>
#include <QStringList>

#include "platform/dao/database.h"
#include "stock/valuation_method.h"

namespace stock {

// The columns of a register; the windows write all but Oznaczenie.
struct RejestrMg {
    QString nazwa;             // at most 20 characters, unique among registers without case
    QString Dokumenty;         // kinds used, each followed by ";" ("PZ;WZ;MR;")
    std::optional<MetodaWyceny> Metoda; // nullopt: the stored text names no method
    bool NumAuto = true;
    bool NumEdycja = false;
    bool NumMiesieczna = false;
    QString NumSzablon;        // numbering template
    QString StartDok;          // kind preselected for a new document; empty: none (stored as Null)
    QString Wyrozniki;         // kinds needing an accounting marker, as Dokumenty
    QString Oznaczenie;        // marker appended to the kind captions (read only)
};

// The kinds in the order of the register windows' kind lists (the parameters window's
// lstDok and the wizard's lstDokumenty): PZ, WZ, RW, ZW, PW, MP, MR, P+, P-, PL.
const QStringList& rejestrKolejnoscDokumentow();

// The literal list of the valuation method pickers.
inline const QString MetodaListaSql = QStringLiteral(
    "LIST FIFO;FIFO - pierwsze przyszło pierwsze wyszło|LIFO;LIFO - ostatnie przyszło pierwsze wyszło");

// The register list of the main window's picker, the wizard and its pickers (dictionary
// code "SWRMG").
inline const QString RejestryListaSql = QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa");

// The register `id`, or nullopt when there is no such row: the one reading of a swrmg row.
// Null texts read as empty; Metoda is parsed here (metodaWycenyZTekstu). Errors are raised
// (dao::DaoError) for the caller to report.
std::optional<RejestrMg> rejestrOdczyt(dao::Database& db, long id);

// True when another register than `exceptId` (0: none excluded) is named `name`, compared
// as a whole and without case. Errors are raised.
bool nazwaRejestruZajeta(dao::Database& db, const QString& name, long exceptId = 0);

// The message shown when a register name is taken.
QString nazwaZajetaKomunikat(const QString& name);

// The message shown when the current user may not do what he asked.
inline const QString BrakUprawnienKomunikat =
    QStringLiteral("Nie masz uprawnień do wykonania tej operacji.");

// True when the current user may change or delete register `id`: not read-only for that
// register (RightsReadOnly("swrmg", id)) and his rights level holds no "D".
bool moznaZmienicRejestr(long id);
// True when the current user may create registers and close or reopen months
// (RightsReadOnly("", 0) answers false).
bool moznaZmieniacDane();

// The text of a template's text box when it is a date part's name cut to the box's five
// characters ("Rok[2", "Rok[4", "Miesi"): the only text the parameters window lets the user
// clear in a register with documents.
bool ucietyTekstSzablonu(const QString& text);

// True when `newTemplate` may replace the stored `oldTemplate` of a register that has
// documents: it is the same, or it is `oldTemplate` with only a cut text (above) cleared.
bool szablonBezZmianDlaDokumentow(const QString& oldTemplate, const QString& newTemplate);

} // namespace stock
