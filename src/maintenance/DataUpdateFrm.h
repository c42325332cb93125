#pragma once

#include "ui/FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class TCellTable;

// Bulk question import: the maintainer pastes the source of a question-list page, the analysis
// cuts it into question rows of an editable grid, the maintainer completes the rows (analysis,
// picture name) and saves a range of rows under a chapter of subject 1 or subject 4. The window
// keeps its contents while hidden.
class TFrmDataUpdate : public TFormBase {
    Q_OBJECT
public:
    TFrmDataUpdate(AppServices *services, QWidget *parent);

    QTabWidget *sPageControl1;
    QWidget *sTabSheet1, *sTabSheet2;
    QComboBox *cbKm1, *cbKm4;
    QLineEdit *edBeginKm1, *edEndKm1, *edBeginKm4, *edEndKm4;
    QPushButton *btnSaveKm1, *btnSaveKm4;
    QLabel *lblSaveResult;  // one line after each save: inserted, failed, skipped, how the range was cut
    QProgressBar *pbSave;    // rows of the range gone through, while a save runs
    QPushButton *btnStopSave;  // stops a running save (shown while it runs)
    QPlainTextEdit *memHtml, *memView;
    QTableView *sg;
    QPushButton *btnAnalysis, *sButton2, *btnMsg;
    QMenu *popGo;
    QAction *menuNLine, *menuFirstLine, *menuLastLine;

    // The grid's cells, hidden rows included.
    TCellTable &Cells() const { return *cells_; }
    // The grid row shown in memView (0 when no data row is current).
    int CurrentRow() const;
    // True while the analysis runs.
    bool Analysing() const { return analysing_; }
    // True while a save runs.
    bool Saving() const { return saving_; }
    // How often the analysis and a save let window events run, in ms (0: after every match or row).
    void SetEventInterval(int ms) { eventInterval_ = ms; }
    // Rows per committed transaction of a save.
    void SetSaveBatchSize(int rows) { saveBatchSize_ = rows; }

signals:
    // Questions were added to the bank.
    void bankChanged();

protected:
    void FormShow() override;

private:
    void btnAnalysisClick();
    void sButton2Click();
    void sgClick();
    void btnSaveKm1Click();
    void btnSaveKm4Click();
    void menuNLineClick();
    void menuFirstLineClick();
    void menuLastLineClick();

    void SaveRows(int subject, const QComboBox *chapter, const QLineEdit *begin, const QLineEdit *end);
    // Makes a data row current; false when there is no such row.
    bool SetCurrentRow(int row);
    void SetBusy(bool busy);
    QWidget *buildSaveTab(int subject, QComboBox *&cb, QLineEdit *&begin, QLineEdit *&end, QPushButton *&save);

    TCellTable *cells_;
    QSplitter *splitter_;
    bool analysing_ = false;
    bool saving_ = false;
    bool stopSave_ = false;
    int eventInterval_ = 40;
    int saveBatchSize_ = 200;
};
