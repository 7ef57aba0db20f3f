// A minimal compound file (the container of Excel 97 workbooks): version 3, 512-byte
// sectors, one stream in the root storage. A stream shorter than the 4096-byte mini-stream
// cut-off is padded with zeros to it, so that no mini stream is needed.
#pragma once
#include <functional>
#include <QByteArray>
#include <QString>

class QIODevice;

namespace report {

// The bytes of a compound file holding `stream` under the name `name` (at most 31 UTF-16
// characters).
QByteArray compoundFile(const QString& name, QByteArray stream);

// The same file written to `out` for a stream of `streamSize` bytes that `writeStream` writes
// when its turn comes, so that a long stream is never held whole. False when `out` refused a
// write.
bool writeCompoundFile(QIODevice& out, const QString& name, qint64 streamSize,
                       const std::function<bool(QIODevice&)>& writeStream);

} // namespace report
