#pragma once

#include <QList>

#include "ui/FormBase.h"
#include "core/maintenance/ImportJobs.h"
#include "core/maintenance/MaintenanceStatements.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TStringGrid;
class TFrmDataGuideModify;

// The hub of question-bank maintenance: question listings of subject 1 or 4 by keyword, chapter
// or category, the import and export tabs, and the guide article list. Opens the question
// editor, the bulk import window and the guide article editor.
class TFrmDataManager : public TFormBase {
    Q_OBJECT
public:
    TFrmDataManager(AppServices *svc, QWidget *parent);

    QPushButton *btnUpdateTest = nullptr;
    QTabWidget *sPageControl1 = nullptr;
    QWidget *sTabSheet1 = nullptr, *sTabSheet2 = nullptr, *sTabSheet3 = nullptr, *sTabSheet4 = nullptr;

    // Tab "试题管理".
    QRadioButton *rbtnKm1 = nullptr, *rbtnKm4 = nullptr;
    QLabel *lblTotalTest = nullptr;
    QPushButton *btnShowModifyFrm = nullptr;
    QLineEdit *edKeyword = nullptr;
    QPushButton *btnSearch = nullptr;
    QTabWidget *tabFilter = nullptr;  // pages "章节分类" and "专项分类"
    QWidget *tabChapters = nullptr, *tabSpecial = nullptr;
    QGroupBox *gbChapter1 = nullptr, *gbChapter4 = nullptr, *gbSpecial = nullptr;
    QList<QCheckBox *> chapterKm1, chapterKm4;  // cbChapterKm1_1 …, cbChapterKm4_1 …
    QList<QCheckBox *> specialBoxes;            // cbSpecialA … cbSpecialR, letter order
    QList<QCheckBox *> specialInGroupOrder;     // as they stand in gbSpecial
    TStringGrid *sg = nullptr;

    // Tab "导入数据": the controls of the spreadsheet and picture import.
    QLabel *sLabel2 = nullptr, *lblTotal = nullptr, *lblSuccess = nullptr, *lblLess = nullptr;
    QLabel *lblFailed = nullptr;  // rows refused or failed by the last import
    QPushButton *btnStop = nullptr, *btnView = nullptr;
    QLineEdit *edExcel = nullptr;
    QPushButton *btnImport1 = nullptr, *btnImport4 = nullptr, *btnImportPic1 = nullptr, *btnImportPic4 = nullptr,
                *btnImportAll = nullptr;
    // Set by btnStop; cleared by each import as it starts and tested once per row.
    bool StopFlag = false;
    // An import lets window events run and shows its counts once per row, but not more often
    // than every so many milliseconds (repainting the counts after each row would cost more
    // than storing the row).
    int ImportEventInterval = 40;

    // Tab "导出EXCEL".
    QPushButton *btnExportKm1 = nullptr, *btnExportKm4 = nullptr;
    TStringGrid *sgExport = nullptr;
    QLabel *lblExportFile = nullptr;  // where the last exported workbook was written

    // Tab "指导信息管理".
    QComboBox *cbGuide = nullptr;
    QPushButton *btnOpenDataGuideModify = nullptr;
    TStringGrid *sgGuide = nullptr;

    Maintenance::Subject CurrentSubject() const;
    // Reloads the article list of the chosen guide table.
    void LoadGuideList();

    // Imports the sheet named like the question table from the spreadsheet of edExcel.
    void ImportQuestionSheet(const QString &questionTable);
    // Imports the picture files named by the questions of one subject.
    void ImportPictures(const maintenance::SubjectTables &subject);

signals:
    // Questions or pictures were added to the bank.
    void bankChanged();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *buildTestsTab();
    QWidget *buildImportTab();
    QWidget *buildExportTab();
    QWidget *buildGuideTab();
    void FormCreate();
    TFrmDataGuideModify *guideEditor() const;

    void subjectChosen();
    void btnSearchClick();
    void CBChapterShow_Click();
    void CBSpecialShow_Click();
    void btnShowModifyFrmClick();
    // Opens the question editor on the listed question of a row (double-click or Enter).
    void sgDblClick(int row);
    Maintenance::Subject listedSubject_ = Maintenance::Subject::Km1;
    void btnUpdateTestClick();
    void btnOpenDataGuideModifyClick();
    void sgGuideDblClick(int row);
    void btnViewClick();
    void btnImportAllClick();
    void exportTable(const QString &questionTable);
    // Runs an import with the controls that could start another one disabled.
    void runImport(const std::function<void(const maintenance::ImportHooks &)> &job);
    void showPictureFolder();
    bool importing_ = false;
    // Runs a listing of the chosen subject into sg with its total.
    void showListing(const QString &sql, const QVariantList &params = {});
};
