// The registry routines of the program over the current user's registry store; see
// registry_routines.h.
#include "app/shell/registry_routines.h"

#include <limits>

#include "app/shell/error_show.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "platform/registry/registry_store.h"
#include "platform/vb/numbers.h"
#include "platform/vb/variant.h"

namespace zz {
namespace {

using registry::RegistryStore;
using registry::RegistryValue;
using registry::ValueKind;

// Status codes of the platform's registry calls, as the routines return them.
constexpr long StatusOk = 0;
// RegValueQuery answers StatusNotFound only for a missing value; RegValueSet answers StatusFailed
// for an unusable number or a failed write.
constexpr long StatusNotFound = 2;
constexpr long StatusFailed = 1;

// Name of the first parameter-cache entry; RegParProgSaveAll writes the cache back only when the
// registry holds "1" under this name.
const QString ReservedParName = QStringLiteral("Zapisz przy wyjsciu");

QString g_progKey;
QString g_userInfoKey;
QStringList g_baseKeys;
// Parallel lists: name i belongs to value i. Both always end in an empty spare slot, which the
// next new parameter fills before a fresh spare is appended.
QStringList g_parNames{ReservedParName, QString()};
QStringList g_parValues{QString(), QString()};

RegistryStore& store()
{
    return RegistryStore::instance();
}

// An empty parent gives the bare name, without a leading backslash.
QString subkeyPath(const QString& parent, const QString& name)
{
    return parent.isEmpty() ? name : parent + QLatin1Char('\\') + name;
}

QString basesKey()
{
    return SuiteKey() + QStringLiteral("\\Bazy danych");
}

// Reads one value: text as QString, a 32-bit number as qint32 (the platform's signed Long),
// anything else leaves `value` invalid. Returns StatusOk when a value was found.
long RegValueQuery(const QString& path, const QString& name, QVariant& value)
{
    // Cleared first, so a missing or unsupported value leaves it invalid.
    value = QVariant();
    const RegistryValue v = store().readValue(path, name);
    switch (v.kind) {
    case ValueKind::Text:
        value = v.text;
        return StatusOk;
    case ValueKind::Number:
        // The 32-bit number is read as signed: a stored 4294967295 comes back as -1.
        value = qint32(v.number);
        return StatusOk;
    // Found but of another type: the value stays invalid, so RegReadString treats it like a
    // missing one and writes its default text over it.
    case ValueKind::Other:
        return StatusOk;
    case ValueKind::Missing:
        break;
    }
    return StatusNotFound;
}

// Writes a text (REG_SZ) or 32-bit number (REG_DWORD) into an existing key; other types
// write nothing and answer StatusOk, as the platform's routine did.
long RegValueSet(const QString& path, const QString& name, long type, const QVariant& value)
{
    RegistryValue v;
    if (type == REG_SZ) {
        v = RegistryValue::fromText(value.toString());
    } else if (type == REG_DWORD) {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        // Accepts the signed and unsigned 32-bit ranges together; the cast stores a negative
        // number in two's complement, e.g. -1 as 4294967295.
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
            return StatusFailed;
        v = RegistryValue::fromNumber(quint32(n));
    } else {
        return StatusOk;
    }
    return store().writeValue(path, name, v) ? StatusOk : StatusFailed;
}

// CInt of a stored text: a value that is no number raises the type-mismatch error, one out
// of range the overflow error.
qint16 toInteger(const QString& text)
{
    // The text goes through the Variant double conversion, then to 16 bits; the error it raises
    // reaches the caller's catch, e.g. RegPrintKeyRead's ErrorShow.
    return vb::toInteger(vb::Variant(text).toDouble());
}

} // namespace

QString SuiteKey()
{
    return QStringLiteral("SOFTWARE\\Zanto Software\\Brenvo");
}

QString ProgKey()
{
    // Once RegPakietKeyCreate or RegPakietKeyOpen has set g_progKey, that path is answered even if
    // the title changes; before that the key follows setProgramTitle.
    return g_progKey.isEmpty() ? SuiteKey() + QLatin1Char('\\') + programTitle() : g_progKey;
}

QString UserInfoKey()
{
    return g_userInfoKey;
}

QStringList& BaseKeys()
{
    return g_baseKeys;
}

const QStringList& ParNames()
{
    return g_parNames;
}

const QStringList& ParValues()
{
    return g_parValues;
}

void RegKeyCreate(const QString& path)
{
    store().createKey(path);
}

// Answers false when the parent key is missing, else what the store answers for deleting
// parent\name.
bool RegKeyDelete(const QString& parent, const QString& name)
{
    // An empty name would name the parent itself, which is not what callers mean.
    if (name.isEmpty() || !store().keyExists(parent))
        return false;
    return store().deleteKey(subkeyPath(parent, name));
}

void RegValueWrite(const QString& path, const QString& name, const QVariant& value, long type)
{
    if (store().keyExists(path))
        RegValueSet(path, name, type, value);
}

bool RegKeyExists(const QString& path)
{
    return store().keyExists(path);
}

QVariant RegValueRead(const QString& path, const QString& name)
{
    QVariant value;
    RegValueQuery(path, name, value);
    return value;
}

// On success the list gets the subkey names plus an empty trailing entry, which callers skip with
// i + 1 < size. A key without subkeys, or a missing one, answers false and leaves the list as it
// was.
bool RegKeysEnum(const QString& path, QStringList& list)
{
    const QStringList names = store().subkeys(path);
    if (names.isEmpty())
        return false;
    list = names;
    list.append(QString());
    return true;
}

// The store deletes one key at a time, so up to three levels of subkeys are removed deepest first,
// before the key itself. A missing parent counts as done (true); an empty name answers false.
bool RegKeyDeleteTree(const QString& parent, const QString& name)
{
    if (name.isEmpty())
        return false;
    if (!RegKeyExists(parent))
        return true;
    const QString key = subkeyPath(parent, name);
    QStringList level1, level2, level3, level4;
    if (RegKeysEnum(key, level1)) {
        for (qsizetype i = 0; i + 1 < level1.size(); ++i) {
            const QString c1 = subkeyPath(key, level1[i]);
            if (RegKeysEnum(c1, level2)) {
                for (qsizetype j = 0; j + 1 < level2.size(); ++j) {
                    const QString c2 = subkeyPath(c1, level2[j]);
                    if (RegKeysEnum(c2, level3)) {
                        for (qsizetype k = 0; k + 1 < level3.size(); ++k) {
                            if (RegKeysEnum(subkeyPath(c2, level3[k]), level4))
                                return false;
                            RegKeyDelete(c2, level3[k]);
                        }
                    }
                    RegKeyDelete(c1, level2[j]);
                }
            }
            RegKeyDelete(key, level1[i]);
        }
    }
    // The result is that of deleting the key itself.
    return RegKeyDelete(parent, name);
}

void RegSaveString(const QString& path, const QString& name, const QString& text)
{
    // The key is created first because RegValueWrite writes only into an existing key.
    RegKeyCreate(path);
    RegValueWrite(path, name, text, REG_SZ);
}

QString RegReadString(const QString& path, const QString& name, const QString& defaultText)
{
    const QVariant value = RegValueRead(path, name);
    // Text comes back as is; a number becomes its decimal text, e.g. a DWORD 15 reads as "15".
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.isValid())
        return QString::number(value.toInt());
    // Missing or unsupported: the default is stored for the next read, but only when the key
    // exists; it is returned either way.
    RegValueWrite(path, name, defaultText, REG_SZ);
    return defaultText;
}

