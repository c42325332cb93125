// Picture generator for the default bank and the program's fixed pictures.
// Each drawing file registers its pictures; main.cpp renders what is asked for.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace picgen {

// One still picture: draw on a painter of the given size.
struct Still {
    QString name;  // file name, e.g. "warn_crossroads.jpg"
    int width = 500;
    int height = 280;
    std::function<void(QPainter &, int w, int h)> draw;
};

// One animation: draw frame i of n; frames are shown delayMs apart, looping.
struct Animation {
    QString name;  // file name ending ".gif"
    int width = 500;
    int height = 280;
    int frames = 8;
    int delayMs = 300;
    std::function<void(QPainter &, int w, int h, int frame, int frames)> draw;
};

struct Registry {
    std::vector<Still> stills;
    std::vector<Animation> animations;
    QString outputDir;  // where main.cpp writes this group's files
};

// The CJK font family to use for text in pictures ("Noto Sans CJK SC").
QString cjkFamily();

// Groups of pictures, one per drawing file. Bank pictures go to bank/pictures,
// fixed program pictures to resources/.
void registerSigns(Registry &bank);      // signs, markings, signal lights, police gestures
void registerScenes(Registry &bank);     // dashboard lights, controls, scenes, animations
void registerFixed(Registry &fixed);     // exam notice, candidate photo, hand-in hints, logo

}  // namespace picgen
