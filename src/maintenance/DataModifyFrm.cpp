#include "maintenance/DataModifyFrm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/AppServices.h"
#include "ui/BigPicFrm.h"
#include "ui/Guard.h"
#include "ui/Controls.h"
#include "maintenance/MaintBoxes.h"
#include "ui/PictureArea.h"
#include "ui/CounterBoxes.h"
#include "ui/DialogService.h"
#include "data/SqliteException.h"
#include "data/SqliteHelper.h"
#include "core/maintenance/MaintenanceRules.h"

using namespace Maintenance;

namespace {

const QString kHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
const QString kReadOnlyHint = QStringLiteral("注意：1.根据“当前操作”的选择来显示的。  2.该选项只读！");

template <typename W>
W *named(W *w, const QString &name) {
    w->setObjectName(name);
    return w;
}

void bold(QWidget *w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

QPlainTextEdit *memo(QWidget *parent, const QString &name) {
    auto *m = named(new QPlainTextEdit(parent), name);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setTabChangesFocus(true);
    m->setFixedHeight(76);
    return m;
}

// The picture bytes of a loaded row (column Pic of the picture table), if any are stored.
std::optional<QByteArray> storedPicture(const TSQLiteTable &row) {
    try {
        return row.FieldBlob(row.GetFieldIndex(QStringLiteral("pic")));
    } catch (const ESQLiteException &) {
        return std::nullopt;  // no picture row joined: the column holds no blob
    }
}

}  // namespace

TFrmDataModify::TFrmDataModify(AppServices *svc, QWidget *parent)
    : TFormBase(svc, parent, QStringLiteral("FrmDataModify"), QStringLiteral("修改试题"), Border::Sizeable) {
    auto *g = new QGridLayout(this);
    g->setContentsMargins(10, 8, 10, 8);
    g->setVerticalSpacing(6);
    buildTop(g);
    buildOptions(g);

    const SpecialBoxGroup special = MakeSpecialGroup(this, QStringLiteral("专项分类【科目一、四】"), 6);
    gbSpecial = special.group;
    specialBoxes = special.byLetter;
    specialInGroupOrder = special.inGroupOrder;
    for (int i = 0; i < specialBoxes.size(); ++i) {
        QCheckBox *cb = specialBoxes[i];
        const QChar letter('A' + i);
        const bool marked = letter <= QLatin1Char('G') || letter == QLatin1Char('Q');
        if (marked) bold(cb);
        cb->setToolTip(marked ? kReadOnlyHint : kHint);
    }
    // Animations are recognised by their pictures, not chosen by hand.
    specialBoxes['Q' - 'A']->setEnabled(false);
    g->addWidget(gbSpecial, 6, 0, 1, 2);

    imgTest = named(new TPictureArea(this), QStringLiteral("imgTest"));
    imgTest->setMinimumHeight(170);
    imgTest->setCursor(Qt::PointingHandCursor);
    g->addWidget(imgTest, 7, 0, 1, 2);
    g->setRowStretch(7, 1);
    lblMsg = named(new QLabel(QStringLiteral("..."), this), QStringLiteral("lblMsg"));
    Controls::SetTone(lblMsg, Controls::Tone::Alert);
    g->addWidget(lblMsg, 8, 0, 1, 2);
    g->setColumnStretch(1, 1);
    resize(780, 720);

    auto guarded = [this](auto handler) { return GuardedSlot(this, handler); };
    connect(edTestID, &QLineEdit::textChanged, this, guarded(&TFrmDataModify::LoadTest));
    connect(rbtnKm1, &QRadioButton::clicked, this, GuardedSlot(this, [this] { subjectChosen(Subject::Km1); }));
    connect(rbtnKm4, &QRadioButton::clicked, this, GuardedSlot(this, [this] { subjectChosen(Subject::Km4); }));
    connect(btnPrev, &QPushButton::clicked, this, guarded(&TFrmDataModify::btnPrevClick));
    connect(btnNext, &QPushButton::clicked, this, guarded(&TFrmDataModify::btnNextClick));
    connect(btnModify, &QPushButton::clicked, this, guarded(&TFrmDataModify::btnModifyClick));
    connect(imgTest, &TPictureArea::clicked, this, guarded(&TFrmDataModify::imgTestClick));
    scrollContent();
}

void TFrmDataModify::buildTop(QGridLayout *g) {
    auto *row = new QHBoxLayout;
    row->addWidget(named(new QLabel(QStringLiteral("科目:"), this), QStringLiteral("sLabel1")));
    rbtnKm1 = named(new QRadioButton(QStringLiteral("【科目一】"), this), QStringLiteral("rbtnKm1"));
    rbtnKm4 = named(new QRadioButton(QStringLiteral("【科目四】"), this), QStringLiteral("rbtnKm4"));
    rbtnKm1->setChecked(true);
    row->addWidget(rbtnKm1);
    row->addWidget(rbtnKm4);
    row->addSpacing(16);
    auto *idLabel = named(new QLabel(QStringLiteral("题号:"), this), QStringLiteral("sLabel4"));
    row->addWidget(idLabel);
    edTestID = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("edTestID"));
    bold(edTestID);
    edTestID->setFixedWidth(80);
    idLabel->setBuddy(edTestID);
    row->addWidget(edTestID);
    btnPrev = named(new QPushButton(QStringLiteral("上一题"), this), QStringLiteral("btnPrev"));
    btnNext = named(new QPushButton(QStringLiteral("下一题"), this), QStringLiteral("btnNext"));
    row->addWidget(btnPrev);
    row->addWidget(btnNext);
    row->addSpacing(16);
    cbAutoNext = named(new QCheckBox(QStringLiteral("修改成功显示下一题"), this), QStringLiteral("cbAutoNext"));
    row->addWidget(cbAutoNext);
    row->addStretch();
    btnModify = named(new QPushButton(QStringLiteral("修改"), this), QStringLiteral("btnModify"));
    bold(btnModify);
    row->addWidget(btnModify);
    for (QPushButton *b : {btnPrev, btnNext, btnModify}) b->setAutoDefault(true);
    g->addLayout(row, 0, 0, 1, 2);

