#include "record/ExamHistoryFrm.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "core/bank/BankKind.h"
#include "core/exam/Exam.h"
#include "record/RecordViews.h"
#include "ui/AppServices.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"

namespace {

using Exam::kPassMark;
constexpr int kTrendPapers = 20;
const QString kRetryLabel = QStringLiteral("「考试记录／错题重练」");

QString subjectText(const LearnerRecord::Paper &p) {
    const QString s = p.subject == Subject::Km4 ? QStringLiteral("科目四") : QStringLiteral("科目一");
    return p.weakPoints ? s + QStringLiteral("（弱项）") : s;
}

QString kindText(int kind) {
    const QString label = BankKind::BankLabel(kind).section(QStringLiteral("："), 1);
    return label.isEmpty() ? QStringLiteral("—") : label;
}

}  // namespace

TFrmExamHistory::TFrmExamHistory(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmExamHistory"), QStringLiteral("考试记录"), Border::Sizeable) {
    resize(1100, 680);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);
    lblSummary = Controls::Label(this, QStringLiteral("lblSummary"), QString());
    QFont bold = lblSummary->font();
    bold.setBold(true);
    lblSummary->setFont(bold);
    v->addWidget(lblSummary);

    auto *middle = new QHBoxLayout;
    tblPapers = RecordViews::Table(this, QStringLiteral("tblPapers"),
                                   {QStringLiteral("交卷时间"), QStringLiteral("科目"), QStringLiteral("题库"),
                                    QStringLiteral("得分"), QStringLiteral("用时"), QStringLiteral("结果"),
                                    QStringLiteral("答错"), QStringLiteral("未答")});
    middle->addWidget(tblPapers, 6);

    middle_ = middle;  // the chart joins it when first shown
    v->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    btnRetry = Controls::Button(this, QStringLiteral("btnRetry"), QStringLiteral("错题重练(&R)"),
                                QStringLiteral("练习选中试卷中答错和未答的题"), Controls::Focus::Tab);
    btnClose = Controls::Button(this, QStringLiteral("btnClose"), QStringLiteral("关闭"), QString(),
                                Controls::Focus::Tab);
    bottom->addWidget(btnRetry);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    v->addLayout(bottom);

    setTabOrder(tblPapers, btnRetry);  // the chart takes no focus
    setTabOrder(btnRetry, btnClose);
    connect(btnRetry, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnRetryClick(); }));
    connect(btnClose, &QPushButton::clicked, this, GuardedSlot(this, [this] { close(); }));
    connect(tblPapers, &QTableWidget::itemSelectionChanged, this, GuardedSlot(this, [this] { updateButtons(); }));
    connect(tblPapers, &QTableWidget::cellDoubleClicked, this, GuardedSlot(this, [this] { btnRetryClick(); }));
    scrollContent();
}

// The chart is made when the window is first shown, which keeps it out of the program's start-up.
void TFrmExamHistory::makeChart() {
    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("最近 %1 次得分").arg(kTrendPapers));
    chart_->legend()->hide();
    scores_ = new QLineSeries;
    scores_->setName(QStringLiteral("得分"));
    scores_->setPointsVisible(true);
    scores_->setPointLabelsVisible(true);
    scores_->setPointLabelsFormat(QStringLiteral("@yPoint"));
    passLine_ = new QLineSeries;
    passLine_->setName(QStringLiteral("合格线"));
    chart_->addSeries(scores_);
    chart_->addSeries(passLine_);
    axisX_ = new QValueAxis;
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(1);
    axisX_->setTitleText(QStringLiteral("第几次（从早到晚）"));
    axisY_ = new QValueAxis;
    axisY_->setRange(0, 100);
    axisY_->setTickCount(6);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries *s : {scores_, passLine_}) {
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
    }
    chartScores = new QChartView(chart_, this);
    chartScores->setObjectName(QStringLiteral("chartScores"));
    chartScores->setRenderHint(QPainter::Antialiasing);
    chartScores->setMinimumWidth(360);
    chartScores->setFocusPolicy(Qt::NoFocus);  // nothing to do with keys
    middle_->addWidget(chartScores, 5);
}

