#pragma once

#include "engine/text/text.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/player/friend/friend_asking.h"

namespace tunora {

class ButtonCover;
class CommonKeyboard;
class FriendDTO;
class PopUp;

/// What a friend dialog tells the friend list once it has closed.
namespace FriendDialogEvent {
inline constexpr ViewEvent<> Released{"FRIEND_RELEASE"};
inline constexpr ViewEvent<> ApprovalRefused{"APPROVAL_NO"};
inline constexpr ViewEvent<> Approved{"APPROVAL_OK"};
/// With the player asked, as the server now has them.
inline constexpr ViewEvent<Shared<FriendDTO>> Requested{"REQUEST"};
inline constexpr ViewEvent<> RequestWithdrawn{"REQUEST_NO"};
/// With the text searched for.
inline constexpr ViewEvent<std::string> SearchId{"SEARCH_ID"};
inline constexpr ViewEvent<std::string> SearchName{"SEARCH_USER_NAME"};
}  // namespace FriendDialogEvent

/// The pop-up of every action on players: it asks, sends, shows the outcome or the server's reason, and tells the
/// page by a view event named after the action which list to load again.
class FriendDialog : public UIBasePage, public FriendAsking {
  COMPONENT(FriendDialog, UIBasePage);

 public:
  enum class TYPE {
    FRIEND_RELEASE,
    APPROVAL_NO,
    APPROVAL_OK,
    APPROVAL_ALL_NO,
    REQUEST,
    REQUEST_NO,
    SEARCH_ID,
    SEARCH_USER
  };

  /// The most requests that one reject-all sends.
  static constexpr int ALL_DELETE_MAX = 10;
  static constexpr int ID_LENGTH = 8;
  static constexpr int NAME_LENGTH = 12;

  void onOpen(Shared<FriendDTO> dto, TYPE type);
  /// The entries in the order shown.
  void onAllDeleteOpen(std::vector<Shared<FriendDTO>> dtos);
  void onIDSearchOpen() { OpenSearch(TYPE::SEARCH_ID); }
  void onUserNameSearchOpen() { OpenSearch(TYPE::SEARCH_USER); }

  /// Exactly 8 ASCII letters and digits, once the keyboard has cut the entry to 8.
  static bool Searchcheck(const std::string& text);

 private:
  void OpenSearch(TYPE type);
  void Begin(TYPE type, const std::string& title, bool isSearch);
  void onOk();
  void onCancel();
  void onSearch();
  Task Send();
  /// The result dialog, whose OK closes this one and sends `done`.
  void Report(const std::string& message, Action<> done);
  void CloseThen(Action<> done);

  Ref<GameObject> m_SearchObject;
  Ref<Text> m_SearchInputText;
  Ref<Text> m_SerachMesText;
  Ref<GameObject> m_SerachIDMesText2;
  Ref<CommonKeyboard> m_Keyboard;
  Ref<GameObject> m_AllDeleteObject;
  Ref<Text> m_AllDeleteText;

  Shared<FriendDTO> m_FriendDTO;
  std::vector<Shared<FriendDTO>> m_FriendsDTO;
  TYPE m_Type = TYPE::FRIEND_RELEASE;
  std::string m_SearchText;
};

}  // namespace tunora