    g->addWidget(named(new QLabel(QStringLiteral("章节:"), this), QStringLiteral("sLabel7")), 1, 0);
    lblChapterTitle = named(new QLabel(QStringLiteral("..."), this), QStringLiteral("lblChapterTitle"));
    g->addWidget(lblChapterTitle, 1, 1);
    auto *qLabel = named(new QLabel(QStringLiteral("问题:"), this), QStringLiteral("sLabel2"));
    qLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memQuestion = memo(this, QStringLiteral("memQuestion"));
    qLabel->setBuddy(memQuestion);
    g->addWidget(qLabel, 2, 0);
    g->addWidget(memQuestion, 2, 1);
}

void TFrmDataModify::buildOptions(QGridLayout *g) {
    gbOption = named(new QGroupBox(QStringLiteral("答案选项"), this), QStringLiteral("gbOption"));
    auto *og = new QGridLayout(gbOption);
    og->setContentsMargins(8, 4, 8, 4);
    og->setVerticalSpacing(3);
    for (int i = 0; i < 4; ++i) {
        const QString letter(QChar('A' + i));
        auto *cb = named(new QCheckBox(letter, gbOption), QStringLiteral("cbOption") + letter);
        bold(cb);
        auto *ed = named(new QLineEdit(gbOption), QStringLiteral("edOption") + letter);
        og->addWidget(cb, i, 0);
        og->addWidget(ed, i, 1);
        connect(cb, &QCheckBox::clicked, this, [this] { answerTouched_ = true; });
        optionBoxes << cb;
        optionEdits << ed;
    }
    auto *judge = new QHBoxLayout;
    judge->setSpacing(24);  // 对 and 错 read as two choices
    rbtnRight = named(new QRadioButton(QStringLiteral("对"), gbOption), QStringLiteral("rbtnRight"));
    rbtnWrong = named(new QRadioButton(QStringLiteral("错"), gbOption), QStringLiteral("rbtnWrong"));
    // At most one of 对 and 错, and a click on the ticked one unticks it: a stray click on a
    // choice question can be taken back.
    for (QRadioButton *r : {rbtnRight, rbtnWrong}) {
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, r] { tickJudgement(r); });
    }
    judge->addWidget(rbtnRight);
    judge->addWidget(rbtnWrong);
    judge->addStretch();
    og->addLayout(judge, 4, 0, 1, 2);
    og->setColumnStretch(1, 1);
    g->addWidget(gbOption, 3, 0, 1, 2);

    auto *aLabel = named(new QLabel(QStringLiteral("分析:"), this), QStringLiteral("sLabel6"));
    aLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memAnalysis = memo(this, QStringLiteral("memAnalysis"));
    aLabel->setBuddy(memAnalysis);
    g->addWidget(aLabel, 4, 0);
    g->addWidget(memAnalysis, 4, 1);
}