void RegPakietKeyCreate()
{
    try {
        g_progKey = SuiteKey() + QLatin1Char('\\') + programTitle();
        RegKeyCreate(SuiteKey());
        RegKeyCreate(basesKey());
        RegKeyCreate(SuiteKey() + QStringLiteral("\\Filtry"));
        RegKeyCreate(g_progKey);
        RegKeyCreate(SuiteKey() + QStringLiteral("\\Raporty"));
        // The parameter cache starts over with the reserved entry and a spare slot. Its value
        // defaults to "0", which RegReadString also stores when absent.
        g_parNames = QStringList{ReservedParName, QString()};
        g_parValues = QStringList{RegReadString(g_progKey, ReservedParName, QStringLiteral("0")), QString()};
    } catch (...) {
        ErrorShow(QStringLiteral("RegPakietKeyCreate"));
    }
}

void RegPakietKeyOpen()
{
    try {
        ProgramSettings& s = settings();
        g_progKey = SuiteKey() + QLatin1Char('\\') + programTitle();
        const auto read = [](const char* name, const QString& defaultText) {
            return RegReadString(g_progKey, QString::fromUtf8(name), defaultText);
        };
        // Each folder's default is what settings already hold, so on a missing value the in-memory
        // text is kept and written back when the key exists.
        s.FolderBaza = read("Folder baza", s.FolderBaza);
        s.FolderArchiwum = read("Folder archiwum", s.FolderArchiwum);
        s.FolderRoboczy = read("Folder roboczy", s.FolderRoboczy);
        s.FolderPomoc = read("Folder pomoc", s.FolderPomoc);
        s.FolderDokumenty = read("Folder dokumenty", s.FolderDokumenty);
        s.FolderRaport = read("Folder raport", s.FolderRaport);
        s.FolderPakiet = read("Folder pakiet", s.FolderPakiet);
        s.EditOnDoubleClick = read("Popraw2Click", QStringLiteral("1"));
        s.KeepOpen = read("Nie zamykaj", QStringLiteral("0"));
        s.MailMode = read("Bez MAPI", QStringLiteral("0"));
        s.AutoRefresh = read("Auto Refresh", QStringLiteral("0"));
        s.FontSizeKartoteka = read("Rozmiar czcionki kartoteki", QStringLiteral("8"));
        s.FontSizeSlownik = read("Rozmiar czcionki slownika", QStringLiteral("8"));
        s.MdiSize = read("Rozmiar MDI", QString());
        // Set only here. The "User Info" key is not created, so when it is absent both reads keep
        // the in-memory values and store nothing.
        g_userInfoKey = g_progKey + QStringLiteral("\\User Info");
        s.InstallUser = RegReadString(g_userInfoKey, QStringLiteral("Uzytkownik"), s.InstallUser);
        s.InstallCompany = RegReadString(g_userInfoKey, QStringLiteral("Firma"), s.InstallCompany);
        // Records the running version on every open; RegSaveString also creates the program key if
        // it is missing.
        RegSaveString(g_progKey, QStringLiteral("Wersja"), versionText());
    } catch (...) {
        ErrorShow(QStringLiteral("RegPakietKeyOpen"));
    }
}

