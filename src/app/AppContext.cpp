#include "app/AppContext.h"

#include "core/bank/BankCheck.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <type_traits>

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
    // The bank's key is derived on another thread while the main window is built.
    PrepareBankKey();
    // The stored skin is in force before any window exists, so that each widget takes it when it
    // is first shown; the main window's start-up applies it again at no cost. Set afterwards, it
    // would restyle every widget built before it.
    ApplySkin();
    hints_ = std::make_unique<HintDuration>();
    if (qApp) qApp->installEventFilter(hints_.get());
    // The main window is created first; the others are its children, built when first asked for.
    FrmMain = new TFrmMain(this, [this](int index, QWidget *parent) { return createNavPage(index, parent); });
    windows_[0] = FrmMain;
}

AppContext::~AppContext() {
    if (qApp) qApp->removeEventFilter(hints_.get());
    closing_ = true;  // a window asked for while the others close is not built any more
    delete FrmMain;   // the others are its children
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

const QStringList &AppContext::WindowNames() {
    static const QStringList names = {
        QStringLiteral("FrmMain"),        QStringLiteral("FrmDataUpdate"),      QStringLiteral("FrmAbout"),
        QStringLiteral("FrmBigPic"),      QStringLiteral("FrmDataManager"),     QStringLiteral("FrmDataModify"),
        QStringLiteral("FrmDataGuideModify"), QStringLiteral("FrmShowGuide"),   QStringLiteral("FrmKm1Chapter"),
        QStringLiteral("FrmKm1Special"),  QStringLiteral("FrmKm1Wrong"),        QStringLiteral("FrmKm4Chapter"),
        QStringLiteral("FrmKm4Special"),  QStringLiteral("FrmKm4Wrong"),        QStringLiteral("FrmMock0"),
        QStringLiteral("FrmMock1"),       QStringLiteral("FrmMock2"),           QStringLiteral("FrmSubmit"),
        QStringLiteral("FrmStatistics"),  QStringLiteral("FrmExamHistory")};
    return names;
}

// The window at a place of the fixed order (1 and up; the main window exists from the start),
// a child window of the main window.
QWidget *AppContext::createWindow(int index) {
    // A change to the bank from a maintenance window shows at once in the practice window.
    auto refreshPractice = [this] {
        review_.Forget();  // ids may have moved
        Guarded(FrmMain, [this] { FrmMain->RefreshAfterBankChange(); });
        refreshReviewCounts();
    };
    auto reportsBankChanges = [&](auto *w) {
        QObject::connect(w, &std::remove_pointer_t<decltype(w)>::bankChanged, FrmMain, refreshPractice);
        return w;
    };
    switch (index) {
        case 1: return reportsBankChanges(new TFrmDataUpdate(this, FrmMain));
        case 2: return new TFrmAbout(this, FrmMain);
        case 3: return new TFrmBigPic(FrmMain);
        case 4: return reportsBankChanges(new TFrmDataManager(this, FrmMain));
        case 5: return reportsBankChanges(new TFrmDataModify(this, FrmMain));
        case 6: return new TFrmDataGuideModify(this, FrmMain);
        case 7: return new TFrmShowGuide(this, FrmMain);
        case 8: return new TFrmKm1Chapter(this, FrmMain);
        case 9: return new TFrmKm1Special(this, FrmMain);
        case 10: return new TFrmKm1Wrong(this, FrmMain);
        case 11: return new TFrmKm4Chapter(this, FrmMain);
        case 12: return new TFrmKm4Special(this, FrmMain);
        case 13: return new TFrmKm4Wrong(this, FrmMain);
        case 14: return new TFrmMock0(this, FrmMain);
        case 15: return new TFrmMock1(this, FrmMain);
        case 16: return new TFrmMock2(this, FrmMain);
        case 17: return new TFrmSubmit(this, FrmMain);
        case 18: return new TFrmStatistics(this, FrmMain);
        case 19: return new TFrmExamHistory(this, FrmMain);
        default: return nullptr;
    }
}

PracticeTarget &AppContext::Practice() {
    return *FrmMain;
}

TFrmBigPic &AppContext::BigPicture() {
    return *FrmBigPic.get();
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

QWidget *AppContext::Built(const QString &objectName) const {
    const qsizetype i = WindowNames().indexOf(objectName);
    return i >= 0 ? windows_[i] : nullptr;
}

QWidget *AppContext::Window(const QString &objectName) const {
    const qsizetype i = WindowNames().indexOf(objectName);
    if (i < 0) return nullptr;
    if (!windows_[i] && !closing_) windows_[i] = const_cast<AppContext *>(this)->createWindow(int(i));
    return windows_[i];
}

QList<QWidget *> AppContext::BuiltWindows() const {
    QList<QWidget *> built;
    for (QWidget *w : windows_)
        if (w) built << w;
    return built;
}
