// The error log "Error.log": one INI section per logged error, named by the date and time
// (short formats of the regional settings) when it was logged.
#pragma once
#include <QDateTime>
#include <QString>

namespace zz {

// What the log keeps of an error: the error window's fields, not the Polish explanation.
struct ErrorLogEntry {
    QString source;      // "Źródło"
    QString number;      // "Numer"
    QString label;       // "Obiekt": the failing procedure
    QString description; // "Opis": the description with the label in brackets
};

// Short date, a blank and the short time (hours and minutes): "14.12.2026 15:03".
QString errorLogSectionName(const QDateTime& when);

// Appends the entry to errorLogPath() under its own section: the name of `when`, or, when
// the log already holds that name (another error in the same minute), the name followed
// by " (2)", " (3)" and so on, so no entry replaces another. Writes "Program" (title and
// version), "Źródło", "Numer", "Obiekt" and "Opis" in that order; a key that cannot be
// written is skipped. Returns the section used.
QString appendErrorLog(const ErrorLogEntry& entry, const QDateTime& when = QDateTime::currentDateTime());

} // namespace zz
