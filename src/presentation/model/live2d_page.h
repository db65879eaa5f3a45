#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterMasterDTO;
class CostumeMasterDTO;
class UILive2DPlayer;
class VoiceMasterDTO;

/// Opens a character's model packs and voice packs in a new binder, clears the player's old view, and has `page` keep
/// the binder under `key` in place of the last one. The loading view shows until then; the script and the model are
/// the caller's to take from the binder.
Task LoadLive2dModel(BasePage& page, Shared<UILive2DPlayer> player, std::string key, PackPaths modelPacks,
                     PackPaths voicePacks);

/// A page with a character who speaks when touched. Call Setup, then InScene.
class Live2dPage : public UIBasePage {
  COMPONENT(Live2dPage, UIBasePage);

 public:
  static constexpr char Live2dKey[] = "live2d";
  static constexpr int RANDOM_VOICE = -1;

  /// The index into the tables by aspect: 0 for 16:9, 1 for squarer screens, 2 for those wider than 2:1.
  static int AspectClass(Vec2 screenSize);

  void Setup(Shared<CharacterMasterDTO> character, Shared<CostumeMasterDTO> costume,
             std::vector<Shared<VoiceMasterDTO>> voices);
  /// Loads the model and lets it appear. It ignores touches until a line has been played to its end.
  void InScene(bool playScript, int voiceIndex = RANDOM_VOICE);
  void OutScene();
  void PlayScript(int voiceIndex);
  void onLive2DTouch(int voiceIndex = RANDOM_VOICE);
  void PushCharaTappingEvent(const Shared<CostumeMasterDTO>& costume);
  /// Drawn by weight. Both give "" for none.
  std::string GetPlayVoiceCode() const;
  std::string GetPlayVoiceCode(int index) const;

 protected:
  Task UpdateLive2dModel(Shared<CharacterMasterDTO> character, Shared<CostumeMasterDTO> costume);

  Ref<GameObject> m_Live2D;
  // Tables of six are by the model's size, and those of three by the screen's aspect.
  std::vector<float> m_CharaYPos{-130, -115, -100, -90, -85, -80};
  std::vector<float> m_CharaOnePosX{0, 0, 0};
  std::vector<float> m_CharaPosY{0, -10, 0};
  std::vector<Vec3> m_CharaScale{Vec3(1), Vec3(1.0f + 1.0f / 6), Vec3(1)};
  Ref<Transform> m_Live2DButton;
  std::vector<Vec2> m_Live2DButtonSize = std::vector<Vec2>(6, Vec2(360, 620));
  std::vector<float> m_Live2DButtonPosY{-70, -60, -50, -45, -40, -35};
  std::vector<float> m_Live2DButtonOnePosX{0, 0, 0};
  Shared<UILive2DPlayer> m_live2dActionPlayer;
  TaskHandle m_CharaScript;
  /// Touches are ignored while it is set.
  bool m_isPushReloadButton = false;
  Shared<CharacterMasterDTO> m_CharacterMaster;
  Shared<CostumeMasterDTO> m_CostumeMaster;
  std::vector<Shared<VoiceMasterDTO>> m_VoiceMasters;

 private:
  void OnTouch() { onLive2DTouch(); }
  Task Enter(bool playScript, int voiceIndex);
  void ShowLive2dModels(const Shared<CharacterMasterDTO>& character, const Shared<CostumeMasterDTO>& costume);
  void DispCharacter(const Shared<CharacterMasterDTO>& character, const Shared<CostumeMasterDTO>& costume);
  Task AppearModel(bool playScript, int voiceIndex);
};

}  // namespace tunora
