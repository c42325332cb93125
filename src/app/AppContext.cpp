#include "app/AppContext.h"

#include "core/bank/BankCheck.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "exam/MockExam.h"
#include "exam/MockFrms.h"
#include "maintenance/DataGuideModifyFrm.h"
#include "maintenance/DataManagerFrm.h"
#include "maintenance/DataModifyFrm.h"
#include "maintenance/DataUpdateFrm.h"
#include "modes/ChapterFrm.h"
#include "modes/SpecialFrm.h"
#include "modes/WrongFrm.h"
#include "nav/AboutFrm.h"
#include "nav/Frames.h"
#include "nav/NavPage.h"
#include "nav/ShowGuideFrm.h"
#include "practice/MainFrm.h"
#include "record/ExamHistoryFrm.h"
#include "record/StatisticsFrm.h"
#include "core/practice/QuestionSource.h"
#include "core/record/LearnerRecord.h"
#include "core/bank/BankKind.h"
#include "core/statements/QuestionStatements.h"
#include "ui/DialogService.h"
#include "data/SqliteHelper.h"
#include "ui/BigPicFrm.h"
#include "ui/FormBase.h"
#include "ui/Guard.h"
#include "ui/Skins.h"

namespace {

// Hints of every window stay visible for ten seconds.
class HintDuration : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(watched);
        if (w->toolTip().isEmpty()) return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        // Hints separate their lines with CR, which tool tips show as line breaks.
        QString text = w->toolTip();
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QToolTip::showText(help->globalPos(), text, w, QRect(), kHintMilliseconds);
        return true;
    }
    static constexpr int kHintMilliseconds = 10000;
};

}  // namespace

AppContext::AppContext() : record_(std::make_unique<LearnerRecord>()) {
    log_.Add(&wrongBook_);
    log_.Add(record_.get());
    // Review plans from the record's answers, kept up to date by the answers that follow.
    log_.Add(&review_);
    review_.SetLoaders([this](const QString &table) { return record_->Histories(table); },
                       [](int kind) {
                           const QString selection =
                               BankKind::IsSubject4(kind)
                                   ? Statements::WholeBankKm4(Statements::Order::Sequential)
                                   : Statements::WholeBankKm1(kind, Statements::Order::Sequential);
                           QList<int> ids;
                           for (const QString &id : BankQuestionSource().Ids(selection)) ids << id.toInt();
                           return ids;
                       });
    review_.SetAnsweredHandler([this] { refreshReviewCounts(); });
    // Told once, when the record file cannot be used; practice goes on without it. A bank that
    // cannot be written was reported at start-up, and the record beside it in the same folder
    // goes without a second box.
    record_->SetProblemHandler([this](const QString &message) {
        if (BookCanBeKept()) Dialogs().message(FrmMain, message);
    });
    // The bank's key is derived on another thread while the windows are built.
    PrepareBankKey();
    // The stored skin is in force before any window exists, so that each widget takes it when it
    // is first shown; the main window's start-up applies it again at no cost. Set afterwards, it
    // would restyle every widget of all twenty windows.
    ApplySkin();
    hints_ = std::make_unique<HintDuration>();
    if (qApp) qApp->installEventFilter(hints_.get());
    // The main window is created first; the others are its children, shown on demand.
    int i = 0;
    auto add = [&](auto *w) {
        order_[i++] = w;
        return w;
    };
    FrmMain = add(new TFrmMain(
        this, [this](int index, QWidget *parent) { return createNavPage(index, parent); }));
    FrmDataUpdate = add(new TFrmDataUpdate(this, FrmMain));
    FrmAbout = add(new TFrmAbout(this, FrmMain));
    FrmBigPic = add(new TFrmBigPic(FrmMain));
    FrmDataManager = add(new TFrmDataManager(this, FrmMain));
    FrmDataModify = add(new TFrmDataModify(this, FrmMain));
    FrmDataGuideModify = add(new TFrmDataGuideModify(this, FrmMain));
    FrmShowGuide = add(new TFrmShowGuide(this, FrmMain));
    FrmKm1Chapter = add(new TFrmKm1Chapter(this, FrmMain));
    FrmKm1Special = add(new TFrmKm1Special(this, FrmMain));
    FrmKm1Wrong = add(new TFrmKm1Wrong(this, FrmMain));
    FrmKm4Chapter = add(new TFrmKm4Chapter(this, FrmMain));
    FrmKm4Special = add(new TFrmKm4Special(this, FrmMain));
    FrmKm4Wrong = add(new TFrmKm4Wrong(this, FrmMain));
    FrmMock0 = add(new TFrmMock0(this, FrmMain));
    FrmMock1 = add(new TFrmMock1(this, FrmMain));
    FrmMock2 = add(new TFrmMock2(this, FrmMain));
    FrmSubmit = add(new TFrmSubmit(this, FrmMain));
    FrmStatistics = add(new TFrmStatistics(this, FrmMain));
    FrmExamHistory = add(new TFrmExamHistory(this, FrmMain));

    // A change to the bank from a maintenance window shows at once in the practice window.
    auto refreshPractice = [this] {
        review_.Forget();  // ids may have moved
        Guarded(FrmMain, [this] { FrmMain->RefreshAfterBankChange(); });
        refreshReviewCounts();
    };
    QObject::connect(FrmDataManager, &TFrmDataManager::bankChanged, FrmMain, refreshPractice);
    QObject::connect(FrmDataModify, &TFrmDataModify::bankChanged, FrmMain, refreshPractice);
    QObject::connect(FrmDataUpdate, &TFrmDataUpdate::bankChanged, FrmMain, refreshPractice);
}

AppContext::~AppContext() {
    if (qApp) qApp->removeEventFilter(hints_.get());
    delete FrmMain;  // the others are its children
    log_.Remove(&review_);
    log_.Remove(record_.get());
}

// The pages of the navigation bar's items, in item order.
QWidget *AppContext::createNavPage(int index, QWidget *parent) {
    switch (index) {
        case 0:
            return new TFrameSignUpGuide(this, parent);
        case 1:
            return new TFrameSelectCar(this, parent);
        case 2:
            return subjectPages_.emplace_back(new TFrameKm1(this, parent));
        case 3:
            return new TFrameKm2(this, parent);
        case 4:
            return new TFrameKm3(this, parent);
        case 5:
            return subjectPages_.emplace_back(new TFrameKm4(this, parent));
        case 6:
            return new TFrameEnd(this, parent);
        case 7:
            return new TFrameLaw(this, parent);
        default:
            return new TFrameSkin(this, parent);
    }
}

PracticeTarget &AppContext::Practice() {
    return *FrmMain;
}

TFrmBigPic &AppContext::BigPicture() {
    return *FrmBigPic;
}

void AppContext::ShowWindow(const QString &objectName) {
    if (auto *form = qobject_cast<TFormBase *>(Window(objectName))) form->showAndRaise();
}

void AppContext::ShowStatistics(int bankKind) {
    FrmStatistics->ShowFor(bankKind);
}

void AppContext::OpenMockExam(Subject subject, bool weakPoints) {
    ::OpenMockExam(this, subject, weakPoints);
}

void AppContext::refreshReviewCounts() {
    // The page on screen now; the others count when they are next shown.
    for (TSubjectPage *page : subjectPages_)
        if (page && page->isVisible()) page->RefreshReview();
}

QWidget *AppContext::Window(const QString &objectName) const {
    for (QWidget *w : *this)
        if (w && w->objectName() == objectName) return w;
    return nullptr;
}

QWidget *const *AppContext::begin() const {
    return order_;
}
QWidget *const *AppContext::end() const {
    return order_ + kWindows;
}
