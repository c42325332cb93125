// Signs, road markings, signal lights and police hand signals of the default bank.
#include "signs_draw.h"

namespace picgen {

void registerSigns(Registry &bank) {
    registerWarningSigns(bank);
    registerProhibitionSigns(bank);
    registerMandatoryAndGuideSigns(bank);
    registerMarkings(bank);
    registerSignalLights(bank);
    registerPoliceGestures(bank);
}

}  // namespace picgen
