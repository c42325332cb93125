#include "SpecialFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "BankKind.h"

using ModeStatements::Order;

namespace {

// Design captions in letter order A to R.
const QStringList kCategories = {"A.文字题", "B.图片题", "C.单选题", "D.多选题", "E.判断题", "F.选对的题",
                                 "G.选错的题", "H.手势题", "I.信号灯", "J.罚款题", "K.距离题", "L.速度题",
                                 "M.记分题", "N.时间题", "O.标志题", "P.酒驾题", "Q.动画题", "R.灯光题"};
const QString kCategoryHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
constexpr int kGridColumns = 3;

QString designCaption(int subject) {
    return subject == 4 ? QStringLiteral("【科目四】专项练习") : QStringLiteral("【科目一】专项练习");
}

int indexOf(QChar letter) { return letter.unicode() - 'A'; }

}  // namespace

void RefreshSpecialCounters(int kind, const QList<QCheckBox *> &boxes) {
    const QString column = ModeStatements::SpecialCounterColumn(kind);
    if (column.isEmpty()) return;
    const QStringList captions = ModeStatements::CounterCaptions(ModeStatements::SpecialCounters(kind), column,
                                                                 static_cast<int>(boxes.size()));
    for (int i = 0; i < captions.size(); ++i) boxes[i]->setText(captions[i]);
}

TFrmSpecialBase::TFrmSpecialBase(AppContext *ctx, QWidget *parent, int subject)
    : TModeForm(ctx, parent, subject == 4 ? QStringLiteral("FrmKm4Special") : QStringLiteral("FrmKm1Special"),
                designCaption(subject), subject, QStringLiteral("04.专项练习")) {
    auto *v = makeWindowLayout();

    gbSpecial = new QGroupBox(this);
    gbSpecial->setObjectName(QStringLiteral("gbSpecial"));
    auto *grid = new QGridLayout(gbSpecial);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    specialBoxes = QList<QCheckBox *>(kCategories.size(), nullptr);
    // The boxes stand in group order, row by row, so that Tab walks them in that order too.
    for (int i = 0; i < ModeStatements::GroupOrder.size(); ++i) {
        const QChar letter = ModeStatements::GroupOrder[i];
        const QString caption = subject == 4 && letter == QLatin1Char('R') ? QStringLiteral("R.时间题")
                                                                           : kCategories[indexOf(letter)];
        QCheckBox *cb = makeCheckBox(gbSpecial, QStringLiteral("cbSpecial") + letter, caption, kCategoryHint);
        cb->setMinimumWidth(150);
        grid->addWidget(cb, i / kGridColumns, i % kGridColumns);
        specialBoxes[indexOf(letter)] = cb;
    }
    v->addWidget(gbSpecial);
    if (subject == 1) lblMsg = addSubjectNote(v);
    addButtonRow(v);
}

void TFrmSpecialBase::FormShow() {
    if (Subject() == 4) {
        RefreshSpecialCounters(5, specialBoxes);
    } else {
        noteBankKind();
        RefreshSpecialCounters(NotedKind() == 5 ? 1 : NotedKind(), specialBoxes);
        lblMsg->setVisible(NotedKind() == 5);
        const QString caption = Km1WindowCaption(NotedKind(), QStringLiteral("专项练习"));
        setWindowTitle(caption.isEmpty() ? designCaption(1) : caption);
    }
    for (QCheckBox *cb : specialBoxes) cb->setChecked(false);
}

QString TFrmSpecialBase::Selection(Order order) const {
    QString letters;
    for (const QChar letter : ModeStatements::GroupOrder) {
        const QCheckBox *cb = specialBoxes[indexOf(letter)];
        if (cb->isChecked()) letters += ModeStatements::CategoryLetter(cb->text(), letter);
    }
    const QString cond = ModeStatements::SpecialCondition(letters);
    if (Subject() == 4) return ModeStatements::SpecialSelectionKm4(cond, order);
    return ModeStatements::SpecialSelectionKm1(BankKind::KindChapterList(NotedKind()), cond, order);
}
