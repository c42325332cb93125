#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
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

// Owns the program's twenty windows, created once in a fixed order (the main window first)
// and living until exit. It alone knows every window class: the windows reach each other only
// through the services it implements (AppServices, the practice target of the main window).
class AppContext : public AppServices {
public:
    AppContext();
    ~AppContext() override;
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    TFrmMain *FrmMain = nullptr;
    TFrmDataUpdate *FrmDataUpdate = nullptr;
    TFrmAbout *FrmAbout = nullptr;
    TFrmBigPic *FrmBigPic = nullptr;
    TFrmDataManager *FrmDataManager = nullptr;
    TFrmDataModify *FrmDataModify = nullptr;
    TFrmDataGuideModify *FrmDataGuideModify = nullptr;
    TFrmShowGuide *FrmShowGuide = nullptr;
    TFrmKm1Chapter *FrmKm1Chapter = nullptr;
    TFrmKm1Special *FrmKm1Special = nullptr;
    TFrmKm1Wrong *FrmKm1Wrong = nullptr;
    TFrmKm4Chapter *FrmKm4Chapter = nullptr;
    TFrmKm4Special *FrmKm4Special = nullptr;
    TFrmKm4Wrong *FrmKm4Wrong = nullptr;
    TFrmMock0 *FrmMock0 = nullptr;
    TFrmMock1 *FrmMock1 = nullptr;
    TFrmMock2 *FrmMock2 = nullptr;
    TFrmSubmit *FrmSubmit = nullptr;
    TFrmStatistics *FrmStatistics = nullptr;
    TFrmExamHistory *FrmExamHistory = nullptr;

    PracticeTarget &Practice() override;
    TFrmBigPic &BigPicture() override;
    StudyLog &Log() override { return log_; }
    LearnerRecord &Record() override { return *record_; }
    ReviewBook &Review() override { return review_; }
    void ShowStatistics(int bankKind) override;
    void ShowWindow(const QString &objectName) override;
    void OpenMockExam(Subject subject, bool weakPoints) override;
    QWidget *Window(const QString &objectName) const override;

    // The windows in creation order.
    QWidget *const *begin() const;
    QWidget *const *end() const;

private:
    QWidget *createNavPage(int index, QWidget *parent);
    // The subject pages' due counts, after an answer or a change of the bank.
    void refreshReviewCounts();

    static constexpr int kWindows = 20;
    // Before the windows, which report to it.
    WrongBookSink wrongBook_;
    StudyLog log_;
    std::unique_ptr<LearnerRecord> record_;
    ReviewBook review_;
    QList<QPointer<TSubjectPage>> subjectPages_;
    QWidget *order_[kWindows] = {};
    std::unique_ptr<QObject> hints_;
};
