// The working context of the whole program: the current warehouse register and accounting
// month of the current database, and which sibling programs of the suite share it. Written
// only by the routines below (when a database is opened, a register or a month is picked,
// registers change elsewhere); read everywhere through workingContext().
//
// The routines work on the main window's register picker (cmbMgRejestr) and month picker
// (cmbOkres), handed in with setContextPickers; without pickers the steps that need them
// are passed over.
#pragma once
#include <functional>
#include <QString>

#include "stock/numbering_settings.h"
#include "stock/register_record.h"

namespace zan { class ZanListBase; }

namespace zz {

struct WorkingContext {
    qint32 RejestrId = 0;               // Indrmg of the current register; 0: none
    QString RejestrNazwa;               // its name
    QString RejestrDokumenty;           // the document kinds it allows
    QString RejestrOznaczenie;          // its marker, appended to the kind captions
    std::optional<stock::MetodaWyceny> RejestrMetoda; // its issue valuation method; nullopt: none stored
    bool RejestrNumAuto = false;        // documents numbered automatically
    bool RejestrNumEdycja = false;      // the number may be edited
    bool RejestrNumMiesieczna = false;  // numbering restarts every month
    stock::NumeracjaRejestru RejestrNumeracja; // its numbering settings as the numbering reads them
    bool AutoMP = false;                // database parameter "MGAUTOMP" is "Tak"
    qint16 AktMiesiac = 0;              // current month 1..12; 0: none
    qint16 AktRok = 0;                  // its year; 0: none
    bool JestProgramZM = false;         // the database also serves the suite's "ZM"
    bool JestProgramFA = false;         // ... "FA"
    bool JestProgramSP = false;         // ... "SP"
};

// The context; all zero and empty before a database is opened.
const WorkingContext& workingContext();
// Back to all zero and empty (tests).
void resetWorkingContext();

inline qint32 RejestrId() { return workingContext().RejestrId; }
inline qint16 AktMiesiac() { return workingContext().AktMiesiac; }
inline qint16 AktRok() { return workingContext().AktRok; }

// The month picker's row source as the main window designs it (the register picker's is
// stock::RejestryListaSql).
inline const QString MonthPickerSql = QStringLiteral(
    "SELECT miesiac & '.' & rok, Right('0' & miesiac & '.' & rok,7) FROM dboko ORDER BY rok DESC, miesiac DESC");

// The main window's register and month pickers (not owned; nullptr: none).
void setContextPickers(zan::ZanListBase* registers, zan::ZanListBase* months);
zan::ZanListBase* registerPicker();
zan::ZanListBase* monthPicker();

// The register wizard that SprawdzRejestrIstnieje offers (the main window's
// mnuNarzKreRejestr_Click); without it a Yes does nothing more.
void setRegisterWizard(std::function<void()> wizard);

// Builds the whole context after a database was opened: the pickers get the database, the
// sibling-program flags are read, the registers listed and the remembered one chosen, the
// month picker refilled with its click blocked and set to the remembered month, then the
// register read and the month taken. Each failing step is skipped. Without an open database
// the pickers are emptied and the context cleared.
void UstawKontekstBazy();
// Refills the register picker without the registers hidden from the current user and
// selects the remembered "Rejestr" (else the first register by name), without a click.
void WypelnijRejestry();
// Reads the register chosen in the register picker into the register fields, its row through
// stock::rejestrOdczyt. A register without a numbering template, or none, clears them; so
// does a register whose row vanished between the two reads. Errors are reported as
// "OdczytMgRejestr".
void OdczytMgRejestr();
// The same as OdczytMgRejestr (after the user changed).
void OdswiezRejestr();
// Re-reads the register, then the register broadcast over the loaded windows in load order:
// "dajMGKAR" is closed; "karMGKAR", "karMGREM", "karMGDOK", "karMGPOZ", "dokMGDOK",
// "dokMGPOZ" and "dlgNapraw" get RejestrChange(); "dlgParRejMg" gets NumRejestr set to
// RejestrId, then RejestrChange(). A window that lacks the member or fails is passed over.
void RejestrZmiana();
// The register broadcast of RejestrZmiana alone, without reading the register again.
void registerBroadcast();
// After the user changed: WypelnijRejestry and OdswiezRejestr; when that moved the program
// to another register, the register broadcast, so that no open window goes on showing (and
// acting on) the register it heard of before.
void refreshRegistersForUser();
// After the current database was opened again (maintenance): register `id`, the one the
// user worked in, named `name`, becomes current again when the register picker still lists
// it (it exists and is not hidden from the current user); a move is broadcast. When it
// cannot be kept, a message names the register the program now works in (or says that
// there is none). `id` 0: nothing.
void keepWorkingRegister(qint32 id, const QString& name);
// AktMiesiac and AktRok from the month picker's value ("3.2024"); the null row, or a value
// without a usable dot, gives 0 and 0.
void MiesiacZmiana();
// True when a register is current; otherwise asks whether to define one (Yes runs the
// register wizard) and answers false.
bool SprawdzRejestrIstnieje();
// Clears `list` and adds the start-window choices in their order; the selection is left.
void WypelnijOknaStartowe(zan::ZanListBase& list);

} // namespace zz
