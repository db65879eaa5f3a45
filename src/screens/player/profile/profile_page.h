#pragma once

#include "engine/format/date_time.h"
#include "presentation/chibi/chibi_chara_page_base.h"
#include "scenes/view/view_event.h"
#include "screens/player/friend/friend_asking.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tunora {

class ButtonCover;
class CardMasterDTO;
class DecorationDetailDialog;
class DecorationFrame;
class PopUp;
class SceneCardThumbnail;
class ShowProfileDTO;
class Slide;

namespace ProfilePageEvent {
/// The visit button: the scene leaves for the player's room.
inline constexpr ViewEvent<> EVENT_PROFILEPAGE_OTHERCAMP{"EVENT_PROFILEPAGE_OTHERCAMP"};
}  // namespace ProfilePageEvent

namespace ProfileFriendDialogEvent {
// A friend action that the server has accepted. No arguments.
inline constexpr ViewEvent<> EVENT_PROFILEFRIENFDIALOG_FRIEND_RELEASE{"EVENT_PROFILEFRIENFDIALOG_FRIEND_RELEASE"};
inline constexpr ViewEvent<> EVENT_PROFILEFRIENFDIALOG_REQUEST{"EVENT_PROFILEFRIENFDIALOG_REQUEST"};
inline constexpr ViewEvent<> EVENT_PROFILEFRIENFDIALOG_CANCEL_REQUEST{"EVENT_PROFILEFRIENFDIALOG_CANCEL_REQUEST"};
}  // namespace ProfileFriendDialogEvent

/// How long ago the player was last seen, as a text: online within ten minutes, then minutes, hours, calendar days up
/// to three, and "after three days".
std::string LastLoginTimes(const DateTime& loginTime, const DateTime& serverTime);

/// Asks whether to send, withdraw or end a friendship with the player shown, sends it, and tells the page once the
/// server has taken it.
class ProfileFriendDialog : public UIBasePage, public FriendAsking {
  COMPONENT(ProfileFriendDialog, UIBasePage);

 public:
  enum class TYPE { FRIEND_RELEASE, REQUEST, REQUEST_NO };

  void onOpen(Shared<ShowProfileDTO> profile, TYPE type);
  void Close();
  void SetCloasedCallback(Action<> callback) { m_ClosedCallback = std::move(callback); }
  void onOk();
  void onCancel();

 private:
  Task Send();

  TYPE m_Type = TYPE::REQUEST;
  Shared<ShowProfileDTO> m_ShowProfileDTO;
  Action<> m_ClosedCallback;
  /// From yes until the dialog has closed.
  bool m_IsSending = false;
};

/// Another player's profile: name, comment, rank, when last seen, the main card or its character's figure, the
/// decorations, and what the viewer may do: ask for friendship, withdraw the request, end it, or visit the room.
class ProfilePage : public ChibiCharaPageBase {
  COMPONENT(ProfilePage, ChibiCharaPageBase);

 public:
  static constexpr int DAYS_LIMIT = 3;
  enum class MotionKinds { Idle = 0 };
  static const std::vector<std::string> AnimationNames;
  static const std::vector<std::string> BaseMotionCodes;

  void Setup(Shared<ShowProfileDTO> profile);
  /// Builds the card's picture and the decoration's detail dialog.
  Task SetupSync(Ref<UIIconBuilder> iconBuilder);
  void SlideIn();
  void SlideOut();

  void OnRequestFriend();
  void OnCancelRequest();
  void OnRemoveFriend();
  void OnVisitMySpace();
  void ChangeFrame();

 private:
  void OnStart() override;
  void UpdateButtons();
  void OpenFriendDialog(ProfileFriendDialog::TYPE type);
  void SetStatus(int status);

  std::string m_RequestFriendButtonWord;
  std::string m_CancelRequestButtonWord;
  std::string m_RemoveFriendButtonWord;
  std::string m_VisitMySpaceButtonWord;
  std::string m_RankLabelWord;
  std::string m_LastLoginLabelWord;
  std::string m_DecorationLabelWord;
  std::string m_DecorationDetailDialogPrefabPath;

  Ref<Text> m_UserNameText;
  Ref<Text> m_CommentText;
  Ref<Text> m_RankText;
  Ref<Text> m_LastLoginText;
  Ref<Text> m_DecorationLabelText;
  Ref<Button> m_RequestFriendButton;
  Ref<Button> m_CancelRequestButton;
  Ref<Button> m_RemoveFriendButton;
  Ref<Button> m_VisitMySpaceButton;
  Ref<Text> m_RequestFriendButtonText;
  Ref<Text> m_CancelRequestButtonText;
  Ref<Text> m_RemoveFriendButtonText;
  Ref<Text> m_VisitMySpaceButtonText;
  Ref<GameObject> m_VisitMySpaceMask;
  Ref<GameObject> m_FriendIcon;
  Ref<GameObject> m_OtherIcon;
  Ref<GameObject> m_CardObj;
  Ref<GameObject> m_ChibiChara;
  std::vector<Ref<GameObject>> m_buttonStatus;
  Ref<Slide> m_Slide;
  Ref<Slide> m_ChibiCanvasSlide;
  Ref<DecorationFrame> m_DecorationFrame;
  Ref<ProfileFriendDialog> m_ProfileFriendDialog;

  Shared<ShowProfileDTO> m_ShowProfileDTO;
  Shared<CardMasterDTO> m_CardMasterDTO;
  bool m_IsAwake = false;
  Ref<SceneCardThumbnail> m_sceneCardThumbnail;
  bool m_isShowFrame = true;
  Ref<DecorationDetailDialog> m_DecorationDetailDialog;
};

}  // namespace tunora
