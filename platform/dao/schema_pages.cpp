// Reads and rewrites the root page of the schema b-tree (page 1, after the 100-byte file
// header) in the file format SQLite documents: an interior table page holds a cell count,
// a right-most child and an array of cell offsets, each cell starting with its child's
// page number. A child is tested by making it the root page's only child for a moment.
#include "platform/dao/schema_pages.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <vector>
#include <sqlite3.h>

namespace dao {

namespace {

constexpr qint64 HeaderSize = 100;
constexpr char InteriorTablePage = 0x05;

struct RootPage {
    QByteArray bytes; // the whole of page 1
    int cellCount = 0;
    quint32 rightMost = 0;
    std::vector<quint16> cellOffsets;
    std::vector<quint32> children; // one per cell
};

bool readRoot(QFile& file, RootPage& root)
{
    if (!file.seek(0))
        return false;
    const QByteArray header = file.read(HeaderSize);
    if (header.size() != HeaderSize)
        return false;
    int pageSize = qFromBigEndian<quint16>(header.constData() + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || !file.seek(0))
        return false;
    root.bytes = file.read(pageSize);
    if (root.bytes.size() != pageSize || root.bytes.at(HeaderSize) != InteriorTablePage)
        return false;
    const char* page = root.bytes.constData();
    root.cellCount = qFromBigEndian<quint16>(page + HeaderSize + 3);
    root.rightMost = qFromBigEndian<quint32>(page + HeaderSize + 8);
    if (HeaderSize + 12 + 2 * qint64(root.cellCount) > pageSize)
        return false;
    for (int i = 0; i < root.cellCount; ++i) {
        const quint16 offset = qFromBigEndian<quint16>(page + HeaderSize + 12 + 2 * i);
        if (offset + 4 > pageSize)
            return false;
        root.cellOffsets.push_back(offset);
        root.children.push_back(qFromBigEndian<quint32>(page + offset));
    }
    return true;
}

// Writes page 1 with only the cells `keep` (indexes into root's cells) and `rightMost`.
bool writeRoot(QFile& file, const RootPage& root, const std::vector<int>& keep, quint32 rightMost)
{
    QByteArray page = root.bytes;
    char* data = page.data();
    qToBigEndian<quint16>(quint16(keep.size()), data + HeaderSize + 3);
    qToBigEndian<quint32>(rightMost, data + HeaderSize + 8);
    for (size_t i = 0; i < keep.size(); ++i)
        qToBigEndian<quint16>(root.cellOffsets.at(keep.at(i)), data + HeaderSize + 12 + 2 * i);
    return file.seek(0) && file.write(page) == page.size() && file.flush();
}

} // namespace

bool schemaReadable(const QString& path)
{
    sqlite3* db = nullptr;
    bool readable = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        readable = sqlite3_exec(db, "PRAGMA writable_schema=ON; SELECT count(*) FROM sqlite_master;", nullptr,
                                nullptr, nullptr)
                   == SQLITE_OK;
    sqlite3_close_v2(db);
    return readable;
}

int dropUnreadableSchemaPages(const QString& path)
{
    QFile file(path);
    RootPage root;
    if (!file.open(QIODevice::ReadWrite) || !readRoot(file, root))
        return -1;
    std::vector<quint32> all = root.children;
    all.push_back(root.rightMost);
    std::vector<bool> sound(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        if (!writeRoot(file, root, {}, all.at(i)))
            return -1;
        file.close();
        sound[i] = schemaReadable(path);
        if (!file.open(QIODevice::ReadWrite))
            return -1;
    }
    std::vector<int> keep, original;
    for (int i = 0; i < root.cellCount; ++i) {
        original.push_back(i);
        if (sound.at(i))
            keep.push_back(i);
    }
    quint32 rightMost = root.rightMost;
    if (!sound.back()) {
        if (keep.empty()) {
            writeRoot(file, root, original, root.rightMost); // as it was
            return -1;
        }
        rightMost = root.children.at(keep.back());
        keep.pop_back();
    }
    if (!writeRoot(file, root, keep, rightMost))
        return -1;
    return int(all.size() - std::count(sound.begin(), sound.end(), true));
}

} // namespace dao
