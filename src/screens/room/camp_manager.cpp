/*
 * Forwards the room's fades and clears the state CampManager keeps in statics. Static
 * initialization registers ResetStatics with the feature hooks, so a static added to the reset
 * needs no further registration.
 */
#include "screens/room/camp_manager.h"

#include "records/room/camp_dto.h"
#include "scenes/ui_scene/feature_hooks.h"

namespace tunora {
namespace {

const FeatureHooks::Registration HOOKS([](FeatureHooks& hooks) {
  hooks.staticResets.push_back(&CampManager::ResetStatics);
});

}  // namespace

void CampManager::FadeInCamp(Action<> func) { FadeIn(std::move(func)); }

void CampManager::FadeOutCamp(Action<> func) { FadeOut(std::move(func)); }

void CampManager::ResetStatics() {
  IsNormalRoot = false;
  Return2Profile = false;
  OtherCampOwnerDisplayCode.clear();
  CurrentRoomIndex = 0;
  StaticCampDTO = nullptr;
}

}  // namespace tunora
