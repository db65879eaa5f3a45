#pragma once

#include "engine/format/date_time.h"
#include "engine/text/text.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/player/friend/friend_sort.h"

namespace tunora {

class ButtonCover;
class DecorationIcon;
class FriendDialog;
class SceneCardIcon;

/// The view event of a tap on an entry's card, with the entry's Shared<FriendDTO>.
inline constexpr ViewEvent<Shared<FriendDTO>> FRIEND_NODE_PROFILE{"profile"};

/// The time texts of the friend lists, against the time of the list's answer: "online", minutes, hours or days ago.
namespace FriendTimeText {
/// Calendar days from the date of `time` to that of `now`, in the device's zone.
int CalendarDays(const DateTime& time, const DateTime& now);
std::string LoginTime(const DateTime& time, const DateTime& now);
/// "Today", or days without an upper cut.
std::string FriendTime(const DateTime& time, const DateTime& now);
}  // namespace FriendTimeText

/// One player of a friend list, in the form of its tab.
class FriendNode : public UIBasePage {
  COMPONENT(FriendNode, UIBasePage);

 public:
  using Sort = FriendSort::Sort;

  void SetFriendList(Shared<FriendDTO> dto, const DateTime& now, Sort sort);
  void SetApprovalList(Shared<FriendDTO> dto, const DateTime& now, Sort sort);
  void SetRequestList(Shared<FriendDTO> dto, const DateTime& now, Sort sort);
  void SetSearchList(Shared<FriendDTO> dto, const DateTime& now);
  void SortTextChange(Sort sort);
  void SetFriendDialog(Ref<FriendDialog> dialog) { m_FriendDialog = std::move(dialog); }

  const Shared<FriendDTO>& FriendDTOData() const { return m_FriendDTOData; }
  const Ref<SceneCardIcon>& SceneCardIconData() const { return m_SceneCardIconData; }
  const Ref<DecorationIcon>& DecorationIconData() const { return m_DecorationIconData; }

  std::string DispLoginTime(const DateTime& time, const DateTime& now, Sort sort) const;
  std::string DispFriendTime(const DateTime& time, const DateTime& now, Sort sort) const;
  std::string DispRequestTime(const DateTime& time, const DateTime& now) const;
  /// On one line, and cut with "..." where it does not fit.
  static void SetCommet(Text& text, const std::string& value);

 private:
  enum class Form { FRIEND, APPROVAL, REQUEST, SEARCH };

  void Fill(Shared<FriendDTO> dto, const DateTime& now, Form form);
  void CreateIcon(const FriendDTO& dto);
  std::string SortText(Sort sort) const;

  void onFriendRelease();
  void onApprovalRelease();
  void onApprovalOk();
  void onRequestRelease();
  void onRequest();
  void onProfile();

  std::vector<std::string> m_SortMes;
  std::vector<std::string> m_SearchErrMes;
  std::string m_RequestMes;
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_Decoration;
  Ref<Text> m_UserName;
  Ref<Text> m_SortText;
  Ref<Text> m_RankText;
  Ref<Text> m_Comment;
  Ref<FriendDialog> m_FriendDialog;
  Ref<GameObject> m_FriendReleaseButton;
  Ref<GameObject> m_ApprovalButton;
  Ref<GameObject> m_RequestButton;
  Ref<GameObject> m_SearchButton;
  Ref<Text> m_ApprovalRequsetTime;
  Ref<Text> m_RequsetTime;
  Ref<Text> m_SearchErrText;
  Ref<ButtonCover> m_SearchButtonCover;
  Ref<GameObject> m_FriendBalloon;
  Ref<GameObject> m_NoFriendBalloon;

  Shared<FriendDTO> m_FriendDTOData;
  DateTime m_NowTime;
  Ref<SceneCardIcon> m_SceneCardIconData;
  Ref<DecorationIcon> m_DecorationIconData;
};

}  // namespace tunora