void RegPakietKeySave()
{
    try {
        const ProgramSettings& s = settings();
        const std::pair<const char*, const QString*> folders[] = {
            {"Folder baza", &s.FolderBaza},         {"Folder archiwum", &s.FolderArchiwum},
            {"Folder roboczy", &s.FolderRoboczy},   {"Folder pomoc", &s.FolderPomoc},
            {"Folder dokumenty", &s.FolderDokumenty}, {"Folder raport", &s.FolderRaport},
            {"Folder pakiet", &s.FolderPakiet},
        };
        // The folders go first to the program's own key and then to the suite key.
        for (const QString& key : {ProgKey(), SuiteKey()})
            for (const auto& [name, value] : folders)
                RegSaveString(key, QString::fromUtf8(name), *value);
    } catch (...) {
        ErrorShow(QStringLiteral("RegPakietKeySave"));
    }
}

// Creates or overwrites a database's entry with its folder and fresh defaults; the backup folder
// defaults to the current archive folder.
void RegBaseKeySave(const QString& name, const QString& path)
{
    try {
        const QString key = subkeyPath(basesKey(), name);
        RegKeyCreate(key);
        const std::pair<const char*, QString> values[] = {
            {"Folder", path},
            {"Aktywna", QStringLiteral("1")},
            {"Defragmentacja", QStringLiteral("0")},
            {"Defragmentacja potwierdz", QStringLiteral("0")},
            {"Defragmentacja co dni", QStringLiteral("30")},
            {"Defragmentacja data", QString()},
            {"Kopia", QStringLiteral("0")},
            {"Kopia potwierdz", QStringLiteral("0")},
            {"Kopia co dni", QStringLiteral("3")},
            {"Kopia data", QString()},
            {"Kopia folder", settings().FolderArchiwum},
        };
        for (const auto& [valueName, text] : values)
            RegSaveString(key, QString::fromUtf8(valueName), text);
    } catch (...) {
        ErrorShow(QStringLiteral("RegBaseKeySave"));
    }
}

