#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class CharacterDTO;
class EncounterTimer;
class GetUpIconManager;
class HomeBanner;
class HomeBannerControl;
class HomeDTO;
class Slide;
class UILive2DPlayer;
class VoiceSubtitlePanel;

/// The home scene's page: the background, up to two characters who speak when tapped, the banners, and the buttons
/// with their marks. A button only raises its event; the scene knows where that leads.
class HomeManager : public UIBasePage {
  COMPONENT(HomeManager, UIBasePage);

 public:
  static constexpr char Live2dKey[] = "live2d";
  static constexpr ViewEvent<> BackKeyEvent{"OnBackKeyPressed"};

  void SetData(Shared<HomeDTO> home);
  /// Either may be none. They stay out of sight until Live2DFadeIn.
  Task UpdateLive2dModels(Shared<CharacterDTO> first, Shared<CharacterDTO> second);
  void Live2DFadeIn();
  void SetUICover(bool isEnabled) { m_UICover->SetActive(isEnabled); }

  void GoToCamp();
  void GoToGame();
  void GoToParede();
  void GoToStory();
  void GoToCard();
  void GoToCharacter();
  void GoToGacha();
  void GoToNotice();
  /// The news has been read in its pop-up.
  void HideNoticeNew();
  void GoToPresentBox();
  void GoToMission();
  void GoToSetting();
  void GoToBirthdayCamp(const std::string& roomCode);
  void OnBackKeyPressed() { DispatchViewEvent(BackKeyEvent); }
  /// 0 is the first character, and any other number the second.
  void onLive2DClick(int number);
  void UI_OFF();
  void UI_ON();

 private:
  void OnStart() override;
  /// Follows a change of the window's shape: the background, and the characters' places.
  void OnLateUpdate() override;
  void GoTo(ViewEvent<> event);
  void ShowBackground();
  void ShowWeekdayBonuses();
  void ShowNewMarks();
  void ShowGachaRibbon();
  void ShowBanners();
  void ShowCounts();
  void CreateBirthdayButtons();
  void StartEncounterTimer();
  void OnEncounterEventOver();
  Task AwaitEncounterEventOver();
  void UiMove(float direction);

  // home_manager_characters.cpp. A slot is 0 or 1.
  const Shared<CharacterDTO>& CharacterIn(int slot) const;
  const Ref<Transform>& TapArea(int slot) const { return slot == 0 ? m_Live2DButton1 : m_Live2DButton2; }
  const std::vector<float>& ModelXs(int slot) const;
  const std::vector<float>& TapAreaXs(int slot) const;
  void ShowModel(int slot, const CharacterDTO& character);
  void PlaceTapArea(int slot, const CharacterDTO& character);
  /// Moves the characters that stand for one aspect class to their places for another.
  void MoveCharacters(int fromAspect, int toAspect);
  Task LetAppear();

  Ref<Slide> m_LeftSlide;
  Ref<Slide> m_RightSlide;
  Ref<HomeBannerControl> m_HomeBanner;
  Ref<HomeBanner> m_appealBanner;
  Ref<GameObject> m_contactBadge;
  Ref<EncounterTimer> m_encounterTimer;
  Ref<GameObject> m_CharacterNew;
  Ref<GameObject> m_CardNew;
  Ref<GameObject> m_CampNew;
  Ref<GameObject> m_StoryNew;
  Ref<GameObject> m_MusicNew;
  Ref<GameObject> m_ParadeNew;
  Ref<GameObject> m_NoticeNew;
  Ref<GameObject> m_gachaRibbonObj;
  Ref<Image> m_gachaRibbon;
  std::vector<Shared<Sprite>> m_gachaRibbonSprites;

  Ref<GameObject> m_Live2D;
  Ref<Transform> m_Live2DButton1;
  Ref<Transform> m_Live2DButton2;
  // By the screen's aspect: see Live2dPage::AspectClass.
  std::vector<float> m_CharaOnePosX;
  std::vector<float> m_CharaTwoPosX1;
  std::vector<float> m_CharaTwoPosX2;
  std::vector<float> m_CharaPosY;
  std::vector<Vec3> m_CharaScale;
  std::vector<float> m_Live2DButtonOnePosX;
  std::vector<float> m_Live2DButtonTwoPosX1;
  std::vector<float> m_Live2DButtonTwoPosX2;
  // By the model's size.
  std::vector<Vec2> m_Live2DButtonSize;
  std::vector<float> m_Live2DButtonPosY;
  Ref<VoiceSubtitlePanel> m_SubtitlePanel;

  Ref<RawImage> m_BgImage;
  Ref<GameObject> m_BgEffect;
  Ref<GameObject> m_PresentBoxCount;
  Ref<Text> m_PresentBoxValue;
  Ref<GameObject> m_MissionCount;
  Ref<Text> m_MissionValue;
  /// Without, and with, completed missions.
  std::vector<Ref<GameObject>> m_MissionIcon;
  Ref<GameObject> m_BirthdayObj;
  // How far each moves when the interface is hidden.
  float m_UI_Bg_Move = 0;
  float m_UI_Live2d_Move = 0;
  float m_UI_Live2dButton_Move = 0;
  Ref<GetUpIconManager> m_GetUpIcon;
  Ref<GameObject> m_GoToBirthdayRoom;
  /// By HomeMenuMasterDTO::HOME_ICON_TYPE.
  std::vector<Ref<GameObject>> m_ExIconList;
  Ref<GameObject> m_UICover;

  Shared<HomeDTO> m_HomeDTO;
  std::array<Shared<UILive2DPlayer>, 2> m_players;
  /// What the background was sized for, and the aspect class that the characters stand for, once they do.
  Vec2 m_fittedScreen{0, 0};
  std::optional<int> m_charactersAspect;
  bool m_UI_Disp = true;
  bool m_UI_Move = false;
  /// Taps on the characters are ignored while they appear or speak.
  bool isLive2DPlay = true;
};

}  // namespace tunora
