#pragma once

#include <QString>
#include <memory>

class QSoundEffect;

// Plays the built-in feedback sounds asynchronously; a new sound cuts off one still playing.
// A sound that cannot be played is skipped silently.
class FeedbackPlayer {
public:
    virtual ~FeedbackPlayer() = default;
    // name: the resource name, e.g. "Child_Right".
    virtual void play(const QString &name) = 0;
};

class SoundEffectPlayer : public FeedbackPlayer {
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;
    void play(const QString &name) override;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

// The sound name for a voice index (0 silent, 1 child, 2 Mandarin, 3 Cantonese, 4 English) and
// a right or wrong answer; empty when no sound belongs to it.
QString FeedbackSoundName(int voice, bool right);
