#include "modes/SpecialFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/bank/BankKind.h"
#include "core/bank/Captions.h"
#include "ui/CounterBoxes.h"

using Statements::Order;

namespace {

QString designCaption(Subject subject) {
    return subject == Subject::Km4 ? QStringLiteral("【科目四】专项练习") : QStringLiteral("【科目一】专项练习");
}

}  // namespace

TFrmSpecialBase::TFrmSpecialBase(AppServices *svc, QWidget *parent, Subject subject)
    : TModeForm(svc, parent, subject == Subject::Km4 ? QStringLiteral("FrmKm4Special") : QStringLiteral("FrmKm1Special"),
                designCaption(subject), subject, QStringLiteral("04.专项练习")) {
    auto *v = makeWindowLayout();

    gbSpecial = new QGroupBox(this);
    gbSpecial->setObjectName(QStringLiteral("gbSpecial"));
    specialBoxes = CounterBoxes::MakeCategoryBoxes(gbSpecial, subject);
    v->addWidget(gbSpecial);
    if (subject == Subject::Km1) lblMsg = addSubjectNote(v);
    addButtonRow(v);
    scrollContent();
}

void TFrmSpecialBase::FormShow() {
    if (subject() == Subject::Km4) {
        RefreshSpecialCounters(BankKind::kSubject4, specialBoxes);
    } else {
        noteBankKind();
        RefreshSpecialCounters(BankKind::Km1KindOf(NotedKind()), specialBoxes);
        lblMsg->setVisible(NotedKind() == 5);
        const QString caption = Km1WindowCaption(NotedKind(), QStringLiteral("专项练习"));
        setWindowTitle(caption.isEmpty() ? designCaption(Subject::Km1) : caption);
    }
    for (QCheckBox *cb : specialBoxes) cb->setChecked(false);
}

QString TFrmSpecialBase::Selection(Order order) const {
    QString letters;
    for (const QChar letter : Statements::GroupOrder) {
        const QCheckBox *cb = specialBoxes[Captions::CategoryIndex(letter)];
        if (cb->isChecked()) letters += Statements::CategoryLetter(cb->text(), letter);
    }
    const QString cond = Statements::SpecialCondition(letters);
    if (subject() == Subject::Km4) return Statements::SpecialSelectionKm4(cond, order);
    return Statements::SpecialSelectionKm1(BankKind::KindChapterList(NotedKind()), cond, order);
}
