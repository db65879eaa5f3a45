/*
 * Shows a hand sprite at a picked-up figure, follows it, and hides the hand shortly after release.
 * OnStart builds the lookup of offsets by animation name, StartPickup chooses one and the point to
 * hold, and OnLateUpdate keeps the hand there. EndPickup lets go and starts a delayed hide, which
 * a newer pickup cancels through the generation counter.
 */
#include "screens/room/world/figures/camp_master_hand.h"

#include "engine/format/strings.h"
#include "engine/graphics/sprite_renderer.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/world/figures/camp_chibi_chara.h"

namespace tunora {
namespace {

constexpr float HIDE_DELAY = 0.5f;  // seconds
/// The state whose clip is the figure's own pinch: its first three name parts are the figure's pose.
constexpr char OWN_PINCH_STATE[] = "PICK_UP_ST";

/// The figure's point that the hand holds by the pattern's name: the whole of its body ("all") or its head, a node of
/// the head's template in the figure's pack, which no layout of ours builds.
Ref<GameObject> HeldPoint(const ChibiCharaBase& body, const std::string& name) {
  if (name == "all") return body.GetAttachParent_All();
  if (name != "head") return nullptr;
  const ChibiCharaBase::Part head = body.HeadObject();
  return head ? head->Owner().Find("head") : nullptr;
}

}  // namespace

DESCRIBE(CampMasterHand) {
  REQUIRED_FIELDS(m_HandSprite);
  FIELDS(m_HandSprites, m_HandOffsetPatterns, m_HandOffsetParams);
}

void CampMasterHand::OnStart() {
  m_Parent = GetObject()->Parent();
  for (const HandOffsetPattern& pattern : m_HandOffsetPatterns)
    m_HandOffsetPatternsDict[pattern.m_PatternCode] = pattern;
  // Stored under its own key too, so StartPickup needs just one lookup table for both the common
  // and the figure's own offsets.
  if (const auto common = m_HandOffsetPatternsDict.find(COMMON); common != m_HandOffsetPatternsDict.end())
    m_HandOffsetParamsDict[COMMON] = common->second;
  for (const SchoolMemberParam& group : m_HandOffsetParams) {
    for (const CharaPickupParam& param : group.m_Params) {
      if (param.TargetAnimation.empty()) continue;
      // A param whose pattern code is unknown is skipped, and its animation then falls back to the
      // common pattern.
      if (const auto found = m_HandOffsetPatternsDict.find(param.m_PatternCode);
          found != m_HandOffsetPatternsDict.end())
        m_HandOffsetParamsDict[param.TargetAnimation] = found->second;
    }
  }
  Show(false);
}

bool CampMasterHand::IsShown() const { return m_HandSprite->GetObject()->IsActiveSelf(); }

void CampMasterHand::Show(bool show) { m_HandSprite->GetObject()->SetActive(show); }

void CampMasterHand::StartPickup(const Ref<CampChibiChara>& figure, bool common) {
  if (!figure) return;
  HandOffsetPattern pattern;
  if (const auto found = m_HandOffsetParamsDict.find(COMMON); found != m_HandOffsetParamsDict.end())
    pattern = found->second;
  const Ref<ChibiCharaBase> body = figure->ChibiCharaBaseData();
  if (!common && body) {
    if (const std::string clip = body->GetClipName2State(OWN_PINCH_STATE); !clip.empty()) {
      // A clip named a_b_c_d is looked up as a_b_c. With fewer than three parts, or no entry, the
      // common pattern chosen above stays.
      const std::vector<std::string> parts = Split(clip, '_');
      if (parts.size() >= 3) {
        const auto found = m_HandOffsetParamsDict.find(parts[0] + "_" + parts[1] + "_" + parts[2]);
        if (found != m_HandOffsetParamsDict.end()) pattern = found->second;
      }
    }
  }
  // Outdates any hide still waiting from the previous pickup.
  ++m_HideGeneration;
  Show(true);
  m_TargetParts = body ? HeldPoint(*body, pattern.m_TargetPartsName) : nullptr;
  // Without a body or the named point, the hand holds the figure's own object.
  if (!m_TargetParts) m_TargetParts = figure->GetObject();
  m_HandOffset = pattern.m_Offset;
  m_HandSprite->SetFlipX(pattern.m_IsLeftHand);
  // Placed at once, so the hand does not show at its old position before the next late update.
  GetTransform().SetWorldPosition(m_TargetParts->GetTransform().WorldPosition() + m_HandOffset);
  if (!m_HandSprites.empty()) m_HandSprite->SetSprite(m_HandSprites[0]);
}

// Late in the frame, so the hand takes the point's position after the frame's regular updates have
// moved it.
void CampMasterHand::OnLateUpdate() {
  if (IsShown() && m_TargetParts)
    GetTransform().SetWorldPosition(m_TargetParts->GetTransform().WorldPosition() + m_HandOffset);
}

void CampMasterHand::EndPickup() {
  if (!IsShown()) return;
  if (m_HandSprites.size() > 1) m_HandSprite->SetSprite(m_HandSprites[1]);
  // Without a target the hand stops following and rests where it let go until it is hidden.
  m_TargetParts = nullptr;
  StartTask(HideLater());
}

Task CampMasterHand::HideLater() {
  // Remembered before the wait: if it is 3 here and a new pickup makes it 4 within the half
  // second, this task ends and the hand stays visible.
  const int generation = m_HideGeneration;
  co_await Seconds{HIDE_DELAY};
  if (generation != m_HideGeneration) co_return;
  Show(false);
  // Returns the hand to the parent it had at the start, if it was moved under another object
  // meanwhile.
  if (m_Parent && GetObject()->Parent() != m_Parent) GetObject()->SetParent(m_Parent);
}

}  // namespace tunora