void RegBaseKeyRename(const QString& oldName, const QString& newName, const QString& path)
{
    try {
        const QString archive = settings().FolderArchiwum;
        // Values carried over from the old entry, each with the default used when the old entry
        // lacks it. The two "data" values are not among them, so RegBaseKeySave resets them to
        // empty.
        const std::pair<const char*, QString> copied[] = {
            {"Aktywna", QStringLiteral("1")},
            {"Defragmentacja", QStringLiteral("0")},
            {"Defragmentacja potwierdz", QStringLiteral("0")},
            {"Defragmentacja co dni", QStringLiteral("30")},
            {"Kopia", QStringLiteral("0")},
            {"Kopia potwierdz", QStringLiteral("0")},
            {"Kopia co dni", QStringLiteral("3")},
            {"Kopia folder", archive},
            {"Replika", QStringLiteral("0")},
            {"Replika folder", archive},
            {"Replika aktualizacja", QStringLiteral("0")},
            {"Replika aktualizacja potwierdz", QStringLiteral("0")},
            {"Replika zapis", QStringLiteral("0")},
            {"Replika zapis potwierdz", QStringLiteral("0")},
            {"Replika otworz", QStringLiteral("0")},
        };
        const QString oldKey = subkeyPath(basesKey(), oldName);
        const QString newKey = subkeyPath(basesKey(), newName);

        // Key names ignore letter case: a name that differs from the old one only in case
        // names the same key, which must not be deleted after the copy. Its values are taken
        // first and the key is made again under the new spelling.
        if (oldName.compare(newName, Qt::CaseInsensitive) == 0) {
            // All texts are read before the delete, since the old and new names reach the same
            // key.
            QStringList texts;
            for (const auto& [name, defaultText] : copied)
                texts.append(RegReadString(oldKey, QString::fromUtf8(name), defaultText));
            RegKeyDeleteTree(basesKey(), oldName);
            // Fresh defaults come first; the saved texts then overwrite them in the order of
            // `copied`.
            RegBaseKeySave(newName, path);
            for (qsizetype i = 0; i < texts.size(); ++i)
                RegSaveString(newKey, QString::fromUtf8(copied[i].first), texts[i]);
            return;
        }

        RegBaseKeySave(newName, path);
        for (const auto& [name, defaultText] : copied) {
            const QString valueName = QString::fromUtf8(name);
            // Reading a missing value stores its default in the old key, which is deleted below
            // anyway.
            RegSaveString(newKey, valueName, RegReadString(oldKey, valueName, defaultText));
        }
        // The old entry goes only after the new one is complete, so if anything raises earlier,
        // the old entry is still there.
        RegKeyDeleteTree(basesKey(), oldName);
    } catch (...) {
        ErrorShow(QStringLiteral("RegBaseKeyRename"));
    }
}

void RegPrintKeySave(const QString& printer, const QString& width, qint16 standard, qint16 top,
                     qint16 bottom, qint16 left)
{
    try {
        const QString printers = SuiteKey() + QStringLiteral("\\Drukarki");
        const QString printerKey = subkeyPath(printers, printer);
        const QString key = subkeyPath(printerKey, width);
        // Each level is created on its own: suite\Drukarki, then the printer, then the width.
        RegKeyCreate(printers);
        RegKeyCreate(printerKey);
        RegKeyCreate(key);
        // The numbers are stored as decimal text, not as DWORD values.
        RegSaveString(key, QStringLiteral("Standard"), QString::number(standard));
        RegSaveString(key, QStringLiteral("Margines gorny"), QString::number(top));
        RegSaveString(key, QStringLiteral("Margines dolny"), QString::number(bottom));
        RegSaveString(key, QStringLiteral("Margines lewy"), QString::number(left));
    } catch (...) {
        ErrorShow(QStringLiteral("RegPrintKeySave"));
    }
}

