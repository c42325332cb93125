#pragma once

#include <QString>
#include <optional>

// The two written subjects. Everything that names a subject (exam papers, mode windows,
// maintenance, the learner's record) uses this one type; its number and tables follow from it.
enum class Subject { Km1, Km4 };

// 1 or 4, as captions and settings write it.
int SubjectNumber(Subject s);
// "tb_Test_Km1" / "tb_Test_Km4".
QString SubjectTable(Subject s);
// The subject of a question table; none for any other name.
std::optional<Subject> SubjectOfTable(const QString &table);
// The subject written as 1 or 4; none for any other number.
std::optional<Subject> SubjectFromNumber(int number);
