/*
 * Unfolds the panel by scaling it between 0 and 1 and keeps two badges on one count, which is
 * asked for anew each time; once LikesSeen has run, neither badge is shown again.
 */
#include "screens/room/menus/camp_setting_panel.h"

#include "engine/animation/tweens.h"
#include "engine/text/text.h"

namespace tunora {

namespace {

constexpr float PANEL_SECONDS = 0.1f;

}  // namespace

DESCRIBE(CampSettingPanel) {
  REQUIRED_FIELDS(m_Panel, m_Badge, m_BadgeText, m_LikesBadge, m_LikesBadgeText);
  FIELDS(m_ToggleIcons);
  ACTIONS(SwitchMySpaceSettingMenu);
}

void CampSettingPanel::Initialize(std::function<int()> unseenLikes) {
  m_unseenLikes = std::move(unseenLikes);
  SetBadge(m_Badge, m_BadgeText);
  SetBadge(m_LikesBadge, m_LikesBadgeText);
}

void CampSettingPanel::LikesSeen() {
  m_LikesSeen = true;
  m_Badge->SetActive(false);
  m_LikesBadge->SetActive(false);
}

void CampSettingPanel::SetBadge(const Ref<GameObject>& badge, const Ref<Text>& text) {
  const int count = UnseenLikes();
  const bool show = !m_LikesSeen && count > 0;
  badge->SetActive(show);
  // 99 is written as it is, 100 and above as 99+.
  if (show) text->SetText(count >= 100 ? "99+" : std::to_string(count));
}

void CampSettingPanel::SwitchMySpaceSettingMenu() {
  // Any scale above zero counts as open.
  const bool wasOpen = glm::length(m_Panel->GetTransform().LocalScale()) > 0;
  PlaySe(wasOpen ? 100004 : 100002);
  // The earlier tween has to stop, or two would write the same scale.
  m_Tweener.Kill();
  m_Tweener = Tweens::Scale(m_Panel->GetTransform(), wasOpen ? 0.f : 1.f, PANEL_SECONDS);
  if (m_ToggleIcons.size() >= 2) {
    m_ToggleIcons[0]->SetActive(wasOpen);
    m_ToggleIcons[1]->SetActive(!wasOpen);
  }
  // The toggle's badge returns only when this tap folds the panel.
  m_Badge->SetActive(wasOpen && !m_LikesSeen && UnseenLikes() > 0);
}

}  // namespace tunora
