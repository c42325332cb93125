#include "maintenance/DataUpdateFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/maintenance/CellTable.h"
#include "core/maintenance/RegExHelper.h"
#include "data/BankErrorText.h"
#include "data/SqliteBatch.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/ScreenFit.h"

using namespace RegExHelper;

namespace {

const QStringList kChaptersKm1{
    QStringLiteral("一、道路交通安全法律、法规和规章"), QStringLiteral("二、交通信号"),
    QStringLiteral("三、安全行车、文明驾驶基础知识"), QStringLiteral("四、机动车驾驶操作相关基础知识")};
const QStringList kChaptersKm4{
    QStringLiteral("一、违法行为综合判断与案例分析"), QStringLiteral("二、安全行车常识"),
    QStringLiteral("三、常见交通标志、标线和交通手势辨识"), QStringLiteral("四、驾驶职业道德和文明驾驶常识"),
    QStringLiteral("五、恶劣气候和复杂道路条件下驾驶常识"), QStringLiteral("六、紧急情况下避险常识"),
    QStringLiteral("七、交通事故救护及常见危化品处置常识")};

struct GridColumn {
    const char *header;
    int width;
    const char *label;  // memView's label of the field
};
const GridColumn kColumns[ColumnCount] = {
    {"0序号", 60, "【序号】 "},       {"1题号", 60, "【题号】 "},      {"2提问", 300, "【提问】 "},
    {"3选项A", 140, "【选项A】 "},    {"4选项B", 140, "【选项B】 "},   {"5选项C", 140, "【选项C】 "},
    {"6选项D", 140, "【选项D】 "},    {"7答案", 60, "【答案】 "},      {"8分析", 200, "【分析】 "},
    {"9图片名称", 120, "【图片名称】 "}};

// The insert statement of a grid row into a question table; the chapter and the row's cells
// are bound in the order of InsertValues.
QString InsertStatement(int subject) {
    return StatementText({
        subject == 1 ? QStringLiteral("insert into tb_Test_Km1(ChapterID,Question, ")
                     : QStringLiteral("insert into tb_Test_Km4(ChapterID,Question, "),
        QStringLiteral(" OptionA,OptionB,OptionC,OptionD, "),
        QStringLiteral(" Answer,Analysis,PicName, "),
        QStringLiteral(" isWrong,WrongTimes)"),
        QStringLiteral(" values(?,?,"),
        QStringLiteral("?,?,?,?,"),
        QStringLiteral("?,?,?,"),
        QStringLiteral("0,0)"),
    });
}

QVariantList InsertValues(int chapterId, const TCellTable &cells, int row) {
    QVariantList values{chapterId};
    for (int c : {ColQuestion, ColA, ColB, ColC, ColD, ColAnswer, ColAnalysis, ColPicture})
        values << cells.Cell(c, row);
    return values;
}

// Row numbers for a message: the first few, then how many more.
QString RowList(const QList<int> &rows) {
    QStringList shown;
    for (int i = 0; i < rows.size() && i < 10; ++i) shown << QString::number(rows[i]);
    QString text = shown.join(QStringLiteral("、"));
    if (rows.size() > 10) text += QStringLiteral(" 等");
    return text;
}

// A range box's text read as an integer (blanks around it allowed).
bool readInteger(const QLineEdit *box, int &value) {
    bool ok = false;
    value = box->text().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

TFrmDataUpdate::TFrmDataUpdate(AppServices *services, QWidget *parent)
    : TFormBase(services, parent, QStringLiteral("FrmDataUpdate"), QStringLiteral("题库升级（增加）窗口"),
                Border::Sizeable) {
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    sPageControl1 = named(new QTabWidget(this), "sPageControl1");
    sTabSheet1 = named(buildSaveTab(1, cbKm1, edBeginKm1, edEndKm1, btnSaveKm1), "sTabSheet1");
    sTabSheet2 = named(buildSaveTab(4, cbKm4, edBeginKm4, edEndKm4, btnSaveKm4), "sTabSheet2");
    sPageControl1->addTab(sTabSheet1, QStringLiteral("科目一"));
    sPageControl1->addTab(sTabSheet2, QStringLiteral("科目四"));
    sPageControl1->setCurrentWidget(sTabSheet2);
    sPageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    using Controls::Focus;
    btnAnalysis = Controls::Button(this, QStringLiteral("btnAnalysis"), QStringLiteral("分析HTML（题目列表网页源码）"),
                                   QString(), Focus::Tab);
    sButton2 = Controls::Button(this, QStringLiteral("sButton2"), QStringLiteral("清空网页源码和表格"), QString(),
                                Focus::Tab);
    btnMsg = Controls::Button(this, QStringLiteral("btnMsg"), QStringLiteral("0"), QStringLiteral("最近一次匹配的个数"),
                              Focus::None);
    btnMsg->setMinimumWidth(80);
    btnMsg->setFlat(true);
    auto *msgCaption = Controls::Label(this, QStringLiteral("lblMsgCap"), QStringLiteral("找到题目："));
    lblSaveResult = Controls::Label(this, QStringLiteral("lblSaveResult"), QString());
    lblSaveResult->setWordWrap(true);
    pbSave = named(new QProgressBar(this), "pbSave");
    pbSave->setFormat(QStringLiteral("正在保存：%v / %m 行"));
    pbSave->setVisible(false);
    btnStopSave = Controls::Button(this, QStringLiteral("btnStopSave"), QStringLiteral("停止保存"), QString(),
                                   Focus::Tab);
    btnStopSave->setVisible(false);

    memHtml = named(new QPlainTextEdit(this), "memHtml");
    memHtml->setPlaceholderText(QStringLiteral("在此粘贴题目列表网页的源码，然后点击“分析HTML”"));
    memHtml->setLineWrapMode(QPlainTextEdit::NoWrap);
    memView = named(new QPlainTextEdit(this), "memView");
    memView->setReadOnly(true);

    cells_ = new TCellTable(ColumnCount, 5, this);
    sg = named(new QTableView(this), "sg");
    sg->setModel(cells_);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(sg->fontMetrics().height() + 8);
    sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg->horizontalHeader()->setStretchLastSection(false);
    sg->setWordWrap(false);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
    sg->setContextMenuPolicy(Qt::CustomContextMenu);

    popGo = named(new QMenu(this), "popGo");
    menuNLine = named(popGo->addAction(QStringLiteral("转到第 n 行")), "menuNLine");
    menuFirstLine = named(popGo->addAction(QStringLiteral("转到第一行")), "menuFirstLine");
    menuLastLine = named(popGo->addAction(QStringLiteral("转到最后一行")), "menuLastLine");

    // Layout: the save tabs and the analysis buttons on top, then the page source, the current
    // row and the grid, one under the other with movable borders.
    auto *buttons = new QGridLayout;
    buttons->addWidget(btnAnalysis, 0, 0);
    buttons->addWidget(sButton2, 0, 1);
    buttons->addWidget(msgCaption, 0, 2);
    buttons->addWidget(btnMsg, 0, 3);
    buttons->setRowStretch(1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(sPageControl1, 1);
    top->addLayout(buttons);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(memHtml);
    splitter_->addWidget(memView);
    splitter_->addWidget(sg);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 2);
    splitter_->setStretchFactor(2, 5);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(splitter_, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblSaveResult, 1);
    bottom->addWidget(pbSave);
    bottom->addWidget(btnStopSave);
    root->addLayout(bottom);

    auto guarded = [this](auto handler) { return GuardedSlot(this, handler); };
    connect(btnAnalysis, &QPushButton::clicked, this, guarded(&TFrmDataUpdate::btnAnalysisClick));
    connect(sButton2, &QPushButton::clicked, this, guarded(&TFrmDataUpdate::sButton2Click));
    connect(btnSaveKm1, &QPushButton::clicked, this, guarded(&TFrmDataUpdate::btnSaveKm1Click));
    connect(btnSaveKm4, &QPushButton::clicked, this, guarded(&TFrmDataUpdate::btnSaveKm4Click));
    connect(btnStopSave, &QPushButton::clicked, this, [this] { stopSave_ = true; });
    connect(menuNLine, &QAction::triggered, this, guarded(&TFrmDataUpdate::menuNLineClick));
    connect(menuFirstLine, &QAction::triggered, this, guarded(&TFrmDataUpdate::menuFirstLineClick));
    connect(menuLastLine, &QAction::triggered, this, guarded(&TFrmDataUpdate::menuLastLineClick));
    connect(sg, &QTableView::clicked, this, guarded(&TFrmDataUpdate::sgClick));
    connect(sg->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded(&TFrmDataUpdate::sgClick));
    // Cells typed into show at once in memView when they belong to the current row.
    connect(cells_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        const int row = CurrentRow();
        if (!analysing_ && row >= TCellTable::GridRow(from.row()) && row <= TCellTable::GridRow(to.row()))
            Guarded(this, [this] { sgClick(); });
    });
    connect(sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popGo->popup(sg->viewport()->mapToGlobal(pos)); });

