#include "record/StatisticsFrm.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "core/bank/BankKind.h"
#include "core/record/LearnerRecord.h"
#include "core/record/ReviewBook.h"
#include "core/record/Statistics.h"
#include "record/RecordViews.h"
#include "ui/AppServices.h"
#include "ui/Controls.h"
#include "ui/Guard.h"

namespace {

const QStringList kColumns{QStringLiteral("名称"), QStringLiteral("题数"), QStringLiteral("已练"),
                           QStringLiteral("正确率"), QStringLiteral("错题")};

// The bank kind as the list names it: "小车类（科目一）".
QString kindName(int kind) {
    return BankKind::BankLabel(kind).section(QStringLiteral("："), 1);
}

void fill(QTableWidget *table, const QList<Statistics::Group> &groups) {
    QList<QStringList> rows;
    for (const Statistics::Group &g : groups)
        rows << QStringList{g.title, QString::number(g.questions), QString::number(g.answered),
                            Statistics::RateText(g.rightRate()), QString::number(g.wrongBook)};
    RecordViews::Fill(table, rows);
}

// The short name of a chapter on the chart's axis: the numeral before its title's point.
QString shortName(const Statistics::Group &g) {
    const QString head = g.title.section(QLatin1Char('.'), 0, 0);
    return head.size() <= 3 && head != g.title ? QStringLiteral("第%1章").arg(head) : QStringLiteral("第%1章").arg(g.id);
}

}  // namespace

TFrmStatistics::TFrmStatistics(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmStatistics"), QStringLiteral("学习统计"), Border::Sizeable) {
    resize(1100, 680);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);

    auto *top = new QHBoxLayout;
    auto *lblKind = Controls::Label(this, QStringLiteral("lblBankKind"), QStringLiteral("题库(&K)："));
    cbBankKind = new QComboBox(this);
    cbBankKind->setObjectName(QStringLiteral("cbBankKind"));
    for (int k = 1; k <= 5; ++k) cbBankKind->addItem(kindName(k), k);
    lblKind->setBuddy(cbBankKind);
    lblOverall = Controls::Label(this, QStringLiteral("lblOverall"), QString());
    QFont bold = lblOverall->font();
    bold.setBold(true);
    lblOverall->setFont(bold);
    top->addWidget(lblKind);
    top->addWidget(cbBankKind);
    top->addSpacing(24);
    top->addWidget(lblOverall);
    top->addStretch(1);
    v->addLayout(top);

    auto *middle = new QHBoxLayout;
    auto *tables = new QVBoxLayout;
    tables->addWidget(Controls::Label(this, QStringLiteral("lblChapters"), QStringLiteral("按章节")));
    tblChapters = RecordViews::Table(this, QStringLiteral("tblChapters"), kColumns);
    tables->addWidget(tblChapters, 2);
    tables->addWidget(Controls::Label(this, QStringLiteral("lblCategories"), QStringLiteral("按专项")));
    tblCategories = RecordViews::Table(this, QStringLiteral("tblCategories"), kColumns);
    tables->addWidget(tblCategories, 3);
    middle->addLayout(tables, 5);

    middle_ = middle;  // the chart joins it when first shown
    v->addLayout(middle, 1);

    auto *review = new QHBoxLayout;
    lblDue = Controls::Label(this, QStringLiteral("lblDue"), QString());
    lblReadiness = Controls::Label(this, QStringLiteral("lblReadiness"), QString());
    lblReadiness->setWordWrap(true);
    review->addWidget(lblDue);
    review->addSpacing(24);
    review->addWidget(lblReadiness, 1);
    v->addLayout(review);

    lblEstimate = Controls::Label(this, QStringLiteral("lblEstimate"), QString());
    lblEstimate->setWordWrap(true);
    lblEstimate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(lblEstimate);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnClose = Controls::Button(this, QStringLiteral("btnClose"), QStringLiteral("关闭"), QString(),
                                Controls::Focus::Tab);
    bottom->addWidget(btnClose);
    v->addLayout(bottom);

    setTabOrder(cbBankKind, tblChapters);
    setTabOrder(tblChapters, tblCategories);
    setTabOrder(tblCategories, btnClose);
    connect(btnClose, &QPushButton::clicked, this, GuardedSlot(this, [this] { close(); }));
    connect(cbBankKind, &QComboBox::activated, this, GuardedSlot(this, [this] {
                kind_ = cbBankKind->currentData().toInt();
                refresh();
            }));
    scrollContent();
}

// The chart is made when the window is first shown, which keeps it out of the program's start-up.
void TFrmStatistics::makeChart() {
    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("各章正确率（%）"));
    chart_->legend()->hide();
    bars_ = new QBarSeries;
    bars_->setLabelsVisible(true);
    bars_->setLabelsFormat(QStringLiteral("@value"));
    chart_->addSeries(bars_);
    axisX_ = new QBarCategoryAxis;
    axisY_ = new QValueAxis;
    axisY_->setRange(0, 100);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setTickCount(6);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    bars_->attachAxis(axisX_);
    bars_->attachAxis(axisY_);
    chartRates = new QChartView(chart_, this);
    chartRates->setObjectName(QStringLiteral("chartRates"));
    chartRates->setRenderHint(QPainter::Antialiasing);
    chartRates->setMinimumWidth(380);
    chartRates->setFocusPolicy(Qt::NoFocus);  // nothing to do with keys
    middle_->addWidget(chartRates, 4);
}

void TFrmStatistics::ShowFor(int bankKind) {
    kind_ = BankKind::IsValid(bankKind) ? bankKind : BankKind::kSmallCar;
    if (isVisible()) Guarded(this, [this] { refresh(); });
    showAndRaise();
}

void TFrmStatistics::FormShow() {
    centerOnScreen();
    RecordViews::ApplyChosenFont({tblChapters, tblCategories, lblEstimate, lblOverall, lblDue, lblReadiness});
    refresh();
    cbBankKind->setFocus();
}

void TFrmStatistics::refresh() {
    cbBankKind->setCurrentIndex(cbBankKind->findData(kind_));
    const Statistics::Report r = Statistics::Compute(svc_->Record(), kind_);
    lblOverall->setText(Statistics::OverallLine(r));
    fill(tblChapters, r.chapters);
    fill(tblCategories, r.categories);
    lblEstimate->setText(Statistics::EstimateText(r));
    const ReviewSchedule::DueCounts due = svc_->Review().Counts(kind_);
    lblDue->setText(Statistics::DueText(due.today, due.nextWeek));
    lblReadiness->setText(Statistics::ReadinessText(Statistics::RecentScores(svc_->Record(), kind_), r.estimate));

    if (!chart_) makeChart();
    bars_->clear();
    auto *set = new QBarSet(QStringLiteral("正确率"));
    QStringList names;
    for (const Statistics::Group &g : r.chapters) {
        names << shortName(g);
        const auto rate = g.rightRate();
        *set << (rate ? static_cast<int>(*rate * 100 + 0.5) : 0);
    }
    bars_->append(set);
    axisX_->clear();
    axisX_->append(names);
    RecordViews::StyleChart(chart_, this);
}

void TFrmStatistics::changeEvent(QEvent *e) {
    TFormBase::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && chart_) RecordViews::StyleChart(chart_, this);
}

void TFrmStatistics::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormBase::keyPressEvent(e);
}
