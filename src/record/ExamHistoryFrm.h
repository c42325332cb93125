#pragma once

#include "core/record/LearnerRecord.h"
#include "ui/FormBase.h"

class QChart;
class QChartView;
class QHBoxLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QTableWidget;
class QValueAxis;

// "考试记录": every handed-in paper newest first (date and time, subject, bank kind, score, time
// used, 合格 at 90 or more, wrong and unanswered counts), a line chart of the last twenty scores,
// and "错题重练", which practises the wrong and unanswered questions of the chosen paper.
class TFrmExamHistory : public TFormBase {
    Q_OBJECT
public:
    TFrmExamHistory(AppServices *svc, QWidget *parent);

    QLabel *lblSummary = nullptr;
    QTableWidget *tblPapers = nullptr;
    QChartView *chartScores = nullptr;
    QPushButton *btnRetry = nullptr;
    QPushButton *btnClose = nullptr;

    void btnRetryClick();

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void refresh();
    void updateButtons();
    void makeChart();

    QList<LearnerRecord::Paper> papers_;
    QChart *chart_ = nullptr;
    QLineSeries *scores_ = nullptr;
    QLineSeries *passLine_ = nullptr;
    QValueAxis *axisX_ = nullptr;
    QValueAxis *axisY_ = nullptr;
    QHBoxLayout *middle_ = nullptr;
};
