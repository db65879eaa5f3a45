#pragma once

#include "presentation/chibi/chibi_chara_page_base.h"

namespace tunora {

class BaseDialog;
class ChangeCommentDialog;
class ChangeUserNameDialog;
class CostumeMasterDTO;
class DecorationFrame;
class ProfileCardDTO;
class ProfileDTO;
class SceneCardThumbnail;
class SelectCostume;
class Slide;
class UserDTO;

/// The player's own profile as others see it, with the buttons that edit it. Name and comment go to the server from
/// here; the card, the costume and the decorations go through the scene.
class EditProfilePage : public ChibiCharaPageBase {
  COMPONENT(EditProfilePage, ChibiCharaPageBase);

 public:
  enum class MotionKinds { Idle = 0 };
  static const std::vector<std::string> AnimationNames;
  static const std::vector<std::string> BaseMotionCodes;

  void Setup(Shared<ProfileDTO> profile, Shared<ProfileCardDTO> profileCard, Ref<UIIconBuilder> iconBuilder);
  /// Ends once the card's picture has come.
  Task SetupSync(Ref<UIIconBuilder> iconBuilder);
  void SlideIn();
  void SlideOut();
  void UpdateInfo(const UserDTO& user);
  void UpdateChibi();
  void UpdateProfileCard(Shared<ProfileCardDTO> card);
  void SetChibiShowState(bool isShown);
  const Shared<ProfileCardDTO>& ProfileCard() const { return m_ProfileCardDTO; }

  void OnSelectCard();
  void OnChangeName();
  void OnChangeComment();
  void OnSelectCostume();
  void ChangeFrame();

 private:
  void OnStart() override;
  void OnUpdateName(std::string name);
  void OnUpdateComment(std::string comment);
  /// Closes the dialog once the server has taken them.
  Task RequestUserStatus(std::string name, std::string comment, Ref<BaseDialog> dialog);
  Task OpenCostumeDialog();

  std::string m_ChangeNameButtonWord;
  std::string m_SelectCardButtonWord;
  std::string m_EditProfileButtonWord;
  std::string m_RankLabelWord;
  std::string m_DecorationLabelWord;
  Ref<Text> m_ChangeNameButtonText;
  Ref<Text> m_SelectCardButtonText;
  Ref<Text> m_EditProfileButtonText;
  Ref<Text> m_DecorationLabeText;
  Ref<Text> m_RankText;
  Ref<Text> m_UserNameText;
  Ref<Text> m_ProfileText;
  Ref<Slide> m_Slide;
  Ref<Slide> m_ChibiCanvasSlide;
  Ref<DecorationFrame> m_DecorationFrame;
  Ref<ChangeUserNameDialog> m_ChangeUserNameDialog;
  Ref<ChangeCommentDialog> m_ChangeCommentDialog;
  Ref<BaseDialog> m_ErrorDialog;
  Ref<Text> m_ErrorDialogMessage;
  Ref<SelectCostume> m_SelectCostume;
  Ref<GameObject> m_cardObj;
  Ref<GameObject> m_chibiChara;
  std::vector<Ref<GameObject>> m_buttonStatus;

  Shared<ProfileDTO> m_Profile;
  Shared<ProfileCardDTO> m_ProfileCardDTO;
  Ref<SceneCardThumbnail> m_sceneCardThumbnail;
  bool m_isShowFrame = true;
  /// While a name or comment is on its way, or the costumes are being asked for.
  bool m_IsRequesting = false;
};

}  // namespace tunora