// Answers whether the width's key existed. The four outputs get defaults (1, 15, 15, 20) for
// missing values, and those defaults are stored only when the key exists.
bool RegPrintKeyRead(const QString& printer, const QString& width, qint16& standard, qint16& top,
                     qint16& bottom, qint16& left)
{
    bool existed = false;
    try {
        const QString key = SuiteKey() + QStringLiteral("\\Drukarki\\") + printer + QLatin1Char('\\') + width;
        existed = RegKeyExists(key);
        // An unconvertible text raises at this step; outputs after it keep their earlier values,
        // and `existed` is still answered.
        standard = toInteger(RegReadString(key, QStringLiteral("Standard"), QStringLiteral("1")));
        top = toInteger(RegReadString(key, QStringLiteral("Margines gorny"), QStringLiteral("15")));
        bottom = toInteger(RegReadString(key, QStringLiteral("Margines dolny"), QStringLiteral("15")));
        left = toInteger(RegReadString(key, QStringLiteral("Margines lewy"), QStringLiteral("20")));
    } catch (...) {
        ErrorShow(QStringLiteral("RegPrintKeyRead"));
    }
    return existed;
}

void RepReportKeySave(const QString& report, const QString& name, const QString& text)
{
    try {
        const QString key = SuiteKey() + QStringLiteral("\\Raporty\\") + report;
        RegKeyCreate(key);
        // The value name is the caller's own; an existing value of that name is overwritten.
        RegSaveString(key, name, text);
    } catch (...) {
        ErrorShow(QStringLiteral("RepReportKeySave"));
    }
}

QString RegReportKeyRead(const QString& report, const QString& name)
{
    try {
        // A missing value answers empty text and is stored empty when the report's key exists.
        return RegReadString(SuiteKey() + QStringLiteral("\\Raporty\\") + report, name, QString());
    } catch (...) {
        ErrorShow(QStringLiteral("RegReportKeyRead"));
    }
    return QString();
}

void RegProgSave(const QString& name, const QString& text)
{
    RegSaveString(ProgKey(), name, text);
}

QString RegProgRead(const QString& name, const QString& defaultText)
{
    return RegReadString(ProgKey(), name, defaultText);
}

// Answers a parameter from the in-memory cache and reads the program key only on the first
// request, so later registry changes are not seen.
QString RegParProgRead(const QString& name, const QString& defaultText)
{
    QString value;
    try {
        // Index of the spare slot; the search leaves it out, so an empty name is never matched
        // against it.
        const qsizetype spare = g_parNames.size() - 1;
        for (qsizetype i = 0; i < spare; ++i)
            if (g_parNames[i] == name)
                return g_parValues[i];
        value = RegReadString(ProgKey(), name, defaultText);
        // The value fills the spare slot and a new empty spare is appended to both lists, keeping
        // them the same length.
        g_parNames[spare] = name;
        g_parValues[spare] = value;
        g_parNames.append(QString());
        g_parValues.append(QString());
    } catch (...) {
        ErrorShow(QStringLiteral("RegParProgRead"));
    }
    return value;
}

// Changes only the cache; the registry sees the value when RegParProgSaveAll runs.
void RegParProgSave(const QString& name, const QString& text)
{
    try {
        const qsizetype spare = g_parNames.size() - 1;
        for (qsizetype i = 0; i < spare; ++i)
            if (g_parNames[i] == name) {
                g_parValues[i] = text;
                return;
            }
        g_parNames[spare] = name;
        g_parValues[spare] = text;
        g_parNames.append(QString());
        g_parValues.append(QString());
    } catch (...) {
        ErrorShow(QStringLiteral("RegParProgSave"));
    }
}

void RegParProgSaveAll()
{
    try {
        // The flag is read from the registry, not from the cache, so saving the reserved name
        // through RegParProgSave does not turn writing on.
        if (RegReadString(ProgKey(), ReservedParName, QStringLiteral("0")) != QLatin1String("1"))
            return;
        // Starts at 1 to skip the reserved entry and stops before the spare slot.
        for (qsizetype i = 1; i + 1 < g_parNames.size(); ++i)
            RegSaveString(ProgKey(), g_parNames[i], g_parValues[i]);
    } catch (...) {
        ErrorShow(QStringLiteral("RegParProgSaveAll"));
    }
}

} // namespace zz
