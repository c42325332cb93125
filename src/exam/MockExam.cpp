#include "exam/MockExam.h"

#include "core/bank/BankKind.h"
#include "core/practice/QuestionSource.h"
#include "exam/MockFrms.h"
#include "ui/AppServices.h"

void OpenMockExam(AppServices *svc, Subject subject, bool weakPoints) {
    // The bank is read before the first window of the way in appears: without a usable bank none
    // of them opens, and the bank's error is raised to the caller's guard (one message over the
    // window the learner clicked in) rather than at the end of the way in.
    const int kind = subject == Subject::Km4 ? BankKind::kSubject4 : BankKind::Km1KindOf(svc->Practice().BankKind());
    BankQuestionSource().Title(kind);
    auto *hall = svc->WindowAs<TFrmMock1>(QStringLiteral("FrmMock1"));
    auto *description = svc->WindowAs<TFrmMock0>(QStringLiteral("FrmMock0"));
    if (!hall || !description) return;
    hall->ExamSubject = subject;
    hall->WeakPoints = weakPoints;
    description->ShowFor(weakPoints);
}
