#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

/// The room-setting buttons of the owner's room, which unfold from their toggle, and the badges of the likes not yet
/// looked at: on the toggle while the panel is folded, and on the like-list button.
class CampSettingPanel : public BaseView {
  COMPONENT(CampSettingPanel, BaseView);

 public:
  /// How many likes the player has not looked at; the badges show them now.
  void Initialize(std::function<int()> unseenLikes);
  /// The like list was opened: the badges go until the next scene.
  void LikesSeen();

  // Bound to the toggle.
  void SwitchMySpaceSettingMenu();

 private:
  int UnseenLikes() const { return m_unseenLikes ? m_unseenLikes() : 0; }
  void SetBadge(const Ref<GameObject>& badge, const Ref<Text>& text);

  Ref<GameObject> m_Panel;
  /// Shown while the panel is folded, and while it is open.
  std::vector<Ref<GameObject>> m_ToggleIcons;
  Ref<GameObject> m_Badge;
  Ref<Text> m_BadgeText;
  Ref<GameObject> m_LikesBadge;
  Ref<Text> m_LikesBadgeText;
  std::function<int()> m_unseenLikes;
  bool m_LikesSeen = false;
  Tween m_Tweener;
};

}  // namespace tunora
