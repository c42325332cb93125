#include "modes/ChapterFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/bank/BankKind.h"
#include "ui/CounterBoxes.h"

using Statements::Order;

namespace {

QString designCaption(Subject subject) {
    return subject == Subject::Km4 ? QStringLiteral("【科目四】章节练习") : QStringLiteral("【科目一】章节练习");
}

}  // namespace

TFrmChapterBase::TFrmChapterBase(AppServices *svc, QWidget *parent, Subject subject)
    : TModeForm(svc, parent, subject == Subject::Km4 ? QStringLiteral("FrmKm4Chapter") : QStringLiteral("FrmKm1Chapter"),
                designCaption(subject), subject, QStringLiteral("03.章节练习")) {
    auto *v = makeWindowLayout();

    gbChapter = new QGroupBox(this);
    gbChapter->setObjectName(subject == Subject::Km4 ? QStringLiteral("gbChapter4") : QStringLiteral("gbChapter1"));
    gbChapter->setMinimumWidth(440);
    chapterBoxes = CounterBoxes::MakeChapterBoxes(gbChapter, subject);
    v->addWidget(gbChapter);
    if (subject == Subject::Km1) lblMsg = addSubjectNote(v);
    addButtonRow(v);
    scrollContent();
}

void TFrmChapterBase::FormShow() {
    if (subject() == Subject::Km1) {
        noteBankKind();
        lblMsg->setVisible(NotedKind() == 5);
    }
    CounterBoxes::RefreshChapterCounters(subject(), chapterBoxes);
    for (QCheckBox *cb : chapterBoxes) cb->setChecked(false);
    if (subject() == Subject::Km4) return;

    // Only the chapters of the noted bank kind are offered; subject 4 offers the small-car ones.
    const QStringList shown = BankKind::KindChapterList(BankKind::Km1KindOf(NotedKind())).split(QLatin1Char(','));
    for (int n = 1; n <= chapterBoxes.size(); ++n) chapterBoxes[n - 1]->setVisible(shown.contains(QString::number(n)));
    const QString caption = Km1WindowCaption(NotedKind(), QStringLiteral("章节练习"));
    setWindowTitle(caption.isEmpty() ? designCaption(Subject::Km1) : caption);
}

QString TFrmChapterBase::Selection(Order order) const {
    QList<bool> ticked;
    for (const QCheckBox *cb : chapterBoxes) ticked << cb->isChecked();
    return Statements::ChapterSelection(subject() == Subject::Km4 ? BankKind::TableKm4 : BankKind::TableKm1,
                                            Statements::ChapterList(ticked), order);
}
