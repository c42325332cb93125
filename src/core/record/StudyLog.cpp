#include "core/record/StudyLog.h"

#include <algorithm>

void StudyLog::Add(StudySink *sink) {
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void StudyLog::Remove(StudySink *sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void StudyLog::Answered(const AnswerEvent &event) const {
    for (StudySink *s : sinks_) s->Answered(event);
}

void StudyLog::HandedIn(const PaperResult &paper) const {
    for (StudySink *s : sinks_) s->HandedIn(paper);
}
