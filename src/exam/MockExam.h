#pragma once

#include "core/bank/Subject.h"

class AppServices;

// Starts the way into a mock exam of a subject: notes the subject and the kind of paper (the
// mock paper, or one drawn from the learner's weak points) and shows the exam description window.
void OpenMockExam(AppServices *svc, Subject subject, bool weakPoints);
