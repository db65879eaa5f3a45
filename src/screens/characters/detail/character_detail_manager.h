#pragma once

#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Slider;
}

namespace tunora {

class CharacterDTO;
class CharacterDetailCostumeList;
class CharacterDetailDTO;
class CharacterDetailProfile;
class CharacterDetailVoiceList;
class CharacterRankList;
class CostumeMasterDTO;
class UILive2DPlayer;
class VoiceIcon;
class VoiceMasterDTO;
class VoiceSubtitlePanel;

/// A character's page: name, rank, school, the model in its costume that speaks when touched, and the buttons that
/// open the rank list, the profile, the costumes, the voices, the cards and the stories.
class CharacterDetailManager : public UIBasePage {
  COMPONENT(CharacterDetailManager, UIBasePage);

 public:
  static constexpr ViewEvent<> GOTO_CARD_LIST{"gotoCharacterCardList"};
  static constexpr ViewEvent<> GOTO_STORY{"gotoStoryAnotherCharacter"};
  static constexpr char Live2dKey[] = "live2d";
  static constexpr float MODEL_DEPTH = 100;  // world units

  void SetData(Shared<CharacterDetailDTO> detail);
  /// Loads the model and lets it appear.
  void InScene();
  void OutScene();
  void UpdateStoryNewMark();

  /// The motion pack, the costume's model pack and the character's action script.
  static PackPaths CreateLive2dAssetBundleNames(const CharacterDTO& character);
  static PackPaths CreateVoiceCpkNames(const CharacterDTO& character);
  /// The index of the size tables, or none for a model of no known size.
  static std::optional<int> SizeIndex(const CharacterDTO& character);

  // Bound in the layout.
  void onReleaseList();
  void onProfile();
  void onCard();
  void onCostume();
  void onCostumeClose();
  void onVoice();
  void onVoiceClose();
  void onStory();
  void onLive2DTouch();

 private:
  void OnStart() override;

  Task UpdateLive2dModel(Shared<CharacterDTO> character);
  void ShowLive2dModels(const Shared<CharacterDTO>& character);
  void DispCharacter(const Shared<CharacterDTO>& character);
  void PlayScript(const std::string& costumeCode, const std::string& voiceCode, Action<> callback);
  /// The touch reaction: a page voice drawn by weight, with its words.
  void PlayScript(Action<> callback);
  Task Live2DLoad();
  Task FirstAppearance(LoadingViewHold loading);
  Task CostumeLoad(Shared<CostumeMasterDTO> costume);
  Task Live2DLoadtoMotion(Action<> callback);
  Task AppearWithDefaultAction();
  Task Vanish();
  void VanishModel(Action<> onEnd);
  void OnChangeCostume(const Shared<CostumeMasterDTO>& costume);
  void OnVoiceSelected(const Ref<VoiceIcon>& icon);
  void CheckNewMark();
  void PushVoicePlayingEvent(const Shared<VoiceMasterDTO>& voice);
  void PushCharaTappingEvent(const Shared<CostumeMasterDTO>& costume);

  Ref<GameObject> m_Live2D;
  Ref<CharacterDetailCostumeList> m_CostumeChange;
  Ref<CharacterDetailVoiceList> m_VoiceList;
  Ref<VoiceSubtitlePanel> m_SubtitlePanel;
  Ref<CharacterDetailProfile> m_Profile;
  Ref<Slide> m_RightSlide;
  Ref<CharacterRankList> m_CharacterRankList;
  Ref<GameObject> m_CardNew, m_CostumeNew, m_VoiceNew, m_StoryNew;
  Ref<Text> m_CharacterName, m_CharacterName2;
  Ref<Text> m_TrustLevel, m_TrustExpNext;
  Ref<Slider> m_Trustbar;
  Ref<Text> m_Level, m_LevelExpNext;
  Ref<Slider> m_LevelBar;
  Ref<Text> m_Sin, m_Gi, m_Tai;
  std::vector<Ref<GameObject>> m_SchoolLine;
  // Tables of six are by the model's size, and those of three by the screen's aspect.
  std::vector<float> m_CharaYPos = std::vector<float>(6);
  std::vector<float> m_CharaOnePosX = std::vector<float>(3);
  std::vector<float> m_CharaPosY = std::vector<float>(3);
  std::vector<Vec3> m_CharaScale = std::vector<Vec3>(3, Vec3(1));
  Ref<Transform> m_Live2DButton;
  std::vector<Vec2> m_Live2DButtonSize = std::vector<Vec2>(6);
  std::vector<float> m_Live2DButtonPosY = std::vector<float>(6);
  std::vector<float> m_Live2DButtonOnePosX = std::vector<float>(3);
  std::vector<float> m_SubtitlePanelPosX = std::vector<float>(3);

  Shared<UILive2DPlayer> m_live2dActionPlayer;
  TaskHandle m_CharaScript;
  /// The first appearance is under way: the header takes no touches until the model has appeared.
  bool m_StartCheck = false;
  Shared<CharacterDetailDTO> m_CharacterDetailDTO;
  Ref<VoiceIcon> m_PlayVoiceIcon;
  Shared<CostumeMasterDTO> m_master;
  bool isPushReloadButton = false;
  bool isVoiceButton = false;
  int64_t m_ServerTime = 0;
};

}  // namespace tunora
