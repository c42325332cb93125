#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

// The bulk imports of the maintenance window, free of widgets: questions from a spreadsheet
// sheet into a question table, and picture files from the picture folder into a picture
// table. Both store in batches on one connection, so a stop keeps every row stored before it
// and a crash leaves a sound bank holding a whole number of rows.
namespace maintenance {

// One subject's tables and picture folder name.
struct SubjectTables {
    QString questions;  // "tb_Test_Km1"
    QString pictures;   // "tb_Pic_Km1"
    QString folder;     // "Picture_Km1"
    bool operator==(const SubjectTables &) const = default;
};
const SubjectTables &Km1Tables();
const SubjectTables &Km4Tables();

// The columns a question sheet must have (any order; other columns are ignored).
const QStringList &QuestionSheetColumns();

// The counts shown while an import runs.
struct ImportCounts {
    int total = 0;      // rows to import
    int success = 0;    // rows stored so far
    int remaining = 0;  // total - success (failed rows stay remaining)
    int failed = 0;     // rows refused or failed so far
    bool operator==(const ImportCounts &) const = default;
};

// Why a question row cannot be stored so that the windows can show, answer and edit it, or
// nothing when it can. values: the row's texts in the order of QuestionSheetColumns();
// chapters: the chapter numbers of the subject; subjectName: "科目一" or "科目四". The chapter
// must be one of them (a whole number), the question not blank, and the answer valid for the
// question type given by the category letters ("C" one letter A-D, "D" two to four letters in
// A-D order, "E" 对 or 错; the last of them present decides).
std::optional<QString> QuestionRowProblem(const QStringList &values, const QList<int> &chapters,
                                          const QString &subjectName);

// How an import talks to its window. Every member may be left empty.
struct ImportHooks {
    // The stop flag shared by the imports: cleared by each import as it starts and tested once
    // per row, right after processEvents.
    bool *stopFlag = nullptr;
    // Lets pending window events run; called once per row before the stop test.
    std::function<void()> processEvents;
    // The counts: once the total is known, then after every row.
    std::function<void(const ImportCounts &)> counts;
    // A text for the user: the empty-path notice and the final count of each import.
    std::function<void(const QString &)> message;
    // The reason one question row was refused or could not be stored ("第 5 行：…", the
    // sheet's row number); the import goes on. The final message lists them too.
    std::function<void(const QString &)> rowFailed;
    // Rows per committed batch.
    int batchSize = 200;
};

// A picture that cannot be imported: an unsafe name, a missing or unreadable file, a file that
// is not a JPEG or GIF picture. The message names the file and the folder.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Imports the sheet named like the question table from the spreadsheet file into the table
// (a fixed table name: "tb_Test_Km1" or "tb_Test_Km4"). An empty path (after trimming) gives
// the message "请正确选择Excel路径！" and imports nothing. A file that cannot be read, a missing
// sheet or column raise spreadsheet::SheetError before anything is stored. A row that
// QuestionRowProblem refuses, or whose cell is a formula without a calculated value, is not
// stored and counts as failed. At the end the message "成功导入记录：" + stored rows, followed,
// when rows failed, by "失败：" + their count and the first of them with row number and reason.
// Raises ESQLiteException when the bank cannot be opened or a batch cannot be committed (the
// counts then show what is stored).
ImportCounts ImportQuestionSheet(const QString &sheetPath, const QString &questionTable,
                                 const ImportHooks &hooks);

// Adds a picture row for every picture name of the question table that the picture table does
// not hold yet, then stores, row by row, the file of every named picture row from the
// subject's picture folder (see PictureFolder). A picture that cannot be imported (see
// ReadPicture) is skipped and stays remaining; the final message "成功导入图片数量:" + count
// lists the skipped names with their reasons. Raises ESQLiteException when a picture cannot be
// stored; pictures stored before stay stored.
ImportCounts ImportPictures(const QString &sheetPath, const SubjectTables &subject,
                            const ImportHooks &hooks);

// The four steps of "import everything": subject-1 questions, subject-1 pictures, subject-4
// questions, subject-4 pictures. A stop ends only the step in progress; an error ends them all.
// Their final messages are told as one, each line naming its subject.
void ImportAll(const QString &sheetPath, const ImportHooks &hooks);

// The user's documents folder (the home folder when there is none): where the spreadsheet path
// box starts and where exports go.
QString DocumentsFolder();
// The starting text of the spreadsheet path box: "RoadQuiz_Excel.xls" in the documents folder.
QString DefaultSpreadsheetPath();

// The folder holding "Picture_Km1" and "Picture_Km4": the settings value "PictureFolder" of
// section "RoadQuiz" when set, otherwise "RoadQuiz_Picture" beside the spreadsheet file.
// Empty when neither is known.
QString PictureRoot(const QString &sheetPath);
// The folder of one subject's pictures (the root with the subject's folder name), or empty.
QString PictureFolder(const QString &sheetPath, const QString &folderName);

// Why a picture name is not a plain file name inside the picture folder (a path separator,
// "..", a drive, an absolute path, a control character), or nothing when it is one.
std::optional<QString> UnsafePictureName(const QString &name);
// True when the bytes begin like a JPEG or a GIF picture.
bool IsJpegOrGif(const QByteArray &head);
// A picture file read from the picture folder, or why it could not be (empty when read).
struct PictureRead {
    QByteArray bytes;
    QString problem;
};
// Reads the picture file `name` in `folder`: a safe plain name (see UnsafePictureName) of a
// regular file whose real path lies inside the folder (a symbolic link leading out of it is
// refused), neither empty nor too large, beginning like a JPEG or GIF picture.
PictureRead ReadPicture(const QString &folder, const QString &name);
// The same, raising PictureError with a message naming the file and the folder.
QByteArray ReadPictureFile(const QString &folder, const QString &name);

}  // namespace maintenance