std::optional<qlonglong> TFrmDataModify::typedId() {
    const QString text = edTestID->text();
    const auto id = ParseId(text);
    if (!id)
        loadNote(text.isEmpty()       ? QStringLiteral("请输入题号")
                 : IsLongNumber(text) ? QStringLiteral("题号太长：") + text
                                      : QStringLiteral("题号应为整数：") + text);
    return id;
}

void TFrmDataModify::tickJudgement(QRadioButton *clicked) {
    answerTouched_ = true;
    if (clicked->isChecked()) Untick(clicked == rbtnRight ? rbtnWrong : rbtnRight);
}

TFrmDataModify::Fields TFrmDataModify::shownFields() const {
    Fields f;
    f.texts << memQuestion->toPlainText() << memAnalysis->toPlainText();
    for (const QLineEdit *e : optionEdits) f.texts << e->text();
    for (const QCheckBox *cb : optionBoxes) f.ticks << cb->isChecked();
    f.ticks << rbtnRight->isChecked() << rbtnWrong->isChecked();
    for (const QCheckBox *cb : specialBoxes) f.ticks << cb->isChecked();
    return f;
}

bool TFrmDataModify::HasUnsavedEdits() const { return loaded_ && shownFields() != *loaded_; }

bool TFrmDataModify::mayDropEdits() {
    if (!HasUnsavedEdits()) return true;
    const QString which = QStringLiteral("%1第 %2 题")
                              .arg(loadedSubject_ == Subject::Km1 ? QStringLiteral("科目一") : QStringLiteral("科目四"))
                              .arg(loadedId_);
    if (!Dialogs().confirm(this, which + QStringLiteral("的修改还没有保存。放弃这些修改吗？"))) return false;
    loaded_.reset();  // dropped: nothing to ask about again
    return true;
}

void TFrmDataModify::OpenQuestion(Subject s, qlonglong id) {
    const bool wasShown = isVisible();
    showAndRaise();
    if (!wasShown && HasUnsavedEdits()) return;  // kept when the window came up
    if (s == subject_ && loaded_ && id == loadedId_) return;  // already shown, edits and all
    if (!mayDropEdits()) return;
    (s == Subject::Km1 ? rbtnKm1 : rbtnKm4)->setChecked(true);
    if (s != subject_) {
        subject_ = s;
        RefreshSpecialCounters(CounterKind(s), specialBoxes);
    }
    goTo(id);
}

void TFrmDataModify::loadNote(const QString &text) {
    lblMsg->setText(text);
    loadNoteShown_ = true;
}

void TFrmDataModify::message(const QString &text) {
    lblMsg->setText(text);
    loadNoteShown_ = false;
}

