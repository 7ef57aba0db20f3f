// Working files (copies before compaction, exports, mail attachments, the logo picture)
// are written where no other user can read them or slip a link in under their name: in
// the folder the user configured, else in a private per-user folder, and always as
// owner-only files opened without following links.
#pragma once
#include <memory>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace ui {

// The folder for this user's working files. `configuredFolder` (the program setting) is
// used as it stands when it is not empty; it must exist. Otherwise a private folder
// "zedezaz-robocze" under the user's data folder ($XDG_DATA_HOME, else ~/.local/share),
// which survives logging out, or "zedezaz-<uid>" under the temporary folder when the data
// folder cannot be had; it is created owner-only (0700) and refused when it is a link,
// another user's or open to others.
// Throws vb::VbError 76 (path not found) when no such folder can be had.
QString workingFolder(const QString& configuredFolder = QString());

// Creates a new folder of its own inside `folder` (a fresh name each call), owner-only
// (0700), so that a file of a fixed name (a mail attachment) can be written there without
// meeting anybody's file or link of that name; returns its path. Throws vb::VbError 76
// when `folder` is missing, 75 when no folder can be made there.
QString createWorkingSubfolder(const QString& folder);

// Creates or replaces the file `name` (a plain file name, no folders) inside `folder` and
// returns it opened for writing, emptied, with owner-only permissions (0600). A link at
// that name is never followed, and anything but a plain file of this user there is
// refused. Throws vb::VbError 75 (path/file access error) or 76 (path not found).
std::unique_ptr<QFile> createWorkingFile(const QString& folder, const QString& name);

// Writes `data` whole to the working file `name` in `folder` (as createWorkingFile) and
// returns the file's full path. Throws vb::VbError as createWorkingFile, and 75 when the
// data cannot be written completely.
QString writeWorkingFile(const QString& folder, const QString& name, const QByteArray& data);

} // namespace ui