    scrollContent();
    // Opens maximized; without a window manager that means the screen's work area.
    setGeometry(ScreenFit::Centred(this, ScreenFit::ClientRoom(this)));
    setWindowState(Qt::WindowMaximized);
}

QWidget *TFrmDataUpdate::buildSaveTab(int subject, QComboBox *&cb, QLineEdit *&begin, QLineEdit *&end,
                                      QPushButton *&save) {
    const QString km = subject == 1 ? QStringLiteral("Km1") : QStringLiteral("Km4");
    auto *tab = new QWidget;
    cb = new QComboBox(tab);
    cb->setObjectName(QStringLiteral("cb") + km);
    cb->addItems(subject == 1 ? kChaptersKm1 : kChaptersKm4);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cb->setCurrentIndex(0);
    begin = new QLineEdit(tab);
    begin->setObjectName(QStringLiteral("edBegin") + km);
    end = new QLineEdit(tab);
    end->setObjectName(QStringLiteral("edEnd") + km);
    for (QLineEdit *e : {begin, end}) e->setFixedWidth(80);
    save = Controls::Button(tab, QStringLiteral("btnSave") + km,
                            subject == 1 ? QStringLiteral("保存科目一") : QStringLiteral("保存科目四"), QString(),
                            Controls::Focus::Tab);

    auto *chapterLabel = new QLabel(QStringLiteral("保存章节："), tab);
    chapterLabel->setBuddy(cb);
    auto *rangeLabel = new QLabel(QStringLiteral("序号范围："), tab);
    rangeLabel->setBuddy(begin);
    auto *row = new QHBoxLayout(tab);
    row->addWidget(chapterLabel);
    row->addWidget(cb);
    row->addSpacing(16);
    row->addWidget(rangeLabel);
    row->addWidget(begin);
    row->addWidget(new QLabel(QStringLiteral("至"), tab));
    row->addWidget(end);
    row->addSpacing(16);
    row->addWidget(save);
    row->addStretch(1);
    return tab;
}

