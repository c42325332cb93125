#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "core/record/ReviewBook.h"
#include "core/record/StudyLog.h"
#include "core/record/WrongBookSink.h"
#include "ui/AppServices.h"

class QWidget;
class TFrmMain;
class TFrmDataUpdate;
class TFrmAbout;
class TFrmBigPic;
class TFrmDataManager;
class TFrmDataModify;
class TFrmDataGuideModify;
class TFrmShowGuide;
class TFrmKm1Chapter;
class TFrmKm1Special;
class TFrmKm1Wrong;
class TFrmKm4Chapter;
class TFrmKm4Special;
class TFrmKm4Wrong;
class TFrmMock0;
class TFrmMock1;
class TFrmMock2;
class TFrmSubmit;
class TFrmStatistics;
class TFrmExamHistory;
class LearnerRecord;
class TSubjectPage;

// Owns the program's windows. The main window is built at start; every other window is built the
// first time something asks for it (by its member, by name, or through the services) and then
// lives until exit. It alone knows every window class: the windows reach each other only through
// the services it implements (AppServices, the practice target of the main window).
class AppContext : public AppServices {
public:
    // A window of the context, built on first use. Reads like a pointer to it.
    template <typename T>
    class Lazy {
    public:
        Lazy(const AppContext *owner, const char *objectName) : owner_(owner), name_(objectName) {}
        T *get() const { return qobject_cast<T *>(owner_->Window(QString::fromLatin1(name_))); }
        T *operator->() const { return get(); }
        operator T *() const { return get(); }
        // Whether the window exists, without building it.
        bool built() const { return owner_->Built(QString::fromLatin1(name_)) != nullptr; }

    private:
        const AppContext *owner_;
        const char *name_;
    };

    AppContext();
    ~AppContext() override;
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    TFrmMain *FrmMain = nullptr;
    Lazy<TFrmDataUpdate> FrmDataUpdate{this, "FrmDataUpdate"};
    Lazy<TFrmAbout> FrmAbout{this, "FrmAbout"};
    Lazy<TFrmBigPic> FrmBigPic{this, "FrmBigPic"};
    Lazy<TFrmDataManager> FrmDataManager{this, "FrmDataManager"};
    Lazy<TFrmDataModify> FrmDataModify{this, "FrmDataModify"};
    Lazy<TFrmDataGuideModify> FrmDataGuideModify{this, "FrmDataGuideModify"};
    Lazy<TFrmShowGuide> FrmShowGuide{this, "FrmShowGuide"};
    Lazy<TFrmKm1Chapter> FrmKm1Chapter{this, "FrmKm1Chapter"};
    Lazy<TFrmKm1Special> FrmKm1Special{this, "FrmKm1Special"};
    Lazy<TFrmKm1Wrong> FrmKm1Wrong{this, "FrmKm1Wrong"};
    Lazy<TFrmKm4Chapter> FrmKm4Chapter{this, "FrmKm4Chapter"};
    Lazy<TFrmKm4Special> FrmKm4Special{this, "FrmKm4Special"};
    Lazy<TFrmKm4Wrong> FrmKm4Wrong{this, "FrmKm4Wrong"};
    Lazy<TFrmMock0> FrmMock0{this, "FrmMock0"};
    Lazy<TFrmMock1> FrmMock1{this, "FrmMock1"};
    Lazy<TFrmMock2> FrmMock2{this, "FrmMock2"};
    Lazy<TFrmSubmit> FrmSubmit{this, "FrmSubmit"};
    Lazy<TFrmStatistics> FrmStatistics{this, "FrmStatistics"};
    Lazy<TFrmExamHistory> FrmExamHistory{this, "FrmExamHistory"};

    PracticeTarget &Practice() override;
    TFrmBigPic &BigPicture() override;
    StudyLog &Log() override { return log_; }
    LearnerRecord &Record() override { return *record_; }
    ReviewBook &Review() override { return review_; }
    void ShowStatistics(int bankKind) override;
    void ShowWindow(const QString &objectName) override;
    void OpenMockExam(Subject subject, bool weakPoints) override;
    // The window of that object name, built now when it was not yet (null for an unknown name,
    // and for one not built while the program closes).
    QWidget *Window(const QString &objectName) const override;

    // The object names of all windows, in the fixed order (the main window first).
    static const QStringList &WindowNames();
    // The window of that name if it has been built, else null; builds nothing.
    QWidget *Built(const QString &objectName) const;
    // The windows built so far, in the fixed order.
    QList<QWidget *> BuiltWindows() const;

private:
    QWidget *createNavPage(int index, QWidget *parent);
    // The subject pages' due counts, after an answer or a change of the bank.
    void refreshReviewCounts();
    QWidget *createWindow(int index);

    static constexpr int kWindows = 20;
    // Before the windows, which report to it.
    WrongBookSink wrongBook_;
    StudyLog log_;
    std::unique_ptr<LearnerRecord> record_;
    ReviewBook review_;
    QList<QPointer<TSubjectPage>> subjectPages_;
    // Built windows by their place in the fixed order; null until built.
    mutable QWidget *windows_[kWindows] = {};
    bool closing_ = false;
    std::unique_ptr<QObject> hints_;
};
