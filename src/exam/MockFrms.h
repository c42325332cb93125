#pragma once

// The mock-exam windows: description, exam-hall notice, exam and hand-in confirmation.
#include "Mock0Frm.h"
#include "Mock1Frm.h"
#include "Mock2Frm.h"
#include "SubmitFrm.h"
