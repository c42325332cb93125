#include "maintenance/DataManagerFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/AppServices.h"
#include "ui/CounterBoxes.h"
#include "core/bank/Captions.h"
#include "maintenance/DataGuideModifyFrm.h"
#include "maintenance/DataModifyFrm.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "maintenance/MaintBoxes.h"
#include "maintenance/SGridHelper.h"
#include "ui/CounterBoxes.h"
#include "data/SqliteHelper.h"
#include "core/maintenance/MaintenanceRules.h"
#include "core/maintenance/QuestionExport.h"

using namespace Maintenance;

namespace {

const QString kHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
// Check boxes stand close together so that the listing keeps most of the height.
constexpr int kBoxHeight = 20;

// The instructions above the import controls; the first item names the picture folder on a
// line of its own.
QString importNotes(const QString &pictureRoot) {
    const QString folder = pictureRoot.isEmpty() ? QStringLiteral("Excel文件旁的 RoadQuiz_Picture")
                                                 : QDir::toNativeSeparators(pictureRoot);
    return QStringList{"导入前准备：",
                       "1. 图片放在 Picture_Km1、Picture_Km4 中，这两个文件夹位于：",
                       "     " + folder, "2. 科目一Sheet表单和数据库统一为 tb_Test_Km1",
                       "3. 科目四Sheet表单和数据库统一为 tb_Test_Km4"}
        .join(QStringLiteral("\r\n"));
}

const QString kExcelFilter = QStringLiteral("Excel文件(*.xls;*.xlsx)");

template <typename W>
W *named(W *w, const QString &name) {
    w->setObjectName(name);
    return w;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text) {
    return named(new QLabel(text, parent), name);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
    auto *b = named(new QPushButton(text, parent), name);
    b->setAutoDefault(false);
    return b;
}

QList<QCheckBox *> chapterBoxes(QGroupBox *group, const QString &prefix, const QStringList &captions) {
    auto *v = new QVBoxLayout(group);
    v->setContentsMargins(8, 2, 8, 2);
    v->setSpacing(0);
    QList<QCheckBox *> boxes;
    for (int n = 1; n <= captions.size(); ++n) {
        auto *cb = named(new QCheckBox(captions[n - 1], group), prefix + QString::number(n));
        cb->setToolTip(kHint);
        cb->setFixedHeight(kBoxHeight);
        v->addWidget(cb);
        boxes << cb;
    }
    v->addStretch();
    return boxes;
}

// Sets the captions of a subject's chapter boxes from its counter view.
void showChapterCaptions(Subject s, const QList<QCheckBox *> &boxes) {
    const TableRef t = RunSelection(ChapterCounters(s));
    for (int n = 0; n < boxes.size() && !t->AtEnd(); ++n, t->MoveNext())
        boxes[n]->setText(ChapterCaption(t->GetFieldValByName("Title"), t->GetFieldValByName("Counter")));
}

QList<bool> tickedStates(const QList<QCheckBox *> &boxes) {
    QList<bool> ticked;
    for (const QCheckBox *cb : boxes) ticked << cb->isChecked();
    return ticked;
}

}  // namespace

TFrmDataManager::TFrmDataManager(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmDataManager"),
                QStringLiteral("数据管理中心（关于动画题，用Total Video Converter转换成XVID Avi格式文件是最小的）"),
                Border::Sizeable) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    sPageControl1 = named(new QTabWidget(this), QStringLiteral("sPageControl1"));
    // The button stands beside the tabs, visible on every tab, without a row of its own.
    btnUpdateTest = button(sPageControl1, QStringLiteral("btnUpdateTest"), QStringLiteral("打开升级题库窗口"));
    sPageControl1->setCornerWidget(btnUpdateTest, Qt::TopRightCorner);
    sTabSheet1 = buildTestsTab();
    sTabSheet2 = buildImportTab();
    sTabSheet3 = buildExportTab();
    sTabSheet4 = buildGuideTab();
    sPageControl1->addTab(sTabSheet1, QStringLiteral("试题管理"));
    sPageControl1->addTab(sTabSheet2, QStringLiteral("导入数据"));
    sPageControl1->addTab(sTabSheet3, QStringLiteral("导出EXCEL"));
    sPageControl1->addTab(sTabSheet4, QStringLiteral("指导信息管理"));
    sPageControl1->setCurrentWidget(sTabSheet2);
    v->addWidget(sPageControl1, 1);

    resize(684, 562);
    FormCreate();
    scrollContent();

    connect(btnUpdateTest, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnUpdateTestClick(); }));
}

