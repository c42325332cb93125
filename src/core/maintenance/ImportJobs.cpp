#include "core/maintenance/ImportJobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/practice/Grading.h"
#include "core/spreadsheet/SpreadsheetReader.h"
#include "data/SqliteBatch.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"
#include "settings/SettingsKeys.h"
#include "settings/IniHelper.h"

namespace maintenance {

namespace {

const QString kEmptyPath = QStringLiteral("请正确选择Excel路径！");
constexpr qint64 kMaxPictureBytes = 32LL << 20;

void Tell(const std::function<void(const QString &)> &f, const QString &text) {
    if (f) f(text);
}

// Runs pending events and answers whether the stop flag is set.
bool Stopped(const ImportHooks &hooks) {
    if (hooks.processEvents) hooks.processEvents();
    return hooks.stopFlag && *hooks.stopFlag;
}

void ClearStop(const ImportHooks &hooks) {
    if (hooks.stopFlag) *hooks.stopFlag = false;
}

void Show(const ImportHooks &hooks, int total, int success, int failed = 0) {
    if (hooks.counts) hooks.counts({total, success, total - success, failed});
}

// Failed rows listed in the final message of an import; the rest are counted.
constexpr int kListedFailures = 20;

QString FinalMessage(int stored, const QStringList &failures, const QString &stoppedNote) {
    QString text = QStringLiteral("成功导入记录：%1").arg(stored) + stoppedNote;
    if (failures.isEmpty()) return text;
    text += QStringLiteral("\r\n失败：%1").arg(failures.size());
    for (int i = 0; i < failures.size() && i < kListedFailures; ++i)
        text += QStringLiteral("\r\n") + failures[i];
    if (failures.size() > kListedFailures)
        text += QStringLiteral("\r\n……另有 %1 行未列出").arg(failures.size() - kListedFailures);
    return text;
}

// One line for a row the bank refused: the bank's own reason, without the statement.
QString BankRefusal(const QString &errorText) {
    const int at = errorText.lastIndexOf(QStringLiteral("\": "));
    QString reason = at >= 0 ? errorText.mid(at + 3) : errorText;
    reason.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("题库未能保存这一行（%1）").arg(reason.trimmed());
}

QList<int> ChapterNumbers(const QString &questionTable) {
    const QString view = questionTable == Km1Tables().questions ? QStringLiteral("vb_Chapter_Km1")
                                                                : QStringLiteral("vb_Chapter_Km4");
    TableRef t = RunSelection(StatementText({" select id ", " from " + view}));
    QList<int> ids;
    for (; !t->AtEnd(); t->MoveNext()) ids << t->FieldTextOrEmpty(0).toInt();
    return ids;
}

// What a final count adds when the import was stopped.
QString StoppedNote(bool stopped, int remaining) {
    return stopped ? QStringLiteral("（导入已停止，剩余 %1 条未导入）").arg(remaining) : QString();
}

const SubjectTables &Checked(const SubjectTables &s) {
    if (s == Km1Tables() || s == Km4Tables()) return s;
    throw std::invalid_argument("unknown question table");
}

}  // namespace

const SubjectTables &Km1Tables() {
    static const SubjectTables t{QStringLiteral("tb_Test_Km1"), QStringLiteral("tb_Pic_Km1"),
                                 QStringLiteral("Picture_Km1")};
    return t;
}

const SubjectTables &Km4Tables() {
    static const SubjectTables t{QStringLiteral("tb_Test_Km4"), QStringLiteral("tb_Pic_Km4"),
                                 QStringLiteral("Picture_Km4")};
    return t;
}

std::optional<QString> QuestionRowProblem(const QStringList &values, const QList<int> &chapters,
                                          const QString &subjectName) {
    const QString chapter = values.value(0).trimmed();
    const QString special = values.value(1);
    const QString question = values.value(2);
    const QString answer = values.value(8).trimmed();
    if (chapter.isEmpty()) return QStringLiteral("章节（ChapterID）为空");
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,9}$"));
    QStringList known;
    for (int c : chapters) known << QString::number(c);
    const QString knownText = known.isEmpty() ? QStringLiteral("题库中没有%1的章节").arg(subjectName)
                                              : QStringLiteral("应为 %1 之一").arg(known.join(QStringLiteral("、")));
    if (!wholeNumber.match(chapter).hasMatch() || !chapters.contains(chapter.toInt()))
        return QStringLiteral("章节（ChapterID）“%1”不是%2的章节（%3）")
            .arg(chapter.left(20), subjectName, knownText);
    if (question.trimmed().isEmpty()) return QStringLiteral("题目（Question）为空");
    static const QRegularExpression single(QStringLiteral("^[ABCD]$"));
    static const QRegularExpression multiple(QStringLiteral("^A?B?C?D?$"));
    switch (Grading::TypeOf(special)) {
        case Grading::Type::None:
            return QStringLiteral("专项分类（SpecialID）“%1”中没有题型字母（C 单选、D 多选、E 判断）")
                .arg(special.left(20));
        case Grading::Type::Single:
            if (single.match(answer).hasMatch()) return std::nullopt;
            return QStringLiteral("单选题的答案（Answer）应为 A、B、C、D 中的一个字母，而不是“%1”")
                .arg(answer.left(20));
        case Grading::Type::Multiple:
            if (answer.size() >= 2 && multiple.match(answer).hasMatch()) return std::nullopt;
            return QStringLiteral(
                       "多选题的答案（Answer）应为 A、B、C、D 中的二至四个字母，按 A、B、C、D 的顺序，而不是“%1”")
                .arg(answer.left(20));
        case Grading::Type::TrueFalse:
            if (answer == QStringLiteral("对") || answer == QStringLiteral("错")) return std::nullopt;
            return QStringLiteral("判断题的答案（Answer）应为“对”或“错”，而不是“%1”").arg(answer.left(20));
    }
    return std::nullopt;
}

