#include "exam/MockExam.h"

#include "ui/AppServices.h"
#include "exam/MockFrms.h"

void OpenMockExam(AppServices *svc, Subject subject, bool weakPoints) {
    auto *hall = svc->WindowAs<TFrmMock1>(QStringLiteral("FrmMock1"));
    auto *description = svc->WindowAs<TFrmMock0>(QStringLiteral("FrmMock0"));
    if (!hall || !description) return;
    hall->ExamSubject = subject;
    hall->WeakPoints = weakPoints;
    description->ShowFor(weakPoints);
}