QWidget *TFrmDataManager::buildTestsTab() {
    auto *tab = named(new QWidget, QStringLiteral("sTabSheet1"));
    auto *v = new QVBoxLayout(tab);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);

    auto *row1 = new QHBoxLayout;
    row1->addWidget(label(tab, QStringLiteral("sLabel4"), QStringLiteral("当前操作:")));
    rbtnKm1 = named(new QRadioButton(QStringLiteral("【科目一】"), tab), QStringLiteral("rbtnKm1"));
    rbtnKm4 = named(new QRadioButton(QStringLiteral("【科目四】"), tab), QStringLiteral("rbtnKm4"));
    rbtnKm1->setChecked(true);
    row1->addWidget(rbtnKm1);
    row1->addWidget(rbtnKm4);
    row1->addSpacing(24);
    row1->addWidget(label(tab, QStringLiteral("lblTotalCap"), QStringLiteral("当前总记录:")));
    lblTotalTest = label(tab, QStringLiteral("lblTotalTest"), QStringLiteral("0"));
    lblTotalTest->setMinimumWidth(48);
    row1->addWidget(lblTotalTest);
    row1->addStretch();
    btnShowModifyFrm = button(tab, QStringLiteral("btnShowModifyFrm"), QStringLiteral("显示修改窗口"));
    row1->addWidget(btnShowModifyFrm);
    v->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    edKeyword = named(new QLineEdit(tab), QStringLiteral("edKeyword"));
    edKeyword->setToolTip(QStringLiteral("仅搜索提问内容"));
    edKeyword->setPlaceholderText(QStringLiteral("仅搜索提问内容"));
    btnSearch = button(tab, QStringLiteral("btnSearch"), QStringLiteral("搜索"));
    btnSearch->setToolTip(kHint);
    row2->addWidget(edKeyword, 1);
    row2->addWidget(btnSearch);
    v->addLayout(row2);

    // The chapter and category boxes share one tabbed area, so that the listing keeps most of
    // the window's height.
    tabFilter = named(new QTabWidget(tab), QStringLiteral("tabFilter"));
    tabChapters = named(new QWidget, QStringLiteral("tabChapters"));
    auto *chapters = new QHBoxLayout(tabChapters);
    chapters->setContentsMargins(4, 4, 4, 4);
    gbChapter1 = named(new QGroupBox(QStringLiteral("章节分类【科目一】"), tabChapters), QStringLiteral("gbChapter1"));
    gbChapter4 = named(new QGroupBox(QStringLiteral("章节分类【科目四】"), tabChapters), QStringLiteral("gbChapter4"));
    chapterKm1 = chapterBoxes(gbChapter1, QStringLiteral("cbChapterKm1_"), Captions::ChapterTitles(Subject::Km1));
    chapterKm4 = chapterBoxes(gbChapter4, QStringLiteral("cbChapterKm4_"), Captions::ChapterTitles(Subject::Km4));
    chapters->addWidget(gbChapter1, 1);
    chapters->addWidget(gbChapter4, 1);
    tabFilter->addTab(tabChapters, QStringLiteral("章节分类"));
    tabSpecial = named(new QWidget, QStringLiteral("tabSpecial"));
    auto *specials = new QVBoxLayout(tabSpecial);
    specials->setContentsMargins(4, 4, 4, 4);
    tabFilter->addTab(tabSpecial, QStringLiteral("专项分类"));
    v->addWidget(tabFilter);

    const SpecialBoxGroup special =
        MakeSpecialGroup(tabSpecial, QStringLiteral("专项分类【科目一、四】（和章节分类独立显示）"), 4);
    gbSpecial = special.group;
    specialBoxes = special.byLetter;
    specialInGroupOrder = special.inGroupOrder;
    for (QCheckBox *cb : specialBoxes) {
        cb->setToolTip(kHint);
        cb->setFixedHeight(kBoxHeight);
    }
    specials->addWidget(gbSpecial);
    specials->addStretch();

    sg = named(new TStringGrid(6, 2, 1, tab), QStringLiteral("sg"));
    sg->setToolTip(QStringLiteral("双击一行或按回车键，在修改窗口中打开该题"));
    v->addWidget(sg, 1);

    auto guarded = [this](auto handler) { return GuardedSlot(this, handler); };
    for (QRadioButton *r : {rbtnKm1, rbtnKm4})
        connect(r, &QRadioButton::clicked, this, guarded(&TFrmDataManager::subjectChosen));
    connect(btnSearch, &QPushButton::clicked, this, guarded(&TFrmDataManager::btnSearchClick));
    connect(edKeyword, &QLineEdit::returnPressed, this, guarded(&TFrmDataManager::btnSearchClick));
    for (QCheckBox *cb : chapterKm1 + chapterKm4)
        connect(cb, &QCheckBox::clicked, this, guarded(&TFrmDataManager::CBChapterShow_Click));
    for (QCheckBox *cb : specialBoxes)
        connect(cb, &QCheckBox::clicked, this, guarded(&TFrmDataManager::CBSpecialShow_Click));
    connect(btnShowModifyFrm, &QPushButton::clicked, this, guarded(&TFrmDataManager::btnShowModifyFrmClick));
    connect(sg, &TStringGrid::rowActivated, this, [this](int row) { Guarded(this, [this, row] { sgDblClick(row); }); });
    return tab;
}