const QStringList &QuestionSheetColumns() {
    static const QStringList columns{"ChapterID", "SpecialID", "Question", "PicName", "OptionA",
                                     "OptionB",   "OptionC",   "OptionD",  "Answer",  "Analysis"};
    return columns;
}

ImportCounts ImportQuestionSheet(const QString &sheetPath, const QString &questionTable,
                                 const ImportHooks &hooks) {
    ClearStop(hooks);
    if (questionTable != Km1Tables().questions && questionTable != Km4Tables().questions)
        throw std::invalid_argument("unknown question table");
    const QString path = sheetPath.trimmed();
    if (path.isEmpty()) {
        Tell(hooks.message, kEmptyPath);
        return {};
    }
    // The whole sheet is read and checked before anything is stored.
    const spreadsheet::Sheet sheet =
        spreadsheet::ReadSheet(path, questionTable, QuestionSheetColumns());
    const int total = sheet.RecordCount();
    Show(hooks, total, 0);

    QList<int> columns;
    for (const QString &name : QuestionSheetColumns()) columns << sheet.Column(name);
    QStringList fragments{" insert into " + questionTable,
                          " ( ChapterID,SpecialID,Question,PicName,OptionA,OptionB,",
                          " OptionC,OptionD,Answer,Analysis,isWrong,WrongTimes ) values( "};
    for (int i = 0; i < columns.size(); ++i) fragments << QStringLiteral("?,");
    fragments << QStringLiteral("0,0)");
    const QString sql = StatementText(fragments);

    const QList<int> chapters = ChapterNumbers(questionTable);
    const QString subjectName = questionTable == Km1Tables().questions ? QStringLiteral("科目一")
                                                                       : QStringLiteral("科目四");
    QStringList failures;
    auto fail = [&](int record, const QString &reason) {
        failures << QStringLiteral("第 %1 行：%2").arg(sheet.RowNumber(record)).arg(reason);
        Tell(hooks.rowFailed, failures.last());
    };

    TSQLiteBatch batch(hooks.batchSize);
    int stored = 0;
    bool stopped = false;
    try {
        for (int r = 0; r < total; ++r) {
            const QStringList &record = sheet.records[size_t(r)];
            if ((stopped = Stopped(hooks))) break;
            QStringList values;
            std::optional<QString> problem;
            for (int i = 0; i < columns.size(); ++i) {
                values << record.value(columns[i]);
                if (!problem && sheet.FormulaWithoutValue(r, columns[i]))
                    problem = QStringLiteral("“%1”列的单元格是公式，但文件中没有它的计算结果"
                                             "（请在Excel或WPS中打开、保存后再导入）")
                                  .arg(QuestionSheetColumns()[i]);
            }
            if (!problem) problem = QuestionRowProblem(values, chapters, subjectName);
            if (problem) {
                fail(r, *problem);
                Show(hooks, total, stored, failures.size());
                continue;
            }
            values[0] = values[0].trimmed();
            values[8] = values[8].trimmed();
            QVariantList params;
            for (const QString &v : values) params << v;
            QString error;
            if (batch.Run(sql, params, &error)) {
                ++stored;
                batch.Done();
            } else {
                stored -= batch.TakeLost();
                fail(r, BankRefusal(error));
            }
            Show(hooks, total, stored, failures.size());
        }
        batch.Commit();
    } catch (const ESQLiteException &) {
        Show(hooks, total, batch.Committed(), failures.size());
        throw;
    }
    Tell(hooks.message,
         FinalMessage(stored, failures, StoppedNote(stopped, total - stored - int(failures.size()))));
    return {total, stored, total - stored, int(failures.size())};
}