void TFrmDataUpdate::FormShow() {
    for (int c = 0; c < ColumnCount; ++c) {
        cells_->SetCell(c, 0, QString::fromUtf8(kColumns[c].header));
        sg->setColumnWidth(c, kColumns[c].width);
    }
}

int TFrmDataUpdate::CurrentRow() const {
    const QModelIndex i = sg->currentIndex();
    return i.isValid() ? TCellTable::GridRow(i.row()) : 0;
}

bool TFrmDataUpdate::SetCurrentRow(int row) {
    if (row < 1 || row >= cells_->RowCount()) return false;
    const int column = std::max(sg->currentIndex().column(), 0);
    const QModelIndex i = cells_->index(TCellTable::ViewRow(row), column);
    sg->setCurrentIndex(i);
    sg->scrollTo(i);
    return true;
}

void TFrmDataUpdate::SetBusy(bool busy) {
    // While the analysis or a save lets window events run, nothing may start that reads or
    // rewrites the rows: a second analysis, the clearing, a save, an edit of the page source or
    // of a cell.
    for (QWidget *w : {static_cast<QWidget *>(btnAnalysis), static_cast<QWidget *>(sButton2),
                       static_cast<QWidget *>(btnSaveKm1), static_cast<QWidget *>(btnSaveKm4)})
        w->setEnabled(!busy);
    memHtml->setReadOnly(busy);
    sg->setEditTriggers(busy ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    if (busy) QApplication::setOverrideCursor(Qt::BusyCursor);
    else QApplication::restoreOverrideCursor();
}

void TFrmDataUpdate::btnAnalysisClick() {
    if (analysing_ || saving_) return;
    // A new analysis starts from an empty grid: rows of an earlier page must not linger in
    // hidden rows or in the columns the analysis does not write.
    if ((cells_->ColumnHasText(ColAnalysis) || cells_->ColumnHasText(ColPicture)) &&
        !Dialogs().confirm(this, QStringLiteral("重新分析会清空表格中现有的全部行，包括手工填写的"
                                                "“8分析”和“9图片名称”。继续吗？")))
        return;
    cells_->ClearRows();
    memView->clear();
    analysing_ = true;
    SetBusy(true);
    struct Done {
        TFrmDataUpdate *w;
        ~Done() {
            w->analysing_ = false;
            w->SetBusy(false);
        }
    } done{this};
    QElapsedTimer sincePump;
    sincePump.start();
    // Window events run between matches, at most every eventInterval_ ms: often enough for
    // a responsive window and a counting btnMsg, rarely enough that repainting does not
    // dominate the analysis.
    const PassHooks hooks{[this, &sincePump] {
                              if (sincePump.elapsed() < eventInterval_) return;
                              QCoreApplication::processEvents();
                              sincePump.restart();
                          },
                          [this](int k) { btnMsg->setText(QString::number(k)); }};
    const int found = AnalysePage(*cells_, [this] { return memHtml->toPlainText(); }, hooks);
    btnMsg->setText(QString::number(found));
}

void TFrmDataUpdate::sButton2Click() {
    if (analysing_ || saving_) return;
    cells_->ClearRows();  // hidden rows too: nothing of an earlier page stays behind
    memHtml->clear();
    memView->clear();  // after the cells, whose changes show in it
}

void TFrmDataUpdate::sgClick() {
    const int row = CurrentRow();
    if (row < 1) return;
    QStringList lines;
    for (int c = 0; c < ColumnCount; ++c) lines << QString::fromUtf8(kColumns[c].label) + cells_->Cell(c, row);
    memView->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFrmDataUpdate::btnSaveKm1Click() { SaveRows(1, cbKm1, edBeginKm1, edEndKm1); }

void TFrmDataUpdate::btnSaveKm4Click() { SaveRows(4, cbKm4, edBeginKm4, edEndKm4); }

void TFrmDataUpdate::SaveRows(int subject, const QComboBox *chapter, const QLineEdit *begin,
                              const QLineEdit *end) {
    if (analysing_ || saving_) return;
    int first = 0, last = 0;
    for (const QLineEdit *box : {begin, end}) {
        int &value = box == begin ? first : last;
        if (!readInteger(box, value)) {
            static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d+\\s*$"));
            Dialogs().alert(this, Severity::Warning,
                            (digits.match(box->text()).hasMatch() ? QStringLiteral("序号范围“%1”太大，没有保存。")
                                                                  : QStringLiteral("序号范围“%1”不是整数，没有保存。"))
                                .arg(box->text()));
            return;
        }
    }
    if (last < first) return;
    const int chapterId = chapter->currentIndex() + 1;
    // Only the rows the grid shows are saved: never the header, never a hidden row.
    const int shownLast = cells_->RowCount() - 1;
    const int from = std::max(first, 1), to = std::min(last, shownLast);
    const int rows = std::max(0, to - from + 1);
    QString cut;
    if (rows == 0)
        cut = QStringLiteral("所填范围第 %1 至 %2 行不在表格的第 1 至 %3 行之内，没有保存。")
                  .arg(first).arg(last).arg(shownLast);
    else if (from != first || to != last)
        cut = QStringLiteral("所填范围第 %1 至 %2 行超出表格的第 1 至 %3 行，只保存了第 %4 至 %5 行。")
                  .arg(first).arg(last).arg(shownLast).arg(from).arg(to);
    const QString subjectName = subject == 1 ? QStringLiteral("科目一") : QStringLiteral("科目四");

    int inserted = 0, skipped = 0, done = 0;
    QList<int> failedRows;
    QString firstError;
    bool stopped = false;
    auto report = [&](const QString &ending) {
        QString text = QStringLiteral("%1第 %2 至 %3 行：插入 %4 条，失败 %5 条，跳过 %6 行（提问为空）")
                           .arg(subjectName).arg(from).arg(to).arg(inserted).arg(failedRows.size()).arg(skipped);
        if (rows == 0) text.clear();
        if (!ending.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral("；")) + ending;
        if (!cut.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral("。")) + cut;
        lblSaveResult->setText(text);
    };
    if (rows == 0) {
        report(QString());
        return;
    }

    // Rows are stored in batches, one transaction each, with window events in between: the
    // window stays responsive, the progress shows and "停止保存" ends the save after the row in
    // hand. A stop or a crash keeps whole batches.
    saving_ = true;
    stopSave_ = false;
    SetBusy(true);
    pbSave->setRange(0, rows);
    pbSave->setValue(0);
    pbSave->setVisible(true);
    btnStopSave->setVisible(true);
    struct Done {
        TFrmDataUpdate *w;
        ~Done() {
            w->saving_ = false;
            w->pbSave->setVisible(false);
            w->btnStopSave->setVisible(false);
            w->SetBusy(false);
        }
    } finish{this};
    QElapsedTimer sincePump;
    sincePump.start();
    const QString sql = InsertStatement(subject);
    try {
        TSQLiteBatch batch(saveBatchSize_);
        for (int r = from; r <= to; ++r, ++done) {
            if (sincePump.elapsed() >= eventInterval_) {
                pbSave->setValue(done);
                QCoreApplication::processEvents();
                sincePump.restart();
            }
            if ((stopped = stopSave_)) break;
            if (cells_->Cell(ColQuestion, r).trimmed().isEmpty()) {
                ++skipped;
                continue;
            }
            QString error;
            if (batch.Run(sql, InsertValues(chapterId, *cells_, r), &error)) {
                ++inserted;
                batch.Done();
            } else {
                inserted -= batch.TakeLost();
                failedRows << r;
                if (firstError.isEmpty()) firstError = error;
            }
        }
        batch.Commit();
    } catch (const ESQLiteException &) {
        report(QStringLiteral("保存中断，已保存的行保留在题库中"));
        if (inserted > 0) emit bankChanged();
        throw;
    }
    report(stopped ? QStringLiteral("已停止，第 %1 行起未保存").arg(from + done) : QString());
    if (inserted > 0) emit bankChanged();
    if (!failedRows.isEmpty()) {
        const PlainError e = PlainBankError(firstError);
        Dialogs().alert(this, Severity::Warning,
                        QStringLiteral("第 %1 行未能保存（共 %2 行），其余行已保存。\n原因：%3")
                            .arg(RowList(failedRows)).arg(failedRows.size()).arg(e.text),
                        e.details);
    }
}

void TFrmDataUpdate::menuFirstLineClick() { SetCurrentRow(1); }

void TFrmDataUpdate::menuLastLineClick() { SetCurrentRow(cells_->RowCount() - 1); }

void TFrmDataUpdate::menuNLineClick() {
    QString answer = QStringLiteral("1");
    // Cancelling gives the default, as the input box does.
    if (!Dialogs().input(this, QStringLiteral("前往第 n 条记录"),
                         QStringLiteral("输入 1-%1 范围的数字：").arg(cells_->RowCount() - 1), answer))
        answer = QStringLiteral("1");
    if (answer == QLatin1String("0")) return;
    bool ok = false;
    const int row = answer.trimmed().toInt(&ok);
    if (ok) SetCurrentRow(row);  // a row outside the grid is ignored
}