QWidget *TFrmDataManager::buildImportTab() {
    auto *tab = named(new QWidget, QStringLiteral("sTabSheet2"));
    auto *g = new QGridLayout(tab);
    g->setContentsMargins(12, 12, 12, 12);
    g->setVerticalSpacing(8);
    sLabel2 = label(tab, QStringLiteral("sLabel2"), QString());
    sLabel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long folder name is cut at the window's edge (the hint and the path box show it whole).
    sLabel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sLabel2->setMinimumHeight(sLabel2->fontMetrics().lineSpacing() * 5 + 4);
    g->addWidget(sLabel2, 0, 0, 1, 3);

    auto *counts = new QGridLayout;
    auto count = [&](int row, const QString &capName, const QString &cap, const QString &name) {
        counts->addWidget(label(tab, capName, cap), row, 0);
        QLabel *l = label(tab, name, QStringLiteral("0"));
        l->setMinimumWidth(60);
        counts->addWidget(l, row, 1);
        return l;
    };
    lblTotal = count(0, QStringLiteral("sLabel3"), QStringLiteral("总数:"), QStringLiteral("lblTotal"));
    lblSuccess = count(1, QStringLiteral("sLabel1"), QStringLiteral("成功:"), QStringLiteral("lblSuccess"));
    lblLess = count(2, QStringLiteral("sLabel5"), QStringLiteral("剩余:"), QStringLiteral("lblLess"));
    lblFailed = count(3, QStringLiteral("sLabelFailed"), QStringLiteral("失败:"), QStringLiteral("lblFailed"));
    lblFailed->setToolTip(QStringLiteral("未能导入的行；导入结束时列出行号和原因"));
    btnStop = button(tab, QStringLiteral("btnStop"), QStringLiteral("停止"));
    counts->addWidget(btnStop, 4, 0, 1, 2);
    counts->setRowStretch(5, 1);
    g->addLayout(counts, 0, 3);

    edExcel =
        named(new QLineEdit(maintenance::DefaultSpreadsheetPath(), tab), QStringLiteral("edExcel"));
    btnView = button(tab, QStringLiteral("btnView"), QStringLiteral("浏览Excel"));
    g->addWidget(edExcel, 1, 0, 1, 3);
    g->addWidget(btnView, 1, 3);

    btnImport1 = button(tab, QStringLiteral("btnImport1"), QStringLiteral("【科目一】导入数据库"));
    btnImport4 = button(tab, QStringLiteral("btnImport4"), QStringLiteral("【科目四】导入数据库"));
    btnImportPic1 = button(tab, QStringLiteral("btnImportPic1"), QStringLiteral("【科目一】导入图片"));
    btnImportPic4 = button(tab, QStringLiteral("btnImportPic4"), QStringLiteral("【科目四】导入图片"));
    btnImportAll = button(tab, QStringLiteral("btnImportAll"), QStringLiteral("导入全部内容"));
    g->addWidget(btnImport1, 2, 0);
    g->addWidget(btnImport4, 2, 1);
    g->addWidget(btnImportPic1, 3, 0);
    g->addWidget(btnImportPic4, 3, 1);
    g->addWidget(btnImportAll, 2, 2, 2, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    showPictureFolder();

    connect(edExcel, &QLineEdit::textChanged, this, [this] { showPictureFolder(); });
    connect(btnView, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnViewClick(); }));
    connect(btnStop, &QPushButton::clicked, this, [this] { StopFlag = true; });
    connect(btnImport1, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { ImportQuestionSheet(maintenance::Km1Tables().questions); }));
    connect(btnImport4, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { ImportQuestionSheet(maintenance::Km4Tables().questions); }));
    connect(btnImportPic1, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { ImportPictures(maintenance::Km1Tables()); }));
    connect(btnImportPic4, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { ImportPictures(maintenance::Km4Tables()); }));
    connect(btnImportAll, &QPushButton::clicked, this, GuardedSlot(this, [this] { btnImportAllClick(); }));
    return tab;
}