void TFrmDataModify::goTo(qlonglong id) {
    {
        const QSignalBlocker quiet(edTestID);
        edTestID->setText(QString::number(id));
    }
    LoadTest();
}

void TFrmDataModify::LoadTest() {
    const auto id = typedId();
    if (!id) return;
    const bool sameQuestion = loaded_ && *id == loadedId_ && subject_ == loadedSubject_;
    if (HasUnsavedEdits()) {
        // Typing the shown id again (after erasing it) keeps the edits.
        if (sameQuestion) return;
        if (!mayDropEdits()) {
            const QSignalBlocker quiet(edTestID);
            edTestID->setText(QString::number(loadedId_));
            return;
        }
    }
    const BoundStatement s = LoadQuestion(subject_, *id);
    const TableRef row = RunSelection(s.sql, s.params);
    if (row->RowCount() == 0) {
        message(QStringLiteral("不存在该题：") + edTestID->text());
        return;
    }
    if (loadNoteShown_) {
        lblMsg->clear();
        loadNoteShown_ = false;
    }
    auto field = [&row](const char *name) { return row->GetFieldValByName(QString::fromLatin1(name)); };
    lblChapterTitle->setText(field("Title"));
    const QString shownId = field("TestID");
    if (edTestID->text() != shownId) {
        const QSignalBlocker quiet(edTestID);  // the same question: nothing more to load
        edTestID->setText(shownId);
    }
    memQuestion->setPlainText(field("Question"));
    memAnalysis->setPlainText(field("Analysis"));
    const char *options[] = {"OptionA", "OptionB", "OptionC", "OptionD"};
    for (int i = 0; i < 4; ++i) optionEdits[i]->setText(field(options[i]));

    const AnswerTicks t = TicksOfAnswer(field("Answer"));
    const bool letters[] = {t.a, t.b, t.c, t.d};
    for (int i = 0; i < 4; ++i) optionBoxes[i]->setChecked(letters[i]);
    Untick(rbtnRight);
    Untick(rbtnWrong);
    if (t.right) rbtnRight->setChecked(true);
    if (t.wrong) rbtnWrong->setChecked(true);

    const auto ticks = TicksOfCategories(field("SpecialID"));
    for (int i = 0; i < specialBoxes.size(); ++i) specialBoxes[i]->setChecked(ticks[static_cast<size_t>(i)]);
    showPicture(*row);

    loaded_ = shownFields();
    loadedId_ = *id;
    loadedSubject_ = subject_;
    loadedAnswer_ = field("Answer");
    answerTouched_ = false;
    // An answer the boxes cannot show as it is stored ("ACE", "ac") would be rewritten silently.
    if (!AnswerShownAsStored(loadedAnswer_))
        loadNote(QStringLiteral("题库中的答案“%1”不是有效的答案，请重新勾选").arg(loadedAnswer_));
}

void TFrmDataModify::showPicture(const TSQLiteTable &row) {
    const QString name = row.GetFieldValByName(QStringLiteral("PicName"));
    const PictureKind kind = PictureKindOf(name);
    if (kind == PictureKind::None) {
        imgTest->clearPicture();
        return;
    }
    const auto bytes = storedPicture(row);
    if (bytes) {
        if (kind == PictureKind::Jpeg) {
            imgTest->showJpeg(*bytes);
            imgTest->setStretch(true);
        } else {
            imgTest->showGif(*bytes);
        }
    }
    if (!bytes || !imgTest->hasPicture()) {
        imgTest->clearPicture();
        loadNote(QStringLiteral("图片缺失：") + name);
    }
}

void TFrmDataModify::FormShow() {
    centerOnScreen();
    // Edits left unsaved when the window was closed are kept unless the maintainer drops them.
    if (mayDropEdits()) {
        if (subject_ != Subject::Km1) {
            rbtnKm1->setChecked(true);
            subject_ = Subject::Km1;
        }
        goTo(1);
    }
    RefreshSpecialCounters(CounterKind(subject_), specialBoxes);
}

