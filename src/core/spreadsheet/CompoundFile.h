#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// Reading the streams of an OLE compound file ([MS-CFB]): the container of .xls workbooks and
// of password-protected .xlsx packages. Every sector number, chain and size is checked against
// the file, so a damaged or hostile file raises CompoundError instead of reading out of bounds
// or looping.
namespace spreadsheet::detail {

class CompoundError : public std::runtime_error {
public:
    explicit CompoundError(const QString &what)
        : std::runtime_error(what.toStdString()), what_(what) {}
    const QString &what_text() const { return what_; }

private:
    QString what_;
};

class CompoundFile {
public:
    // The whole file; raises CompoundError when its header or tables are damaged.
    explicit CompoundFile(QByteArray bytes);

    // The names of the streams (at any depth).
    QStringList StreamNames() const;
    bool HasStream(const QString &name) const;  // names compare without case
    // The content of the first stream of that name; raises CompoundError when it is damaged.
    QByteArray Stream(const QString &name) const;

private:
    struct Entry {
        QString name;
        int type = 0;  // 1 storage, 2 stream, 5 root
        quint32 start = 0;
        quint64 size = 0;
    };
    quint32 U32(qint64 offset) const;
    // The sectors of a chain from start, in order, at most limit of them; every sector number
    // below sectors.
    std::vector<quint32> Chain(const std::vector<quint32> &table, quint32 start, quint64 limit,
                               quint64 sectors) const;
    QByteArray ReadChain(quint32 start, quint64 size) const;
    const Entry *Find(const QString &name) const;

    QByteArray bytes_;
    int sectorShift_ = 9;
    quint64 sectorCount_ = 0;
    std::vector<quint32> fat_;
    std::vector<quint32> miniFat_;
    std::vector<Entry> entries_;
    QByteArray miniStream_;
};

}  // namespace spreadsheet::detail