QWidget *TFrmDataManager::buildExportTab() {
    auto *tab = named(new QWidget, QStringLiteral("sTabSheet3"));
    auto *v = new QVBoxLayout(tab);
    v->setContentsMargins(6, 6, 6, 6);
    auto *row = new QHBoxLayout;
    btnExportKm1 = button(tab, QStringLiteral("btnExportKm1"), QStringLiteral("导出科目一试题"));
    btnExportKm4 = button(tab, QStringLiteral("btnExportKm4"), QStringLiteral("导出科目四试题"));
    row->addWidget(btnExportKm1);
    row->addWidget(btnExportKm4);
    row->addStretch();
    v->addLayout(row);
    sgExport = named(new TStringGrid(11, 1, 0, tab), QStringLiteral("sgExport"));
    v->addWidget(sgExport, 1);
    lblExportFile = label(tab, QStringLiteral("lblExportFile"), QString());
    lblExportFile->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    lblExportFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    v->addWidget(lblExportFile);

    connect(btnExportKm1, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { exportTable(maintenance::Km1Tables().questions); }));
    connect(btnExportKm4, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { exportTable(maintenance::Km4Tables().questions); }));
    return tab;
}

QWidget *TFrmDataManager::buildGuideTab() {
    auto *tab = named(new QWidget, QStringLiteral("sTabSheet4"));
    auto *v = new QVBoxLayout(tab);
    v->setContentsMargins(6, 6, 6, 6);
    auto *row = new QHBoxLayout;
    cbGuide = named(new QComboBox(tab), QStringLiteral("cbGuide"));
    cbGuide->addItems(GuideCaptions());
    cbGuide->setCurrentIndex(0);
    btnOpenDataGuideModify = button(tab, QStringLiteral("btnOpenDataGuideModify"), QStringLiteral("打开修改窗口"));
    row->addWidget(cbGuide);
    row->addWidget(btnOpenDataGuideModify);
    row->addStretch();
    v->addLayout(row);
    sgGuide = named(new TStringGrid(2, 2, 1, tab), QStringLiteral("sgGuide"));
    v->addWidget(sgGuide, 1);

    connect(cbGuide, &QComboBox::activated, this, GuardedSlot(this, [this] { LoadGuideList(); }));
    connect(btnOpenDataGuideModify, &QPushButton::clicked, this,
            GuardedSlot(this, [this] { btnOpenDataGuideModifyClick(); }));
    connect(sgGuide, &TStringGrid::rowActivated, this,
            [this](int row) { Guarded(this, [this, row] { sgGuideDblClick(row); }); });
    return tab;
}

void TFrmDataManager::FormCreate() {
    const QStringList headers = {"id", "ChapterID", "SpecialID", "Question", "PicName", "Answer"};
    const int widths[] = {40, 120, 80, 240, 80, 60};
    for (int c = 0; c < headers.size(); ++c) {
        sg->SetCell(c, 0, headers[c]);
        sg->SetColWidth(c, widths[c]);
    }
    const QStringList exportHeaders = {"id",      "ChapterID", "SpecialID", "Question", "PicName", "OptionA",
                                       "OptionB", "OptionC",   "OptionD",   "Answer",   "Analysis"};
    for (int c = 0; c < exportHeaders.size(); ++c) sgExport->SetCell(c, 0, exportHeaders[c]);
    sgGuide->SetCell(0, 0, QStringLiteral("ID"));
    sgGuide->SetCell(1, 0, QStringLiteral("标题"));
    sgGuide->SetColWidth(0, 40);
    sgGuide->SetColWidth(1, 600);
}

