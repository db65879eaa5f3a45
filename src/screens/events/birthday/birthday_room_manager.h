#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Animator;
class Prefab;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class BirthdayRoomCharaFade;
class BirthdayRoomCharacterDTO;
class BirthdayRoomDTO;
class Slide;
class UILive2DPlayer;
class VoiceMasterDTO;

/// The speech mark over a guest who has a birthday line, with the mark of a line not heard yet.
class BirthdayScreamer : public Component {
  COMPONENT(BirthdayScreamer, Component);

 public:
  const Ref<GameObject>& NewMark() const { return m_newMark; }

 private:
  Ref<GameObject> m_newMark;
};

/// The page of the birthday room: the room picture with its characters, the guests' buttons and speech marks, the
/// guest's model with its line, the banner of an obtained voice, the first visit's prologue and the completion.
class BirthdayRoomManager : public UIBasePage {
  COMPONENT(BirthdayRoomManager, UIBasePage);

 public:
  static constexpr float Duration = 0.3f;        // seconds
  static constexpr float FrameStartPosX = -260;  // pixels of the 1280 x 720 canvas
  static constexpr float FrameEndPosX = 250;     // pixels of the 1280 x 720 canvas
  static constexpr float InfoStartPosX = 180;    // pixels of the 1280 x 720 canvas
  static constexpr float InfoEndPosX = -180;     // pixels of the 1280 x 720 canvas
  static constexpr char Live2dKey[] = "live2d";
  /// The base height of the line's box.
  static constexpr float MessageHeight = 110;  // pixels of the 1280 x 720 canvas
  /// A line of this many line breaks or more makes the box as tall as the line.
  static constexpr int TallMessageLineBreaks = 3;
  // By screen shape: 16:9, 4:3, 2:1; and by the character's model size, 1 to 6.
  static inline const std::vector<float> Live2dPosYList{-2.4f, -2.4f, -2.15f};
  static inline const std::vector<float> Live2dPosYMoveList{0, 0, 0, 0, 0, -0.4f};
  static inline const std::vector<Vec3> Live2dScaleList{
      {0.015f, 0.015f, 1}, {0.015f, 0.015f, 1}, {0.0135f, 0.0135f, 1}};
  static constexpr Vec3 ScreamePosLeft{-1.33f, 2.7f, -10};
  static constexpr Vec3 ScreamePosRight{1.33f, 2.7f, -10};
  static constexpr Vec3 ScreameScale{0.4f, 0.4f, 0.4f};

  void SetDTO(Shared<BirthdayRoomDTO> dto) { m_DTO = std::move(dto); }
  /// The room, its guests, the prologue on a first visit. It does not wait for the prologue to end.
  Task BuildRoom();

  Task CreateRoom();
  Task CreateLive2dButton();
  Task CreatePrologue();
  Task CreateComplete();

  void RequestLive2D(const std::string& buttonID);
  void CloseLive2D();
  void OnSkipVoiceMessage();
  void OnSkipPrologue();
  void OnHideUI();
  void OnShowUI();
  void OnHideGetVoiceInfo() { m_HideGetVoiceInfo = true; }

  void FadeInModal();
  void FadeOutModal();
  void FadeInVoiceMessage();
  void FadeOutVoiceMessage();
  void FadeInChibiChara();
  void FadeOutChibiChara();

  Task FinishAnimationChecker(Action<> finishCallback);
  Task FadeOutPrologue();
  Task CheckVoiceLive2dState();
  Task GetVoiceAnimation(Shared<VoiceMasterDTO> dto, bool complete);

  void OnDebugShowMenu();
  void OnDebugShowPrologue();
  void OnDebugShowComplete();

  /// Whether taps on guests are taken.
  bool IsEnable() const { return m_Enable; }

 protected:
  void OnStart() override;

 private:
  Answer<Shared<Prefab>> LoadPrefab(const std::string& name);
  /// Where the room, the prologue and the completion stand: beside the page, whose canvas follows the menu camera
  /// and would carry them along.
  Ref<GameObject> World() const;
  Task ShowLive2D(std::string buttonID);
  void OnVanished();
  void SetHeader();
  void ShowScreamers(bool isShow);
  void FadeCharacters(float from, float to);
  void OnBack();

  // Set in the template.
  std::string m_GetVoiceLabelFormat;
  float m_ShowGetVoiceInfoTime = 3;
  float m_SkipFadeDuration = 0.3f;
  Ref<GameObject> m_Modal;
  Ref<Slide> m_Slide;
  Ref<GameObject> m_UIOn;
  Ref<CanvasGroup> m_VoiceMessage;
  Ref<Text> m_Message;
  Ref<Text> m_CharaName;
  Ref<GameObject> m_Live2dStage;
  Ref<GameObject> m_ButtonGroup;
  Ref<GameObject> m_GetVoice;
  Ref<Transform> m_Frame;
  Ref<GameObject> m_CompleteLabel;
  Ref<CanvasGroup> m_Info;
  Ref<GameObject> m_Icon;
  Ref<Text> m_VoiceLabel;
  Ref<GameObject> m_HideGetVoiceInfoBt;
  Ref<GameObject> m_PrologueCanvas;
  Ref<GameObject> m_SkipBt;
  Ref<Image> m_PrologueFade;
  Ref<GameObject> m_DebugMenu;
  Ref<GameObject> m_DebugButtonMenu;
  Ref<Text> m_ShowDebugMenuBtLabel;

  Ref<Image> m_ModalImage;
  Shared<BirthdayRoomDTO> m_DTO;
  Ref<GameObject> m_BirthdayRoom;
  Shared<UILive2DPlayer> m_Player;
  std::string m_SelectID;
  Ref<Animator> m_Animator;
  bool m_HideGetVoiceInfo = false;
  bool m_Enable = true;
  Ref<GameObject> m_Prologue;
  bool m_SkipPrologue = false;
  bool m_SkipVoiceMessage = false;
  bool m_IsShowedDebugMenu = false;
  std::vector<Ref<GameObject>> m_Screamers;
  /// Only guests whose line has not been heard; made on first use.
  std::optional<std::map<std::string, Ref<GameObject>>> m_NewList;
  std::vector<Ref<BirthdayRoomCharaFade>> m_CharaFades;
  /// What showing the guest started for its scripts: closing the guest stops these, and nothing else of the page.
  std::vector<TaskHandle> m_GuestTasks;
};

}  // namespace tunora
