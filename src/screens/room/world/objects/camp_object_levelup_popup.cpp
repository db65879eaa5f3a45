/*
 * Shows the time left on a growing object as outlined text with a gauge, then swaps that for a
 * finish mark. Setup starts the display, SetTime refreshes text and gauge together, and
 * CompletePop makes the swap. The outline is a set of black copies of the text made in OnStart,
 * and SetTexts writes to the base text and the copies alike so that they stay in step.
 */
#include "screens/room/world/objects/camp_object_levelup_popup.h"

#include "engine/text/world_text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/world/objects/camp_object.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

/// Where the eight black copies that outline the time stand, from the text.
constexpr std::array<Vec3, 8> FONT_POSITIONS{{{-1, 0, 0.1f},
                                              {1, 0, 0.1f},
                                              {0, 1, 0.1f},
                                              {0, -1, 0.1f},
                                              {-0.75f, -0.75f, 0.1f},
                                              {0.75f, -0.75f, 0.1f},
                                              {0.75f, 0.75f, 0.1f},
                                              {-0.75f, 0.75f, 0.1f}}};
const Color BLACK{0, 0, 0, 1};

}  // namespace

DESCRIBE(CampObjectLevelupPopup) { REQUIRED_FIELDS(m_BaseTextMesh, m_Gauge, m_BuildingPop, m_CompletePop); }

void CampObjectLevelupPopup::OnStart() {
  // Guards against a second set of copies if the start runs again.
  if (m_OutlineMade) return;
  m_OutlineMade = true;
  const Ref<GameObject> parent = m_BaseTextMesh->Owner().Parent();
  const Vec3 at = m_BaseTextMesh->GetTransform().LocalPosition();
  for (const Vec3& offset : FONT_POSITIONS) {
    // The copy gets the same parent as the base text, so the base's local position plus the offset
    // is valid for it.
    const Ref<GameObject> copy = m_BaseTextMesh->Owner().Clone(parent);
    copy->GetTransform().SetLocalPosition(at + offset);
    const auto text = copy->GetComponent<WorldText>();
    text->SetColor(BLACK);
    // Setup may have written the text before any copies existed, so each copy takes over the
    // current text.
    text->SetText(m_BaseTextMesh->GetText());
    // One step lower in the sorting order puts the black copies behind the text.
    text->SetSortingOrder(m_BaseTextMesh->SortingOrder() - 1);
    m_OutlineTextMesh.push_back(text);
  }
}

std::string CampObjectLevelupPopup::TimeText(float time) {
  if (time < 0) return "";
  const int whole = static_cast<int>(time);
  const float rest = std::fmod(time, 3600.0f);
  const int minutes = static_cast<int>(rest) / 60;
  const int seconds = static_cast<int>(rest) % 60;
  const bool underHour = whole < 3600;
  std::string text;
  if (!underHour) text += GetText("common/hour", whole / 3600);
  if (minutes > 0)
    text += GetText("common/minute", underHour ? std::to_string(minutes) : fmt::format("{:02}", minutes));
  if (seconds > 0)
    text +=
        GetText("common/second", minutes < 1 && underHour ? std::to_string(seconds) : fmt::format("{:02}", seconds));
  // Each unit's text ends in a space for the next one.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? text : GetText("common/time_remaining", text);
}

void CampObjectLevelupPopup::SetTexts(const std::string& text, bool shown) {
  m_BaseTextMesh->SetText(text);
  m_BaseTextMesh->Owner().SetActive(shown);
  for (const auto& outline : m_OutlineTextMesh) {
    if (!outline) continue;
    outline->SetText(text);
    outline->Owner().SetActive(shown);
  }
}

void CampObjectLevelupPopup::Setup(int buildSec, int maxSec) {
  m_BuildSec = static_cast<float>(buildSec);
  // A maximum of zero or less leaves the earlier one in place, which is -1 at first and makes the
  // gauge full.
  if (maxSec > 0) m_BuildSecMax = static_cast<float>(maxSec);
  m_CompletePop->SetActive(false);
  m_BuildingPop->SetActive(true);
  SetTexts(m_BaseTextMesh->GetText(), true);
  SetTime(static_cast<float>(buildSec));
  m_IsBuilding = true;
  if (m_giveTouchShape) SetOtherCollider2D();
}

void CampObjectLevelupPopup::SetTime(float time) {
  SetTexts(TimeText(time), time >= 0);
  // A level without a full time shows the gauge full.
  const float done = m_BuildSecMax > 0 ? 1 - std::max(time / m_BuildSecMax, 0.0f) : 1;
  // The gauge grows as time runs out: 30 seconds left of 120 gives 1 - 0.25 = 0.75. More time left
  // than the maximum is held at 0.
  m_Gauge->GetTransform().SetLocalScale(Vec3(std::clamp(done, 0.0f, 1.0f), 1, 1));
  if (time < 0) m_IsBuilding = false;
}

void CampObjectLevelupPopup::CompletePop() {
  m_BuildingPop->SetActive(false);
  m_CompletePop->SetActive(true);
}

void CampObjectLevelupPopup::SetOtherCollider2D() {
  if (!m_giveTouchShape) return;
  const Vec3 popupAt = GetTransform().LocalPosition();
  const Vec3 childAt = m_CompletePop->GetTransform().LocalPosition();
  // Subtracting both local positions brings the shape back to the object's origin: a popup at (0,
  // 50) with its mark at (0, 10) gives (0, -60).
  m_giveTouchShape(m_CompletePop, Vec2(-popupAt.x - childAt.x, -popupAt.y - childAt.y));
}

}  // namespace tunora
