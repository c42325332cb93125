#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

// A complete selection result held in memory, with a cursor over its rows.
class TSQLiteTable {
public:
    enum class Kind { None, Integer, Real, Text, Blob, Date, DateTime };

    // Steps the prepared statement to its end and keeps every row. Raises ESQLiteException
    // through the error callback on a failing step.
    TSQLiteTable() = default;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return static_cast<int>(names_.size()); }
    bool AtEnd() const { return cursor_ >= RowCount(); }
    bool MoveNext();
    void MoveFirst() { cursor_ = 0; }

    int GetFieldIndex(const QString &fieldName) const;
    QString GetFields(int index) const;
    QString GetFieldValByName(const QString &fieldName) const;
    QString FieldTextOrEmpty(int index) const;
    std::optional<QByteArray> FieldBlob(int index) const;
    bool FieldIsNull(int index) const;

    const QStringList &ColumnNames() const { return names_; }
    Kind ColumnKind(int index) const { return kinds_.at(index); }

    // Used while the result is read.
    void setColumns(QStringList upperNames, std::vector<Kind> kinds);
    void appendRow(std::vector<QVariant> values) { rows_.push_back(std::move(values)); }
    static Kind kindOfDeclaredType(const char *declaredType, int storageClass);

private:
    const QVariant &value(int index) const;

    QStringList names_;
    std::vector<Kind> kinds_;
    std::vector<std::vector<QVariant>> rows_;
    int cursor_ = 0;
};

using TableRef = std::unique_ptr<TSQLiteTable>;
