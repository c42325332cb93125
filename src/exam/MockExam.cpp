#include "MockExam.h"

#include "AppContext.h"
#include "Exam.h"
#include "MockFrms.h"

void OpenMockExam(AppContext *ctx, int subject) {
    ctx->FrmMock1->ExamSubject = subject == Exam::Km4 ? Exam::Km4 : Exam::Km1;
    ctx->FrmMock0->showAndRaise();
}
