// The one durable way a finished file takes another's place: the new file is written
// beside its target (same folder, so the rename cannot cross file systems), flushed to
// disk, renamed over the target in one atomic step, and the folder flushed so that the
// rename itself survives a power cut. Compaction, copies, repair, restore and the
// creator's upgrade all replace files through here.
#pragma once
#include <QFileDevice>
#include <QString>
#include <functional>

namespace dao {

// A fresh hidden name in the folder of `path` for a file written before it replaces
// `path`: ".<file name>.zz-<random>". Leftovers of this form (and their journals) are
// removed at the next exclusive open of `path` (see LockFile).
QString temporaryBeside(const QString& path);
// Deletes, in `folder`, the files temporaryBeside made for a file whose name `wanted`
// accepts, with their journals. Only for a caller that knows nobody is writing them any
// more (it holds the lock their writer held).
void removeTemporariesBeside(const QString& folder, const std::function<bool(const QString& fileName)>& wanted);

// Flushes the file or folder at `path` to disk. False when it cannot be opened or flushed.
bool syncPath(const QString& path);

// Flushes `from`, renames it over `to` (atomically replacing `to` when it exists) and
// flushes the folder of `to`. False, with `to` unchanged, when the flush or the rename
// fails; `from` is then left for the caller to remove.
bool replaceFileDurably(const QString& from, const QString& to);

// Copies the bytes of `source` as they are to `destination` (written beside it with
// `permissions`, then replaced durably); for keeping a damaged database exactly as it was,
// which a copy through SQLite would refuse. False, with `destination` unchanged and no
// working file left, when it cannot be done.
bool copyFileAsItIs(const QString& source, const QString& destination, QFileDevice::Permissions permissions);

} // namespace dao
