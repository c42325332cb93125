#pragma once

#include "core/bank/Subject.h"

class AppServices;

// Starts the way into a mock exam of a subject: notes the subject and shows the exam
// description window.
void OpenMockExam(AppServices *svc, Subject subject);
