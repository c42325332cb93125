#include "core/spreadsheet/CompoundFile.h"

#include <QtEndian>

namespace spreadsheet::detail {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kMiniSectorSize = 64;
constexpr quint32 kMiniCutoff = 4096;

[[noreturn]] void Damaged(const char *what) { throw CompoundError(QString::fromLatin1(what)); }

}  // namespace

quint32 CompoundFile::U32(qint64 offset) const {
    if (offset < 0 || offset + 4 > bytes_.size()) Damaged("header");
    return qFromLittleEndian<quint32>(bytes_.constData() + offset);
}

CompoundFile::CompoundFile(QByteArray bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < 512 || !bytes_.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        Damaged("signature");
    const quint16 shift = qFromLittleEndian<quint16>(bytes_.constData() + 0x1E);
    const quint16 miniShift = qFromLittleEndian<quint16>(bytes_.constData() + 0x20);
    if ((shift != 9 && shift != 12) || miniShift != 6) Damaged("sector size");
    sectorShift_ = shift;
    const quint64 sectorSize = 1u << shift;
    sectorCount_ = (quint64(bytes_.size()) + sectorSize - 1) / sectorSize - 1;
    const quint32 fatSectors = U32(0x2C);
    const quint32 firstDir = U32(0x30);
    if (U32(0x38) != kMiniCutoff) Damaged("mini stream cutoff");
    const quint32 firstMiniFat = U32(0x3C);
    const quint32 miniFatSectors = U32(0x40);
    quint32 difat = U32(0x44);
    const quint32 difatSectors = U32(0x48);
    if (fatSectors > sectorCount_ || miniFatSectors > sectorCount_ || difatSectors > sectorCount_)
        Damaged("table size");

    // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
    std::vector<quint32> fatList;
    for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i) fatList.push_back(U32(0x4C + 4 * i));
    const quint32 perSector = quint32(sectorSize / 4);
    for (quint32 n = 0; fatList.size() < fatSectors; ++n) {
        if (n >= difatSectors || difat >= sectorCount_) Damaged("DIFAT");
        const qint64 base = qint64(difat + 1) << shift;
        for (quint32 i = 0; i + 1 < perSector && fatList.size() < fatSectors; ++i)
            fatList.push_back(U32(base + 4 * i));
        difat = U32(base + 4 * (perSector - 1));
    }
    fat_.reserve(size_t(fatSectors) * perSector);
    for (quint32 s : fatList) {
        if (s >= sectorCount_) Damaged("FAT sector");
        const qint64 base = qint64(s + 1) << shift;
        for (quint32 i = 0; i < perSector; ++i) fat_.push_back(U32(base + 4 * i));
    }

    // Directory entries of 128 bytes.
    const QByteArray dir = ReadChain(firstDir, quint64(-1));
    for (qint64 at = 0; at + 128 <= dir.size(); at += 128) {
        const char *e = dir.constData() + at;
        Entry entry;
        entry.type = quint8(e[0x42]);
        const quint16 nameBytes = qFromLittleEndian<quint16>(e + 0x40);
        if (entry.type != 0 && nameBytes >= 2 && nameBytes <= 64)
            entry.name = QString::fromUtf16(reinterpret_cast<const char16_t *>(e), nameBytes / 2 - 1);
        entry.start = qFromLittleEndian<quint32>(e + 0x74);
        entry.size = qFromLittleEndian<quint64>(e + 0x78);
        if (shift == 9) entry.size &= 0xFFFFFFFFu;  // version 3 keeps only the low half
        entries_.push_back(entry);
    }
    if (entries_.empty() || entries_[0].type != 5) Damaged("root entry");

    if (miniFatSectors > 0) {
        const QByteArray table = ReadChain(firstMiniFat, quint64(miniFatSectors) * sectorSize);
        for (qint64 at = 0; at + 4 <= table.size(); at += 4)
            miniFat_.push_back(qFromLittleEndian<quint32>(table.constData() + at));
        if (entries_[0].size > 0) miniStream_ = ReadChain(entries_[0].start, entries_[0].size);
    }
}

std::vector<quint32> CompoundFile::Chain(const std::vector<quint32> &table, quint32 start,
                                         quint64 limit, quint64 sectors) const {
    std::vector<quint32> chain;
    for (quint32 s = start; s != kEndOfChain;) {
        // A chain visits each sector once at most: a longer one has a loop.
        if (s == kFree || s >= table.size() || s >= sectors || chain.size() >= sectors)
            Damaged("sector chain");
        if (chain.size() >= limit) break;
        chain.push_back(s);
        s = table[s];
    }
    return chain;
}

QByteArray CompoundFile::ReadChain(quint32 start, quint64 size) const {
    const quint64 sectorSize = 1u << sectorShift_;
    const quint64 sectors = size == quint64(-1) ? quint64(-1) : (size + sectorSize - 1) / sectorSize;
    if (sectors != quint64(-1) && sectors > sectorCount_) Damaged("stream size");
    QByteArray out;
    for (quint32 s : Chain(fat_, start, sectors, sectorCount_)) {
        if (s >= sectorCount_) Damaged("sector number");
        const qint64 base = qint64(s + 1) << sectorShift_;
        out.append(bytes_.mid(base, qint64(sectorSize)));
    }
    if (size != quint64(-1)) {
        if (quint64(out.size()) < size) Damaged("stream shorter than its size");
        out.truncate(qint64(size));
    }
    return out;
}

QStringList CompoundFile::StreamNames() const {
    QStringList names;
    for (const Entry &e : entries_)
        if (e.type == 2) names << e.name;
    return names;
}

const CompoundFile::Entry *CompoundFile::Find(const QString &name) const {
    for (const Entry &e : entries_)
        if (e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

bool CompoundFile::HasStream(const QString &name) const { return Find(name) != nullptr; }

QByteArray CompoundFile::Stream(const QString &name) const {
    const Entry *e = Find(name);
    if (!e) Damaged("stream missing");
    if (e->size > quint64(bytes_.size())) Damaged("stream size");
    if (e->size >= kMiniCutoff) return ReadChain(e->start, e->size);
    const quint64 sectors = (e->size + kMiniSectorSize - 1) / kMiniSectorSize;
    QByteArray out;
    for (quint32 s : Chain(miniFat_, e->start, sectors, quint64(miniStream_.size()) / kMiniSectorSize)) {
        const qint64 base = qint64(s) * kMiniSectorSize;
        if (base + kMiniSectorSize > miniStream_.size()) Damaged("mini sector");
        out.append(miniStream_.mid(base, kMiniSectorSize));
    }
    if (quint64(out.size()) < e->size) Damaged("stream shorter than its size");
    out.truncate(qint64(e->size));
    return out;
}

}  // namespace spreadsheet::detail
