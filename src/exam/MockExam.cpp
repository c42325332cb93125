#include "MockExam.h"

#include "AppContext.h"
#include "MockFrms.h"

void OpenMockExam(AppContext *ctx, int subject) {
    (void)subject;
    ctx->FrmMock0->showAndRaise();
}
