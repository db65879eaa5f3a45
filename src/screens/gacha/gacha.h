#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CardVoiceDataContainer;
class GachaManager;
class GachasDTO;

/// The card lottery: it loads what the gacha views ask for, and opens the manager page, which runs the screen.
class Gacha : public UISceneBase {
  COMPONENT(Gacha, UISceneBase);

 public:
  static constexpr char FULL_CARD_BINDER_NAME[] = "FullCardTextures";
  static constexpr char QUOTE_BINDER_NAME[] = "QuoteTextures";
  static constexpr char CARD_ICON_BINDER_NAME[] = "CardIcon";
  static constexpr char CARD_ANIM_BINDER_NAME[] = "CardAnimTextures";
  static constexpr char VOICE_BINDER_NAME[] = "CardVoice";
  /// How loud the music stays while a card speaks in the draw show, and how long it takes to come back.
  static constexpr float VOICE_BGM_RATE = 0.3f;  // a fraction of the music's volume
  static constexpr float VOICE_BGM_FADE_SECONDS = 0.7f;
  static constexpr char GACHA_MANAGER_PREFAB_PATH[] = "out_game/gacha/gacha_manager.prefab";
  static constexpr char COMMON_PACK[] = "contents/gacha/gacha_common.orvex3d";

  /// The packs that the top page needs for these gachas, each once.
  static std::vector<std::string> CollectAssetBundleNames(const GachasDTO* gachas);

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;
  void OnPurchased() override;

 private:
  void AddEventHandlers();
  void OnBack();
  void SetDefaultHeader();
  void SetGachaResultHeader();
  Task DecideReview();
  Task CancelReview();
  void GoToReview();
  void ShowHeaderEvent(bool isShow);
  Task PlayCardVoice(Shared<CardVoiceDataContainer> record);

  Ref<GachaManager> m_page;
  bool m_isFirstSceneIn = true;
  double m_loadedAt = 0;
};

}  // namespace tunora
