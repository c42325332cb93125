// Dashboard lights, controls, traffic scenes and animations of the default bank.
#include "scenes_kit.h"

namespace picgen {

void registerScenes(Registry &bank) {
    registerDashboard(bank);
    registerControls(bank);
    registerTraffic(bank);
    registerDriverViews(bank);
    registerAnimations(bank);
    registerViolations(bank);
    registerHazards(bank);
    registerKm4Scenes2026b(bank);
    registerKm1Growth2026b(bank);
}

}  // namespace picgen