ImportCounts ImportPictures(const QString &sheetPath, const SubjectTables &subject,
                            const ImportHooks &hooks) {
    const SubjectTables &s = Checked(subject);
    const QString folder = PictureFolder(sheetPath, s.folder);
    if (folder.isEmpty()) {
        Tell(hooks.message, kEmptyPath);
        return {};
    }
    // One picture row per name: names already present keep their row.
    RunStatement(
        StatementText({" insert into " + s.pictures + "( PicName)",
                       " select distinct PicName from " + s.questions + " where PicName <> ''",
                       " and PicName not in ( select PicName from " + s.pictures +
                           " where PicName is not null )"}));
    ClearStop(hooks);
    TableRef rows = RunSelection(
        StatementText({" select id,PicName ", " from " + s.pictures, " where PicName <> ''"}));
    const int total = rows->RowCount();
    Show(hooks, total, 0);
    // An empty result has no columns to look up.
    const int idColumn = total ? rows->GetFieldIndex(QStringLiteral("id")) : 0;
    const int nameColumn = total ? rows->GetFieldIndex(QStringLiteral("PicName")) : 0;

    TSQLiteBatch batch(hooks.batchSize);
    int count = 0;
    bool stopped = false;
    QStringList skipped;  // "name：reason" of the pictures that could not be imported
    try {
        for (; !rows->AtEnd(); rows->MoveNext()) {
            if ((stopped = Stopped(hooks))) break;
            bool ok = false;
            const QString idText = rows->FieldTextOrEmpty(idColumn);
            const qlonglong id = idText.toLongLong(&ok);
            const QString name = rows->FieldTextOrEmpty(nameColumn);
            if (!ok) {
                skipped << QStringLiteral("%1：图片表中的编号“%2”无效").arg(name, idText);
                continue;
            }
            const PictureRead picture = ReadPicture(folder, name);
            if (!picture.problem.isEmpty()) {
                skipped << name + QStringLiteral("：") + picture.problem;
                continue;
            }
            batch.Exec(StatementText({" update " + s.pictures, " set Pic = ? ",
                                      " where id = " + QString::number(id)}),
                       {picture.bytes});
            batch.Done();
            ++count;
            Show(hooks, total, count);
        }
        batch.Commit();
    } catch (...) {
        // Pictures stored before the failing one stay stored.
        try {
            batch.Commit();
        } catch (const ESQLiteException &) {
        }
        Show(hooks, total, batch.Committed());
        throw;
    }
    Show(hooks, total, count);
    QString text = QStringLiteral("成功导入图片数量:%1").arg(count) + StoppedNote(stopped, total - count);
    if (!skipped.isEmpty()) {
        constexpr int kListed = 20;
        text += QStringLiteral("\r\n未导入 %1 张（图片文件夹：%2）：")
                    .arg(skipped.size())
                    .arg(QDir::toNativeSeparators(folder));
        for (const QString &line : skipped.mid(0, kListed)) text += QStringLiteral("\r\n") + line;
        if (skipped.size() > kListed)
            text += QStringLiteral("\r\n……另有 %1 张").arg(skipped.size() - kListed);
    }
    Tell(hooks.message, text);
    return {total, count, total - count};
}

