// The compound file layout: header, FAT sectors (with DIFAT sectors past the header's 109
// entries), one directory sector, then the stream's sectors in one chain. Everything before
// the stream depends on its size alone, so the stream can follow as it is written.
#include "platform/report/compound_file.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace report {

namespace {
constexpr int sectorSize = 512;
// Streams shorter than this would need a mini stream; instead, the writer pads them up to this
// size.
constexpr int miniStreamCutoff = 4096;
constexpr quint32 freeSect = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSect = 0xFFFFFFFD;
constexpr quint32 difSect = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;
// Each FAT entry is 4 bytes, so a 512-byte sector holds 128 entries.
constexpr int fatEntriesPerSector = sectorSize / 4;
// The header itself can list only this many FAT sector numbers; any more go into DIFAT sectors.
constexpr int headerDifatEntries = 109;

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// Builds a 128-byte directory entry. The name is stored as UTF-16, cut to 31 characters, and its
// length counts bytes including the terminator: "Root Entry" has 10 characters and gives 22. The
// left and right sibling fields are empty, and the child, start sector and size are the caller's.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    const int chars = int(std::min<qsizetype>(name.size(), 31));
    for (int i = 0; i < chars; ++i)
        put16(e, i * 2, name.at(i).unicode());
    put16(e, 64, quint16((chars + 1) * 2));
    e[66] = char(type);
    e[67] = 1; // black
    put32(e, 68, noStream);
    put32(e, 72, noStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}
} // namespace

bool writeCompoundFile(QIODevice& out, const QString& name, qint64 streamSize,
                       const std::function<bool(QIODevice&)>& writeStream)
{
    // Example: a 1000-byte stream is recorded as 4096 bytes, which is 8 sectors.
    const qint64 recordedSize = std::max<qint64>(streamSize, miniStreamCutoff);
    const int streamSectors = int((recordedSize + sectorSize - 1) / sectorSize);

    // FAT and DIFAT sectors cover themselves as well as the directory and the stream.
    int fatSectors = 1, difatSectors = 0;
    // Repeats until the counts stop changing, because adding FAT or DIFAT sectors adds sectors
    // that need FAT entries. For 200 stream sectors: 1+0+1+200 = 202 needs 2 FAT sectors, and then
    // 203 still needs 2, so the loop stops.
    for (;;) {
        const int total = fatSectors + difatSectors + 1 + streamSectors;
        const int needFat = (total + fatEntriesPerSector - 1) / fatEntriesPerSector;
        // Each DIFAT sector holds 127 FAT sector numbers plus a link to the next, so the division
        // rounds up by 127.
        const int needDifat = needFat > headerDifatEntries ? (needFat - headerDifatEntries + 126) / 127 : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    // Sectors in order: FAT, DIFAT, directory, stream.
    const quint32 firstDifat = quint32(fatSectors);
    const quint32 directorySector = quint32(fatSectors + difatSectors);
    const quint32 firstStreamSector = directorySector + 1;

    // The FAT fills whole sectors, and entries past the last used sector stay free.
    std::vector<quint32> fat(std::size_t(fatSectors * fatEntriesPerSector), freeSect);
    for (int i = 0; i < fatSectors; ++i)
        fat[std::size_t(i)] = fatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + quint32(i)] = difSect;
    fat[directorySector] = endOfChain;
    for (int i = 0; i < streamSectors; ++i)
        fat[firstStreamSector + quint32(i)] = i + 1 < streamSectors ? firstStreamSector + quint32(i) + 1 : endOfChain;

    QByteArray header(sectorSize, '\0');
    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = char(signature[i]);
    // These are the standard header fields: minor and major version, byte order mark, sector shift
    // 9 (512 bytes) and mini sector shift 6. They are followed by the FAT count, the directory
    // start, the cut-off, an empty mini FAT and the DIFAT start and count.
    put16(header, 24, 0x003E);
    put16(header, 26, 0x0003);
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put16(header, 32, 6);
    put32(header, 44, quint32(fatSectors));
    put32(header, 48, directorySector);
    put32(header, 56, miniStreamCutoff);
    put32(header, 60, endOfChain);
    put32(header, 64, 0);
    put32(header, 68, difatSectors > 0 ? firstDifat : endOfChain);
    put32(header, 72, quint32(difatSectors));
    for (int i = 0; i < headerDifatEntries; ++i)
        put32(header, 76 + i * 4, i < fatSectors ? quint32(i) : freeSect);

    QByteArray head = header;
    QByteArray fatBytes(fatSectors * sectorSize, '\0');
    for (std::size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i * 4), fat[i]);
    head += fatBytes;
    for (int d = 0; d < difatSectors; ++d) {
        QByteArray sector(sectorSize, '\0');
        for (int i = 0; i < 127; ++i) {
            const int fatIndex = headerDifatEntries + d * 127 + i;
            put32(sector, i * 4, fatIndex < fatSectors ? quint32(fatIndex) : freeSect);
        }
        // The last slot links to the next DIFAT sector, or ends the chain.
        put32(sector, 127 * 4, d + 1 < difatSectors ? firstDifat + quint32(d) + 1 : endOfChain);
        head += sector;
    }
    // The root's child is entry 1, the stream, and the root has no mini stream. The two blank
    // entries fill the directory sector out to 4 × 128 bytes.
    head += directoryEntry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    head += directoryEntry(name, 2, noStream, firstStreamSector, quint32(recordedSize));
    head += directoryEntry(QString(), 0, noStream, 0, 0);
    head += directoryEntry(QString(), 0, noStream, 0, 0);
    if (out.write(head) != head.size())
        return false;
    const qint64 before = out.pos();
    // The callback must write exactly streamSize bytes; otherwise the result is false and the
    // output is left partial.
    if (!writeStream(out) || out.pos() - before != streamSize)
        return false;
    // A short stream is padded to the cut-off, so that it needs no mini stream; every stream
    // to whole sectors.
    const QByteArray padding(qsizetype(qint64(streamSectors) * sectorSize - streamSize), '\0');
    return out.write(padding) == padding.size();
}

// Runs the same writer into an in-memory buffer; the boolean result is not passed on.
QByteArray compoundFile(const QString& name, QByteArray stream)
{
    QByteArray file;
    QBuffer out(&file);
    out.open(QIODevice::WriteOnly);
    writeCompoundFile(out, name, stream.size(), [&stream](QIODevice& device) {
        return device.write(stream) == stream.size();
    });
    return file;
}

} // namespace report