TFrmDataGuideModify *TFrmDataManager::guideEditor() const {
    return svc_->WindowAs<TFrmDataGuideModify>(QStringLiteral("FrmDataGuideModify"));
}

Subject TFrmDataManager::CurrentSubject() const { return rbtnKm4->isChecked() ? Subject::Km4 : Subject::Km1; }

void TFrmDataManager::FormShow() {
    centerOnScreen();
    showChapterCaptions(Subject::Km1, chapterKm1);
    showChapterCaptions(Subject::Km4, chapterKm4);
    LoadGuideList();
    showPictureFolder();  // the settings may have changed while the window was hidden
}

void TFrmDataManager::closeEvent(QCloseEvent *e) {
    // The window comes back on subject 1 (with its category counts when subject 4 was chosen).
    if (rbtnKm4->isChecked()) {
        rbtnKm1->setChecked(true);
        Guarded(this, [this] { subjectChosen(); });
    }
    TFormBase::closeEvent(e);
}

void TFrmDataManager::subjectChosen() { RefreshSpecialCounters(CounterKind(CurrentSubject()), specialBoxes); }

void TFrmDataManager::showListing(const QString &sql, const QVariantList &params) {
    const TableRef result = RunSelection(sql, params);
    listedSubject_ = CurrentSubject();
    lblTotalTest->setText(QString::number(result->RowCount()));
    FillStringGrid(sg, *result, 0, 1);
}

void TFrmDataManager::btnSearchClick() {
    QCoreApplication::processEvents();
    const BoundStatement s = KeywordListing(CurrentSubject(), edKeyword->text());
    showListing(s.sql, s.params);
}

void TFrmDataManager::CBChapterShow_Click() {
    const Subject s = CurrentSubject();
    showListing(ChapterListing(s, tickedStates(s == Subject::Km1 ? chapterKm1 : chapterKm4)));
}

void TFrmDataManager::CBSpecialShow_Click() {
    const auto sql = SpecialListing(CurrentSubject(), ListingLetters(BoxStates(specialInGroupOrder)));
    if (!sql) {
        sg->SetRowCount(1);
        lblTotalTest->setText(QStringLiteral("0"));
        return;
    }
    showListing(*sql);
}

void TFrmDataManager::btnShowModifyFrmClick() { svc_->ShowWindow(QStringLiteral("FrmDataModify")); }

void TFrmDataManager::sgDblClick(int row) {
    const auto id = row >= 1 ? ParseId(sg->Cell(0, row)) : std::nullopt;
    if (!id) return;  // the empty row of an empty listing
    if (auto *editor = svc_->WindowAs<TFrmDataModify>(QStringLiteral("FrmDataModify")))
        editor->OpenQuestion(listedSubject_, *id);
}

void TFrmDataManager::btnUpdateTestClick() { svc_->ShowWindow(QStringLiteral("FrmDataUpdate")); }

void TFrmDataManager::LoadGuideList() {
    const TableRef result = RunSelection(GuideList(GuideTable(cbGuide->currentIndex())));
    FillStringGrid(sgGuide, *result, 0, 1);
}

void TFrmDataManager::btnOpenDataGuideModifyClick() {
    TFrmDataGuideModify *editor = guideEditor();
    editor->GuideTable = GuideTable(cbGuide->currentIndex());
    editor->ShowTargets();
    editor->showAndRaise();
}

void TFrmDataManager::sgGuideDblClick(int row) {
    const QString id = sgGuide->Cell(0, row);
    if (row < 1 || !ParseId(id)) return;  // the empty row of an empty list
    TFrmDataGuideModify *editor = guideEditor();
    editor->GuideId = id;
    editor->GuideTable = GuideTable(cbGuide->currentIndex());
    editor->LoadGuide();
    editor->showAndRaise();
}

