/*
 * Starts a scripted scene from the stage prefab, then gives the new manager its speech table,
 * asset binder and story details.
 */
#include "screens/story/stage/vazararov.h"

#include "engine/assets/prefab.h"
#include "proxies/story/story_proxy.h"
#include "screens/story/stage/omni_test_audio.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

DESCRIBE(Vazararov) { FIELDS(VazararovManagerPrefab); }

VazararovManager* Vazararov::Create(IAssetsBinder* binder, StoryProxy* storyProxy, std::string_view scriptText,
                                    std::string_view textTableText, const std::string& textTableName) {
  // The last argument leaves no pause at inputs while the whole scene is being skipped.
  VazararovManager* manager =
      VazararovManager::StartVazararov(VazararovManagerPrefab, storyProxy, scriptText, "", "start", 0);
  if (!manager) return nullptr;
  manager->LoadExternalCsv(textTableText, textTableName);
  // A null story proxy is accepted, and the story type is then 0.
  manager->SetParams(binder, storyProxy ? storyProxy->ScenarioCode() : "", storyProxy ? storyProxy->Title() : "",
                     storyProxy ? static_cast<int>(storyProxy->StoryType()) : 0);
  return manager;
}

void Vazararov::AddAudioManager(const Ref<GameAudioManager>& audioManager) {
  // Reuses a sound bridge already on this object.
  Owner().GetOrAddComponent<OmniTestAudio>()->SetAudioManager(audioManager);
}

}  // namespace tunora
