/*
 * Registers four script commands that put the login-bonus cards on the story stage and take them
 * off. The title commands keep no handle between them: each looks up the active title view again,
 * so prompting or hiding does nothing when no title is up. Both cards are made by `ShowPrefab`,
 * and the reward card also gets a tap callback.
 */
#include "screens/story/login_bonus/command_login_bonus.h"

#include "engine/assets/prefab.h"
#include "screens/story/login_bonus/story_login_bonus_views.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

/// The first active one in the stage.
template <class T>
Ref<T> FindActive() {
  const Ref<GameObject> root = StageRoot();
  return root ? root->GetComponentInChildren<T>() : nullptr;
}

}  // namespace

DESCRIBE(CommandLoginBonus) {}

Ref<GameObject> CommandLoginBonus::ShowPrefab(const Ref<GameObject>& baseObject, const std::string& prefabPath) {
  // Held by scope, so it covers loading, creating and placing the panel, and ends on the early
  // returns too.
  const CommandLock lock;
  if (!baseObject) return nullptr;
  const auto prefab = LoadSystemResource<Prefab>(prefabPath, StoryAssetType::Prefab);
  if (!prefab) return nullptr;
  const Ref<GameObject> panel = Instantiate(prefab, baseObject);
  // Puts the whole tree on the story's layer, whatever layers the template's objects had.
  panel->SetLayerRecursively(Layers::Index(CommonDef::layerName));
  panel->SetAsLastSibling();
  return panel;
}

void CommandLoginBonus::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("loginBonusShowTitle", [](const std::vector<std::string>&, Program&) {
    ShowPrefab(CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST), true),
               CommonDef::loginBonusStoryTitlePath);
  });
  vm.AddCommand("loginBonusHideTitle", [](const std::vector<std::string>&, Program&) {
    // Out of sight at once, so that a second "loginBonusHideTitle" in the same frame takes the next title.
    if (const auto title = FindActive<StoryLoginBonusTitleView>()) {
      title->Owner().SetActive(false);
      title->Owner().Destroy();
    }
  });
  vm.AddCommand("loginBonusShowTapOnTitle", [](const std::vector<std::string>&, Program&) {
    if (const auto title = FindActive<StoryLoginBonusTitleView>()) title->ShowTapText();
  });
  vm.AddCommand("loginBonusShowReward", [](const std::vector<std::string>&, Program&) {
    VazararovManager::TurnAutoSkip(false);
    const Ref<GameObject> second =
        CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::SECOND), true);
    // The second base object only leads to its parent: the card becomes its sibling, and the last
    // one, rather than its child.
    const Ref<GameObject> panel = ShowPrefab(second ? second->Parent() : nullptr, CommonDef::loginBonusStoryRewardPath);
    if (const auto view = panel ? panel->GetComponent<StoryLoginBonusRewardView>() : nullptr) {
      // The view calls this only while its tap prompt is enabled, which happens `TAP_DELAY` (1.8
      // seconds) after it starts.
      view->SetOnTapCallback([] { VazararovManager::DoSkipSingle(); });
    }
  });
}

}  // namespace tunora