void TFrmDataModify::closeEvent(QCloseEvent *e) {
    // The next showing is on subject 1. Closing asks nothing (it also happens when the program
    // ends): unsaved edits stay in the fields, and the next showing asks about them.
    if (rbtnKm4->isChecked() && !HasUnsavedEdits()) {
        rbtnKm1->setChecked(true);
        Guarded(this, [this] { subjectChosen(Subject::Km1); });
    }
    TFormBase::closeEvent(e);
}

void TFrmDataModify::subjectChosen(Subject s) {
    if (s != subject_ && !mayDropEdits()) {
        (subject_ == Subject::Km1 ? rbtnKm1 : rbtnKm4)->setChecked(true);
        return;
    }
    subject_ = s;
    RefreshSpecialCounters(CounterKind(s), specialBoxes);
    LoadTest();
}

void TFrmDataModify::btnPrevClick() {
    const auto id = typedId();
    if (!id) return;
    if (*id < 2) {
        message(QStringLiteral("已经是第一题"));
        return;
    }
    goTo(*id - 1);
    message(QString());
}

void TFrmDataModify::btnNextClick() {
    const auto id = typedId();
    if (id) goTo(*id + 1);
}

void TFrmDataModify::btnModifyClick() {
    const auto id = typedId();
    if (!id) return;
    const BoundStatement exists = QuestionExists(subject_, *id);
    if (RunSelection(exists.sql, exists.params)->RowCount() == 0) {
        message(QStringLiteral("不存在该题：") + edTestID->text());
        return;
    }
    AnswerTicks t;
    t.a = optionBoxes[0]->isChecked();
    t.b = optionBoxes[1]->isChecked();
    t.c = optionBoxes[2]->isChecked();
    t.d = optionBoxes[3]->isChecked();
    t.right = rbtnRight->isChecked();
    t.wrong = rbtnWrong->isChecked();
    QuestionFields f;
    f.special = CategoriesOfBoxes(BoxStates(specialInGroupOrder));
    // Only an answer a learner can give for the question's type is saved.
    QStringList optionTexts;
    for (const QLineEdit *e : optionEdits) optionTexts << TrimControls(e->text());
    std::optional<QString> problem;
    if (!answerTouched_ && !AnswerShownAsStored(loadedAnswer_) && *id == loadedId_)
        problem = QStringLiteral("题库中的答案“%1”不是有效的答案，请先勾选正确的答案。").arg(loadedAnswer_);
    else
        problem = AnswerProblem(f.special, t, optionTexts);
    if (problem) {
        Dialogs().alert(this, Severity::Warning, QStringLiteral("没有保存：") + *problem);
        return;
    }
    f.question = TrimControls(memQuestion->toPlainText());
    f.optionA = TrimControls(optionEdits[0]->text());
    f.optionB = TrimControls(optionEdits[1]->text());
    f.optionC = TrimControls(optionEdits[2]->text());
    f.optionD = TrimControls(optionEdits[3]->text());
    f.answer = AnswerOfTicks(t);
    f.analysis = TrimControls(memAnalysis->toPlainText());
    const BoundStatement s = ModifyQuestion(subject_, *id, f);
    if (!RunStatement(s.sql, s.params)) return;
    loaded_ = shownFields();
    loadedAnswer_ = f.answer;
    answerTouched_ = false;
    emit bankChanged();
    message(QStringLiteral("修改成功!"));
    RefreshSpecialCounters(CounterKind(subject_), specialBoxes);
    if (cbAutoNext->isChecked()) goTo(*id + 1);
}

void TFrmDataModify::imgTestClick() {
    if (!imgTest->hasPicture()) return;
    svc_->BigPicture().ShowBigPicture(*imgTest, 15, 40);
}
