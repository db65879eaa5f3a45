#pragma once

#include "records/play/index_reward_dto.h"
#include "scenes/feature_dialogs/reward_dialogs.h"

namespace engine {
class ScrollView;
}

namespace tunora {

class OnetimeLoginBonusDTO;

/// A reward's row in the one-time bonus dialog.
class HomeRewardDialogItem : public SimpleRewardDialogItemBase {
  COMPONENT(HomeRewardDialogItem, SimpleRewardDialogItemBase);

 public:
  void SetupMusic(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder,
                  const std::string& difficulty);
};

/// Announces a gift that is handed out once. It is inactive again when the player has closed it.
class HomeRewardDialog : public SimpleRewardDialogBase {
  COMPONENT(HomeRewardDialog, SimpleRewardDialogBase);

 public:
  static constexpr char PrefabPath[] = "out_game/home/home_reward_dialog.prefab";

  static Ref<HomeRewardDialog> Create(IAssetsBinder& binder, const Ref<GameObject>& parent);
  /// The rewards' packs must be loaded.
  void Open(const OnetimeLoginBonusDTO& bonus, const Ref<UIIconBuilder>& iconBuilder);

 private:
  void CreateRewardItems(const Rewards& rewards, const Ref<UIIconBuilder>& iconBuilder);
  HomeRewardDialogItem& AddRow();
  void CleanUp();

  Ref<GameObject> m_TitleGroup;
  Ref<Text> m_TitleText;
  Ref<Text> m_Description;
  Ref<HomeRewardDialogItem> m_ItemPrefab;
  Ref<ScrollView> m_ScrollView;
  std::vector<Ref<HomeRewardDialogItem>> m_ItemList;
};

}  // namespace tunora
