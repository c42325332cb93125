#pragma once

#include "ui/FormBase.h"

class QBarCategoryAxis;
class QBarSeries;
class QChart;
class QChartView;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QValueAxis;

// "学习统计": for a bank kind, every chapter and special category with its questions, how many
// were answered, the right rate and the questions in the wrong book; the overall line; a bar
// chart of the right rate per chapter; and the estimated exam score with what to practise next.
// Everything is read from the learner's record and the bank each time the window is shown or the
// bank kind is changed in it.
class TFrmStatistics : public TFormBase {
    Q_OBJECT
public:
    TFrmStatistics(AppServices *svc, QWidget *parent);

    // Shows the window for a bank kind (1-5).
    void ShowFor(int bankKind);

    QComboBox *cbBankKind = nullptr;
    QLabel *lblOverall = nullptr;
    QTableWidget *tblChapters = nullptr;
    QTableWidget *tblCategories = nullptr;
    QChartView *chartRates = nullptr;
    QLabel *lblEstimate = nullptr;
    QLabel *lblDue = nullptr;        // today's review: due today and in the next 7 days
    QLabel *lblReadiness = nullptr;  // recent papers and the expected score
    QPushButton *btnClose = nullptr;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void refresh();
    void makeChart();

    int kind_ = 1;
    QChart *chart_ = nullptr;
    QBarSeries *bars_ = nullptr;
    QBarCategoryAxis *axisX_ = nullptr;
    QValueAxis *axisY_ = nullptr;
    QHBoxLayout *middle_ = nullptr;
};
