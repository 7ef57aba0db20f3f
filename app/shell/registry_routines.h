// The small registry routines through which the whole program reads and writes its
// configuration: the suite key shared with the suite's other programs, the program key
// with the settings, the values of registered databases, printer margins, report values
// and the cache of remembered values written back at exit.
//
// Every path is relative to the current user's tree (see registry::RegistryStore). Values
// are stored as text; a 32-bit number written by someone else reads as its decimal text.
// The low-level routines never report a failure of the store: a failed write leaves nothing
// written and a failed read gives an empty value.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zz {

// Value types understood by RegValueWrite (the platform's numbering).
inline constexpr long REG_SZ = 1;
inline constexpr long REG_DWORD = 4;

// "SOFTWARE\Zanto Software\Brenvo": the key shared by the suite's programs.
QString SuiteKey();
// The program key: the suite key, "\" and the program title. Fixed by RegPakietKeyCreate
// and RegPakietKeyOpen; before they run it is formed from the current program title.
QString ProgKey();
// ProgKey() + "\User Info"; empty until RegPakietKeyOpen has run.
QString UserInfoKey();
// Names of the registered databases' keys under "Bazy danych", as RegKeysEnum left them
// (with the spare empty last element). Filled at start-up.
QStringList& BaseKeys();

// The remembered-values cache: two parallel lists of equal length, element 0 the reserved
// "Zapisz przy wyjsciu", the last element an empty spare one.
const QStringList& ParNames();
const QStringList& ParValues();

// Creates the key (and the keys above it) or leaves it when it exists.
void RegKeyCreate(const QString& path);
// Deletes parent\name when it has no subkeys; True when it was deleted.
bool RegKeyDelete(const QString& parent, const QString& name);
// Writes a value into an existing key; when the key does not exist nothing is written.
// REG_SZ stores the value as text, REG_DWORD as a 32-bit number; any other type writes
// nothing.
void RegValueWrite(const QString& path, const QString& name, const QVariant& value, long type);
// True when the key exists.
bool RegKeyExists(const QString& path);
// The value as text (QString) or number (qint32); an invalid QVariant when the key or the
// value is missing or the value has another type.
QVariant RegValueRead(const QString& path, const QString& name);
// Puts the names of path's subkeys, in text order, at 0 to n - 1 of `list` and makes the
// list one element longer (an empty spare last element). False, with `list` untouched,
// when the key is missing or has no subkeys.
bool RegKeysEnum(const QString& path, QStringList& list);
// Removes parent\name together with up to three levels of keys below it. True when the key
// is gone (also when the parent does not exist); False when a deeper level was found (what
// was removed so far stays removed) or when name is empty (nothing is removed).
bool RegKeyDeleteTree(const QString& parent, const QString& name);
// Creates the key when needed and writes text as a text value.
void RegSaveString(const QString& path, const QString& name, const QString& text);
// The stored text; a number as its decimal text; an existing empty text as empty. A missing
// value, or one of another type, gives `defaultText`, which is then written as text when
// the key exists (a missing key is never created).
QString RegReadString(const QString& path, const QString& name, const QString& defaultText);

// Start-up: creates the suite's keys and resets the remembered-values cache.
void RegPakietKeyCreate();
// Start-up: fixes ProgKey and UserInfoKey, reads the program settings (writing missing
// ones with their defaults) and stores "Wersja".
void RegPakietKeyOpen();
// Writes the seven folder settings into the program key and into the suite key.
void RegPakietKeySave();

// Creates a registered database's key and writes the values of a new entry.
void RegBaseKeySave(const QString& name, const QString& path);
// Moves a registered database's values from the old key to a new one, then removes the
// old key. The dates of the last compaction and backup start empty.
void RegBaseKeyRename(const QString& oldName, const QString& newName, const QString& path);

// Stores the margins of a printer for one report width.
void RegPrintKeySave(const QString& printer, const QString& width, qint16 standard, qint16 top,
                     qint16 bottom, qint16 left);
// Reads the margins (defaults 1, 15, 15, 20); answers whether the key existed before.
bool RegPrintKeyRead(const QString& printer, const QString& width, qint16& standard, qint16& top,
                     qint16& bottom, qint16& left);

// A value of a report's key under "Raporty".
void RepReportKeySave(const QString& report, const QString& name, const QString& text);
QString RegReportKeyRead(const QString& report, const QString& name);

// RegSaveString / RegReadString on the program key.
void RegProgSave(const QString& name, const QString& text);
QString RegProgRead(const QString& name, const QString& defaultText);

// A remembered value: read from the program key on first use (a missing value is written
// with its default at once), afterwards answered from the cache. Names are case-sensitive.
QString RegParProgRead(const QString& name, const QString& defaultText);
// Changes a remembered value in the cache only.
void RegParProgSave(const QString& name, const QString& text);
// At exit: writes the remembered values into the program key when the program key's
// "Zapisz przy wyjsciu" is exactly "1".
void RegParProgSaveAll();

} // namespace zz