void TFrmExamHistory::FormShow() {
    centerOnScreen();
    RecordViews::ApplyChosenFont({tblPapers, lblSummary});
    refresh();
    tblPapers->setFocus();
}

void TFrmExamHistory::refresh() {
    papers_ = svc_->Record().Papers();
    QList<QStringList> rows;
    int passed = 0;
    for (const LearnerRecord::Paper &p : papers_) {
        if (p.score >= kPassMark) ++passed;
        rows << QStringList{p.time.toString(QStringLiteral("yyyy-MM-dd HH:mm")), subjectText(p), kindText(p.bankKind),
                            QString::number(p.score), Exam::TimeUsedText(p.secondsUsed),
                            Exam::Verdict(p.score), QString::number(p.wrong), QString::number(p.unanswered)};
    }
    RecordViews::Fill(tblPapers, rows);
    // 不合格 in the skins' alert colour: deep red on light tables, pale red on dark ones.
    const QColor alert(tblPapers->palette().color(QPalette::Base).lightness() > 128 ? QStringLiteral("#b03020")
                                                                                      : QStringLiteral("#ffb3a7"));
    for (int i = 0; i < papers_.size(); ++i)
        if (papers_[i].score < kPassMark) tblPapers->item(i, 5)->setForeground(alert);
    lblSummary->setText(papers_.isEmpty() ? QStringLiteral("还没有交卷记录：做一次全真模拟并交卷后，成绩会记在这里。")
                                          : QStringLiteral("共交卷 %1 次，合格 %2 次").arg(papers_.size()).arg(passed));
    if (!papers_.isEmpty()) tblPapers->selectRow(0);

    // The trend: the last twenty papers, oldest first.
    if (!chart_) makeChart();
    QList<QPointF> points;
    const int n = static_cast<int>(qMin<qsizetype>(papers_.size(), kTrendPapers));
    for (int i = 0; i < n; ++i) points << QPointF(i + 1, papers_[n - 1 - i].score);
    scores_->replace(points);
    // Half a step of room on either side, so the first and last scores' labels are not cut off;
    // ticks on whole papers.
    const double right = qMax(n, 1) + 0.5;
    passLine_->replace({QPointF(0.5, kPassMark), QPointF(right, kPassMark)});
    axisX_->setRange(0.5, right);
    axisX_->setTickInterval(n > 10 ? 2 : 1);
    RecordViews::StyleChart(chart_, this);
    updateButtons();
}

void TFrmExamHistory::updateButtons() {
    const int row = tblPapers->currentRow();
    const bool chosen = row >= 0 && row < papers_.size() && !tblPapers->selectedItems().isEmpty();
    btnRetry->setEnabled(chosen && papers_[row].wrong + papers_[row].unanswered > 0);
}

void TFrmExamHistory::btnRetryClick() {
    const int row = tblPapers->currentRow();
    if (row < 0 || row >= papers_.size()) return;
    const LearnerRecord::Paper &paper = papers_[row];
    const QList<int> ids = svc_->Record().RetryIds(paper.id);
    if (ids.isEmpty()) {
        Dialogs().message(this, paper.wrong + paper.unanswered == 0
                                    ? QStringLiteral("这份试卷没有答错或未答的题。")
                                    : QStringLiteral("这份试卷答错和未答的题在当前题库中已找不到。"));
        return;
    }
    PracticeTarget &practice = svc_->Practice();
    if (BankKind::Table(practice.BankKind()) != paper.table) {
        const bool km4 = paper.table == BankKind::TableKm4;
        const int kind = km4 ? BankKind::kSubject4
                             : (BankKind::IsValid(paper.bankKind) && !BankKind::IsSubject4(paper.bankKind)
                                    ? paper.bankKind
                                    : BankKind::kSmallCar);
        practice.SwitchBankKind(kind);
    }
    practice.StartSelection(kRetryLabel, IdSelection(paper.table, ids));
    close();
}

void TFrmExamHistory::changeEvent(QEvent *e) {
    TFormBase::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && chart_) RecordViews::StyleChart(chart_, this);
}

void TFrmExamHistory::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormBase::keyPressEvent(e);
}
