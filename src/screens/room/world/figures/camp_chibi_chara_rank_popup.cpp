/*
 * Writes a character's rank and experience into a label and its outline copies, and lowers that
 * label when its top would pass a given screen height. Initialize has to run first: it records the
 * rest position that KeepBelow measures from and clones the copies that the setters update. Setup
 * then goes through those setters and scales the gauge by the values they stored.
 */
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "records/character/character_dto.h"

namespace tunora {
namespace {

// Scaled by m_OutLineSize: at 0.01 a side copy shifts by 0.01 units. The diagonals use 0.75 on
// both axes, a length of about 1.06, so the outline stays nearly even all round.
constexpr std::array<Vec3, 8> OUTLINE_OFFSETS{
    Vec3(-1, 0, 0.1f),          Vec3(1, 0, 0.1f),          Vec3(0, 1, 0.1f),         Vec3(0, -1, 0.1f),
    Vec3(-0.75f, -0.75f, 0.1f), Vec3(0.75f, -0.75f, 0.1f), Vec3(0.75f, 0.75f, 0.1f), Vec3(-0.75f, 0.75f, 0.1f)};
constexpr char NO_VALUE[] = "--";

}  // namespace

DESCRIBE(CampChibiCharaRankPopup) {
  REQUIRED_FIELDS(m_RankText, m_RankExpText, m_PerText, m_RankExpMaxText, m_Gauge, m_MaxIcon, m_Label, m_Plate);
  FIELDS(m_OutLineSize, m_RankOutlineColor, m_RankExpOutlineColor);
}

std::vector<Ref<WorldText>> CampChibiCharaRankPopup::MakeOutline(const Ref<WorldText>& text, Color color) {
  std::vector<Ref<WorldText>> copies;
  for (const Vec3& offset : OUTLINE_OFFSETS) {
    // The copy hangs under the text it outlines and so moves with it. From the second pass on, the
    // text already has earlier copies as children, which must not be carried into the new one.
    const Ref<GameObject> copy = text->GetObject()->Clone(text->GetObject());
    // A copy leaves the source's own children behind.
    copy->DestroyChildren();
    copy->GetTransform().SetLocalPosition(offset * m_OutLineSize);
    copy->GetTransform().SetLocalScale(1);
    const Ref<WorldText> outline = copy->GetComponent<WorldText>();
    outline->SetColor(color);
    // One order lower, so that the copies draw behind the text.
    outline->SetSortingOrder(text->SortingOrder() - 1);
    copies.push_back(outline);
  }
  return copies;
}

void CampChibiCharaRankPopup::Initialize() {
  // A second run would add eight more copies to each text and could take a lowered label for the
  // rest position.
  if (!m_RankTextOutline.empty()) return;
  m_LabelRest = m_Label->GetTransform().LocalPosition();
  m_RankTextOutline = MakeOutline(m_RankText, m_RankOutlineColor);
  m_RankExpTextOutline = MakeOutline(m_RankExpText, m_RankExpOutlineColor);
  m_PerTextOutline = MakeOutline(m_PerText, m_RankExpOutlineColor);
  m_RankExpMaxTextOutline = MakeOutline(m_RankExpMaxText, m_RankExpOutlineColor);
}

void CampChibiCharaRankPopup::SetText(const Ref<WorldText>& text, std::vector<Ref<WorldText>>& outline,
                                      std::string value) {
  text->SetText(value);
  for (const Ref<WorldText>& copy : outline) {
    if (copy) copy->SetText(value);
  }
}

void CampChibiCharaRankPopup::SetRank(int value) {
  m_Rank = value;
  SetText(m_RankText, m_RankTextOutline, std::to_string(value));
}

void CampChibiCharaRankPopup::SetRankExp(int value) {
  m_RankExp = value;
  SetText(m_RankExpText, m_RankExpTextOutline, std::to_string(value));
}

void CampChibiCharaRankPopup::SetRankExpMax(int value) {
  m_RankExpMax = value;
  SetText(m_RankExpMaxText, m_RankExpMaxTextOutline, std::to_string(value));
}

void CampChibiCharaRankPopup::Setup(const CharacterDTO& character) {
  SetRank(character.Rank());
  float gauge = 1;
  if (character.Rank() < character.RankCap()) {
    SetRankExp(character.RankExp());
    SetRankExpMax(character.NextRankExp());
    m_MaxIcon->SetActive(false);
    // 30 of 120 gives a quarter gauge; a maximum of 0 gives an empty one instead of a division by
    // zero. At the rank cap the gauge keeps its initial 1.
    gauge = m_RankExpMax > 0 ? static_cast<float>(m_RankExp) / static_cast<float>(m_RankExpMax) : 0;
  } else {
    SetText(m_RankExpText, m_RankExpTextOutline, NO_VALUE);
    SetText(m_RankExpMaxText, m_RankExpMaxTextOutline, NO_VALUE);
    m_MaxIcon->SetActive(true);
  }
  m_Gauge->GetTransform().SetLocalScale(Vec3(gauge, 1, 1));
}

void CampChibiCharaRankPopup::KeepBelow(float screenTop, const Camera& camera) {
  Transform& label = m_Label->GetTransform();
  // Measuring starts from the rest position on every call, so lowering does not add up and the
  // label rises again once there is room.
  label.SetLocalPosition(m_LabelRest);
  const float reach = m_Plate->LocalBounds().Max().y;
  const float top = camera.WorldToScreenPoint(m_Plate->GetTransform().TransformPoint(Vec3(0, reach, 0))).y;
  if (top <= screenTop) return;
  // The camera looks straight at the room: the screen's height runs evenly with the label's.
  const float feet = camera.WorldToScreenPoint(GetTransform().WorldPosition()).y;
  // Pixels per local unit. With the rest at 3, the reach 1, the feet at pixel 100 and the top at
  // 500, it is 400 / 4 = 100; a screenTop of 400 then lowers the label by 1, to 2.
  const float perUnit = (top - feet) / (m_LabelRest.y + reach);
  if (perUnit <= 0) return;
  const float lowered = std::max(m_LabelRest.y - (top - screenTop) / perUnit, 0.f);
  label.SetLocalPosition(Vec3(m_LabelRest.x, lowered, m_LabelRest.z));
}

}  // namespace tunora