void TFrmDataManager::showPictureFolder() {
    const QString root = maintenance::PictureRoot(edExcel->text());
    sLabel2->setText(importNotes(root));
    sLabel2->setToolTip(
        (root.isEmpty() ? QString() : QDir::toNativeSeparators(root) + QLatin1Char('\r')) +
        QStringLiteral("图片文件夹可在 Config.ini 的 [RoadQuiz] 节中用 PictureFolder 指定"));
}

void TFrmDataManager::btnViewClick() {
    const QString path = Dialogs().openFile(this, QStringLiteral("浏览Excel"), kExcelFilter,
                                            QDir::fromNativeSeparators(edExcel->text().trimmed()));
    // A cancelled dialog leaves the path as it was.
    if (!path.isEmpty()) edExcel->setText(QDir::toNativeSeparators(path));
}

void TFrmDataManager::runImport(const std::function<void(const maintenance::ImportHooks &)> &job) {
    if (importing_) return;
    const QList<QWidget *> starters{btnImport1,   btnImport4, btnImportPic1, btnImportPic4,
                                    btnImportAll, btnView,    btnExportKm1,  btnExportKm4};
    maintenance::ImportCounts latest;
    bool unshown = false;
    auto showCounts = [&] {
        if (!unshown) return;
        lblTotal->setText(QString::number(latest.total));
        lblSuccess->setText(QString::number(latest.success));
        lblLess->setText(QString::number(latest.remaining));
        lblFailed->setText(QString::number(latest.failed));
        unshown = false;
    };
    QElapsedTimer sinceEvents;
    maintenance::ImportHooks hooks;
    hooks.stopFlag = &StopFlag;
    hooks.processEvents = [&] {
        if (sinceEvents.isValid() && sinceEvents.elapsed() < ImportEventInterval) return;
        showCounts();
        QCoreApplication::processEvents();
        sinceEvents.start();
    };
    hooks.counts = [&](const maintenance::ImportCounts &c) {
        latest = c;
        unshown = true;
    };
    hooks.message = [&](const QString &text) {
        showCounts();
        Dialogs().message(this, text);
    };
    // Rows that fail are listed by the final message, not one box each.

    // Window events run between the rows: another import must not start inside this one.
    importing_ = true;
    for (QWidget *w : starters) w->setEnabled(false);
    edExcel->setReadOnly(true);
    struct Restore {
        TFrmDataManager *f;
        QList<QWidget *> widgets;
        std::function<void()> showCounts;
        ~Restore() {
            showCounts();
            for (QWidget *w : widgets) w->setEnabled(true);
            f->edExcel->setReadOnly(false);
            f->importing_ = false;
        }
    } restore{this, starters, showCounts};
    // Whatever was stored, the other windows show the bank as it now is.
    try {
        job(hooks);
    } catch (...) {
        emit bankChanged();
        throw;
    }
    emit bankChanged();
}

void TFrmDataManager::ImportQuestionSheet(const QString &questionTable) {
    runImport([&](const maintenance::ImportHooks &hooks) {
        maintenance::ImportQuestionSheet(edExcel->text(), questionTable, hooks);
    });
}

void TFrmDataManager::ImportPictures(const maintenance::SubjectTables &subject) {
    runImport([&](const maintenance::ImportHooks &hooks) {
        maintenance::ImportPictures(edExcel->text(), subject, hooks);
    });
}

void TFrmDataManager::btnImportAllClick() {
    runImport([&](const maintenance::ImportHooks &hooks) {
        maintenance::ImportAll(edExcel->text(), hooks);
    });
}

void TFrmDataManager::exportTable(const QString &questionTable) {
    const QString folder = maintenance::DocumentsFolder();
    QDir().mkpath(folder);
    const QString path =
        maintenance::ExportFilePath(folder, questionTable, QDateTime::currentDateTime());
    lblExportFile->clear();
    const maintenance::ExportOutcome outcome = maintenance::ExportQuestionTable(questionTable, path);
    ShowRows(sgExport, outcome.grid.cells);
    lblExportFile->setText(QStringLiteral("已导出到：") + QDir::toNativeSeparators(path));
    OpenDocument(path);
    const QString left = maintenance::NotWrittenMessage(outcome);
    if (!left.isEmpty()) Dialogs().message(this, left);
}
