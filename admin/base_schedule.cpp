/*
 * Maps BaseSchedule and BaseReplica fields to named string values under one registry key. Flags
 * are stored as "1" or "0", and the day counts and folders are kept as typed text. Reading and
 * saving are independent of each other.
 */
#include "admin/base_schedule.h"

#include <QLatin1Char>

#include "app/login/base_list.h"
#include "app/maintenance/maintenance_files.h"
#include "app/shell/guarded_step.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"

namespace zz {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString baseEntryKey(const QString& name)
{
    // E.g. name "test" gives the list key followed by "\test".
    return baseListKey() + QLatin1Char('\\') + name;
}

QString scheduleKeyOf(const QString& path)
{
    // The entry name comes from databaseName of the path, so two paths with the same file name
    // share one key.
    return baseEntryKey(databaseName(path));
}

BaseSchedule readBaseSchedule(const QString& key, bool withDaily)
{
    const auto read = [&](const char* name) { return RegReadString(key, QString::fromUtf8(name), QString()); };
    // A flag is on only for exactly "1"; "0", empty or any other text reads as off.
    const auto on = [&](const char* name) { return read(name) == QLatin1String("1"); };
    BaseSchedule s;
    s.defrag = on("Defragmentacja");
    s.defragConfirm = on("Defragmentacja potwierdz");
    s.defragDays = read("Defragmentacja co dni");
    s.defragDate = read("Defragmentacja data");
    s.kopia = on("Kopia");
    s.kopiaConfirm = on("Kopia potwierdz");
    s.kopiaDays = read("Kopia co dni");
    s.kopiaDate = read("Kopia data");
    if (withDaily)
        s.kopiaDzienna = on("Kopia dzienna");
    s.kopiaFolder = read("Kopia folder");
    // The fallback is applied only when reading, so saving the schedule afterwards writes the
    // archive folder into the entry.
    if (s.kopiaFolder.isEmpty())
        s.kopiaFolder = settings().FolderArchiwum;
    return s;
}

void saveBaseSchedule(const QString& key, const BaseSchedule& s, bool withDaily, const BaseReplica& r)
{
    const auto save = [&](const char* name, const QString& text) {
        // Each write is wrapped on its own, so a failing value is skipped and the following values
        // are still written.
        runIgnoringErrors([&] { RegSaveString(key, QString::fromUtf8(name), text); });
    };
    save("Defragmentacja", flag(s.defrag));
    save("Defragmentacja potwierdz", flag(s.defragConfirm));
    save("Defragmentacja co dni", s.defragDays);
    save("Kopia", flag(s.kopia));
    save("Kopia potwierdz", flag(s.kopiaConfirm));
    if (withDaily)
        save("Kopia dzienna", flag(s.kopiaDzienna));
    save("Kopia co dni", s.kopiaDays);
    save("Kopia folder", s.kopiaFolder);
    save("Replika", flag(r.replika));
    save("Replika folder", r.folder);
    save("Replika aktualizacja", flag(r.aktualizacja));
    save("Replika aktualizacja potwierdz", flag(r.aktualizacjaConfirm));
    save("Replika zapis", flag(r.zapis));
    save("Replika zapis potwierdz", flag(r.zapisConfirm));
    save("Replika otworz", flag(r.otworz));
}

} // namespace zz
