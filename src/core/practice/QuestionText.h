#pragma once

#include <QString>

struct QuestionDetail;

// The text a question is shown with: its number, ". ", the question, an empty line, then,
// unless the category letters mark a true/false question ("E"), the four options on their own
// lines ("A. ..." to "D. ...", no line break after the last).
QString QuestionText(int number, const QuestionDetail &question);