void ImportAll(const QString &sheetPath, const ImportHooks &hooks) {
    // The four results are told together, each naming its subject; what an error cut short is
    // told before the error goes on.
    QStringList told;
    ImportHooks step = hooks;
    QString subject;
    step.message = [&](const QString &text) { told << subject + text; };
    auto tellAll = [&] {
        if (!told.isEmpty()) Tell(hooks.message, told.join(QStringLiteral("\r\n")));
    };
    try {
        for (const SubjectTables *s : {&Km1Tables(), &Km4Tables()}) {
            subject = s == &Km1Tables() ? QStringLiteral("【科目一】") : QStringLiteral("【科目四】");
            ImportQuestionSheet(sheetPath, s->questions, step);
            ImportPictures(sheetPath, *s, step);
        }
    } catch (...) {
        tellAll();
        throw;
    }
    tellAll();
}

QString DocumentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString DefaultSpreadsheetPath() {
    return QDir::toNativeSeparators(DocumentsFolder() + QStringLiteral("/RoadQuiz_Excel.xls"));
}

QString PictureRoot(const QString &sheetPath) {
    const QString configured =
        ReadText(SettingsKey::Section, SettingsKey::PictureFolder, QString()).trimmed();
    if (!configured.isEmpty()) return QDir::cleanPath(configured);
    const QString path = sheetPath.trimmed();
    if (path.isEmpty()) return QString();
    return QDir::cleanPath(QFileInfo(path).absolutePath() + QStringLiteral("/RoadQuiz_Picture"));
}

QString PictureFolder(const QString &sheetPath, const QString &folderName) {
    const QString root = PictureRoot(sheetPath);
    return root.isEmpty() ? QString() : root + QLatin1Char('/') + folderName;
}

std::optional<QString> UnsafePictureName(const QString &name) {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("含有路径分隔符");
    if (name.contains(QLatin1String(".."))) return QStringLiteral("含有“..”");
    if (name.contains(QLatin1Char(':'))) return QStringLiteral("含有盘符或冒号");
    if (QDir::isAbsolutePath(name)) return QStringLiteral("是绝对路径");
    for (const QChar ch : name)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) return QStringLiteral("含有控制字符");
    if (name.trimmed().isEmpty() || name == QLatin1String(".")) return QStringLiteral("不是文件名");
    return std::nullopt;
}

bool IsJpegOrGif(const QByteArray &head) {
    return head.startsWith("\xFF\xD8\xFF") || head.startsWith("GIF87a") ||
           head.startsWith("GIF89a");
}

PictureRead ReadPicture(const QString &folder, const QString &name) {
    if (const auto why = UnsafePictureName(name))
        return {{}, QStringLiteral("名称%1，不是图片文件夹中的文件名").arg(*why)};
    const QFileInfo info(folder + QLatin1Char('/') + name);
    if (!info.exists()) return {{}, QStringLiteral("找不到该文件")};
    // Only a regular file whose real path lies inside the folder: a symbolic link may lead
    // anywhere.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = info.canonicalFilePath();
    if (root.isEmpty() || real.isEmpty() || !real.startsWith(root + QLatin1Char('/')))
        return {{}, QStringLiteral("是指向图片文件夹以外的链接，未读取")};
    const QFileInfo target(real);
    if (!target.isFile()) return {{}, QStringLiteral("不是普通文件")};
    if (target.size() == 0) return {{}, QStringLiteral("是空文件")};
    if (target.size() > kMaxPictureBytes) return {{}, QStringLiteral("过大（超过 32 MB）")};
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("无法读取")};
    const QByteArray bytes = file.read(kMaxPictureBytes + 1);
    if (bytes.isEmpty()) return {{}, QStringLiteral("是空文件")};
    if (bytes.size() > kMaxPictureBytes) return {{}, QStringLiteral("过大（超过 32 MB）")};
    if (!IsJpegOrGif(bytes)) return {{}, QStringLiteral("不是JPEG或GIF图片")};
    return {bytes, {}};
}

QByteArray ReadPictureFile(const QString &folder, const QString &name) {
    const PictureRead r = ReadPicture(folder, name);
    if (!r.problem.isEmpty())
        throw PictureError(QStringLiteral("图片“%1”%2。图片文件夹：%3")
                               .arg(name, r.problem, QDir::toNativeSeparators(folder)));
    return r.bytes;
}

}  // namespace maintenance
