#include "ChapterFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "BankKind.h"

using ModeStatements::Order;

namespace {

const QStringList kKm1Chapters = {"一.道路交通安全法律、法规和规章", "二.交通信号", "三.安全行车、文明驾驶基础知识",
                                  "四.机动车驾驶操作相关基础知识", "五.客车专用试题", "五.货车专用试题"};
const QStringList kKm4Chapters = {"一.违法行为综合判断与案例分析",
                                  "二.安全行车常识",
                                  "三.常见交通标志、标线和交警手势辨识",
                                  "四.驾驶职业道德和文明驾驶常识",
                                  "五.恶劣气象和复杂道路条件下驾驶常识",
                                  "六.紧急情况下避险常识",
                                  "七.交通事故救护及常见危险化学品处置常识"};
const QString kChapterHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");

QString designCaption(int subject) {
    return subject == 4 ? QStringLiteral("【科目四】章节练习") : QStringLiteral("【科目一】章节练习");
}

}  // namespace

TFrmChapterBase::TFrmChapterBase(AppContext *ctx, QWidget *parent, int subject)
    : TModeForm(ctx, parent, subject == 4 ? QStringLiteral("FrmKm4Chapter") : QStringLiteral("FrmKm1Chapter"),
                designCaption(subject), subject, QStringLiteral("03.章节练习")) {
    const QString km = subject == 4 ? QStringLiteral("Km4") : QStringLiteral("Km1");
    auto *v = makeWindowLayout();

    gbChapter = new QGroupBox(this);
    gbChapter->setObjectName(subject == 4 ? QStringLiteral("gbChapter4") : QStringLiteral("gbChapter1"));
    gbChapter->setMinimumWidth(440);
    auto *grid = new QGridLayout(gbChapter);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setVerticalSpacing(10);
    const QStringList &titles = subject == 4 ? kKm4Chapters : kKm1Chapters;
    for (int n = 1; n <= titles.size(); ++n) {
        QCheckBox *cb = makeCheckBox(gbChapter, QStringLiteral("cbChapter%1_%2").arg(km).arg(n), titles[n - 1],
                                     kChapterHint);
        // Of the bus and truck chapters at most one is shown; the grid closes the empty row, so
        // the one shown stands in the same place.
        grid->addWidget(cb, n - 1, 0);
        chapterBoxes << cb;
    }
    v->addWidget(gbChapter);
    if (subject == 1) lblMsg = addSubjectNote(v);
    addButtonRow(v);
}

void TFrmChapterBase::FormShow() {
    if (Subject() == 1) {
        noteBankKind();
        lblMsg->setVisible(NotedKind() == 5);
    }
    const QStringList captions = ModeStatements::CounterCaptions(ModeStatements::ChapterCounters(Subject()),
                                                                 QStringLiteral("Counter"), chapterBoxes.size());
    for (int i = 0; i < captions.size(); ++i) chapterBoxes[i]->setText(captions[i]);
    for (QCheckBox *cb : chapterBoxes) cb->setChecked(false);
    if (Subject() == 4) return;

    // Only the chapters of the noted bank kind are offered; subject 4 offers the small-car ones.
    const int kind = NotedKind() == 5 ? 1 : NotedKind();
    const QStringList shown = BankKind::KindChapterList(kind).split(QLatin1Char(','));
    for (int n = 1; n <= chapterBoxes.size(); ++n) chapterBoxes[n - 1]->setVisible(shown.contains(QString::number(n)));
    const QString caption = Km1WindowCaption(NotedKind(), QStringLiteral("章节练习"));
    setWindowTitle(caption.isEmpty() ? designCaption(1) : caption);
}

QString TFrmChapterBase::Selection(Order order) const {
    QList<bool> ticked;
    for (const QCheckBox *cb : chapterBoxes) ticked << cb->isChecked();
    return ModeStatements::ChapterSelection(Subject() == 4 ? BankKind::TableKm4 : BankKind::TableKm1,
                                            ModeStatements::ChapterList(ticked), order);
}
