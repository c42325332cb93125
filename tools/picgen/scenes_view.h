// Driver's-eye road views, shared by the still views and the animations.
#pragma once

#include "scenes_kit.h"

#include <vector>

namespace picgen {

// What the road in a driver's view looks like; x in metres right of the eye.
// By default a two-lane road with the eye in the right-hand lane.
struct RoadLook {
    qreal left = -5.9, right = 2.1;  // road edges
    qreal centre = -1.9;             // centre line
    bool centreSolid = false;
    std::vector<qreal> laneLines;    // extra dashed lane lines
    bool lines = true;
    QColor ground = kit::kGrass;
    QColor shoulder = QColor(150, 146, 136);
    QColor road = kit::kAsphalt;
    QColor edgeLine = kit::kWhiteLine;
    QColor centreLine = kit::kYellowLine;
};

// Ground, road and markings; `run` moves the dashes towards the viewer (metres).
void drawRoadView(QPainter &p, const kit::View &v, const RoadLook &look, qreal run);
// Two rows of trees at lateral leftX and rightX, far ones first.
void roadsideTrees(QPainter &p, const kit::View &v, qreal leftX, qreal rightX, qreal run, QColor leaf, bool snowy);
// Our own headlamps lighting the road ahead (dipped or main beam).
void ownBeams(QPainter &p, const kit::View &v, bool high, int strength);

}  // namespace picgen
