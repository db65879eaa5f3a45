/*
 * Builds the reward lists of a gift event. Init prepares the event-wide list of point, repeat and
 * ranking rewards and leaves the rest to the base, which fills rows through FillPointRow.
 * SpecialRewardInit instead hides those lists and shows the rank rewards of one character,
 * scrolled to the last one reached. Both store the event's detail master first, because the row
 * titles and one of the labels take their words from it, and both take a callback for when they
 * are done.
 */
#include "screens/events/special/event_special_reward_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/reward/reward_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// The pause between making the rank rows and scrolling to one of them, so that the scroll does not
// run in the frame in which the rows were cloned.
constexpr float SETTLE_SECONDS = 0.1f;
/// The last of the labels takes the item's unit.
constexpr size_t UNIT_LABEL = 7;

}  // namespace

DESCRIBE(EventSpecialRewardNode) { FIELDS(m_Condition, m_Unit, m_InsertComma); }

// With condition "A", value 1500 and unit "pt" the comma form gives "A1,500pt 達成" and the plain
// one "A1500pt 達成".
std::string EventSpecialRewardNode::Title(bool insertComma, const std::string& condition, int reachValue,
                                          const std::string& unit) {
  return Format(insertComma ? "{0}{1:#,0}{2} 達成" : "{0}{1}{2} 達成", condition, reachValue, unit);
}

void EventSpecialRewardNode::SetInfo(int reachValue, bool isClear, const Shared<EventDetailMasterDTO>& eventDetail,
                                     const Shared<RewardDTO>& dto, const Ref<UIIconBuilder>& builder) {
  const std::string item = eventDetail ? eventDetail->EventItemName() : "";
  const std::string unit = eventDetail ? eventDetail->ItemUnitName() : "";
  // m_Condition is a format of its own: the item's name goes into it first, and the result becomes
  // the start of the title. Without a detail master both the name and the unit are empty.
  PointRewardNode::SetInfo(Title(m_InsertComma, Format(m_Condition, item), reachValue, unit), isClear, dto, builder);
}

DESCRIBE(EventSpecialCharacterRewardNode) { FIELDS(m_TotalText, m_TotalUnit); }

void EventSpecialCharacterRewardNode::SetInfo(int reachValue, int totalExp, bool isClear,
                                              const Shared<EventDetailMasterDTO>& eventDetail,
                                              const Shared<RewardDTO>& dto, const Ref<UIIconBuilder>& builder) {
  // Both localized texts get the same six arguments in the same order, so a change to the order
  // here has to be made in both of them.
  const std::string title = GetText(
      m_InsertComma ? "event_special_character_reward_node/comma_title" : "event_special_character_reward_node/title",
      eventDetail ? eventDetail->EventRankName() : "", reachValue, m_Unit, m_TotalText, totalExp,
      eventDetail ? eventDetail->ItemUnitName() : "");
  PointRewardNode::SetInfo(title, isClear, dto, builder);
}

DESCRIBE(EventValentineRewardNode) {}

DESCRIBE(EventSpecialRewardManager) {
  REQUIRED_FIELDS(m_StringList, m_TextList, m_SpecialReward, m_SpecialScrollView, m_SpecialRewardNode, m_HavePoint,
                  m_PossessionIcon);
}

void EventSpecialRewardManager::OnStart() {
  Super::OnStart();
  // The index counts from zero, so the unit goes into the eighth label, and shorter lists never
  // reach it. The detail master must be stored by the time this runs, or that label gets an empty
  // unit.
  for (size_t i = 0; i < m_TextList.size() && i < m_StringList.size(); ++i) {
    if (!m_TextList[i]) continue;
    m_TextList[i]->SetText(i == UNIT_LABEL
                               ? Format(m_StringList[i], m_EventDetalDTO ? m_EventDetalDTO->ItemUnitName() : "")
                               : m_StringList[i]);
  }
}

Shared<EventDetailMasterDTO> EventSpecialRewardManager::DetailMaster() {
  const auto& record = GetProxy<EventProxy>().EventSpecialData();
  return record ? record->EventDetailMaster() : nullptr;
}

void EventSpecialRewardManager::FillPointRow(const Ref<PointRewardNode>& row,
                                             const Shared<EventPointRewardMasterDTO>& master, bool isClear) {
  const auto node = row->Owner().GetComponent<EventSpecialRewardNode>();
  // A row without the special node is filled by the base, with the base's own title.
  if (!node) return Super::FillPointRow(row, master, isClear);
  node->SetInfo(master->ReachPoint(), isClear, m_EventDetalDTO, master->Reward(), IconBuilder());
}

Task EventSpecialRewardManager::Init(std::string eventMasterCode, int totalPoint, Action<> callback) {
  m_EventDetalDTO = DetailMaster();
  SetActive(true);
  MasterProxy& masters = GetProxy<MasterProxy>();
  auto points = masters.FindMasters<EventPointRewardMasterDTO>("event_master_code", eventMasterCode);
  Shared<EventRepeatMasterDTO> repeat;
  // Only the first repeat master that counts event points is used; when there is none, repeat
  // stays null and is passed on as such.
  for (const auto& master : masters.FindMasters<EventRepeatMasterDTO>("event_master_code", eventMasterCode)) {
    if (master->RepeatTarget() != EventRepeatMasterDTO::RepeatTargetType::EVENT_POINT) continue;
    repeat = master;
    break;
  }
  if (repeat) {
    // The repeat reward is initialized with the highest point reward: with rewards at 100, 500 and
    // 300 it gets 500. This has to happen before the list is moved into the base's Init below.
    int highest = 0;
    for (const auto& reward : points) highest = std::max(highest, reward->ReachPoint());
    repeat->Initialize(highest);
  }
  auto rankings = masters.FindMasters<EventRankingRewardMasterDTO>("event_master_code", eventMasterCode);
  co_await EventRewardManager::Init(std::move(points), std::move(rankings), std::move(repeat), totalPoint,
                                    std::move(callback));
}

Task EventSpecialRewardManager::SpecialRewardInit(std::string eventMasterCode, int havePoint,
                                                  Shared<EventCharacterListDTO> character, Action<> callback) {
  SetActive(true);
  // Hides the toggle's parent, and with it the toggles beside it, as there is nothing to switch
  // between in a single character's list.
  m_PointRewardToggle->Owner().Parent()->SetActive(false);
  m_PointReward->SetActive(false);
  m_RankingReward->SetActive(false);
  m_DecorationReward->SetActive(false);
  m_SpecialReward->SetActive(true);
  m_EventDetalDTO = DetailMaster();
  m_HavePoint->SetText(Format("{0:#,0}", havePoint));

  MasterProxy& masters = GetProxy<MasterProxy>();
  auto rewards =
      masters.FindMasters<EventCharacterRankRewardMasterDTO>("character_master_code", character->CharacterMasterCode());
  // The masters were looked up by character alone, so rewards from other events are removed here.
  std::erase_if(rewards, [&](const auto& reward) { return reward->EventMasterCode() != eventMasterCode; });
  // Sorted by rank because the scroll target below is a row index; the stable sort keeps several
  // rewards of one rank in their master order.
  std::ranges::stable_sort(rewards, {}, [](const auto& reward) { return reward->Rank(); });
  const auto ranks = masters.FindMasters<EventCharacterRankMasterDTO>("event_master_code", eventMasterCode);

  const Ref<GameObject> list = m_SpecialScrollView->Content()->GetObject();
  // Stays 0 when no rank is reached, so the list then starts at its first row.
  int lastReached = 0;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& reward = rewards[i];
    const Ref<EventSpecialCharacterRewardNode> row = Clone(m_SpecialRewardNode, list);
    row->Owner().SetActive(true);
    const bool isClear = reward->Rank() <= character->Rank();
    // Ends as the index of the last reached row, not as a rank: a character of rank 3 with rewards
    // at ranks 1, 2, 4 and 5 gives 1.
    if (isClear) lastReached = static_cast<int>(i);
    // A rank master's code is the event's code, an underscore and the rank, so rank 12 is looked
    // up with the ending "_12". If no master has that code the row shows a total of 0.
    const std::string code = eventMasterCode + "_" + std::to_string(reward->Rank());
    const auto rank = std::ranges::find_if(ranks, [&](const auto& master) { return master->Code() == code; });
    row->SetInfo(reward->Rank(), rank == ranks.end() ? 0 : (*rank)->TotalExp(), isClear, m_EventDetalDTO,
                 reward->Reward(), IconBuilder());
  }
  if (const Shared<EventMasterDTO> event = GetProxy<EventProxy>().EventMasterData();
      event && AssetsBinder()->HasAsset(event->IconGiftTextureName())) {
    // The icon arrives on its own time; neither the scroll nor the callback waits for it.
    LoadAssetAsync<Texture>(event->IconGiftTextureName(), [this](Shared<Texture> texture) {
      m_PossessionIcon->SetTexture(texture);
      m_PossessionIcon->SetEnabled(true);
    });
  }

  co_await Seconds{SETTLE_SECONDS};
  const auto layout = list->GetComponent<VerticalLayout>();
  // One step is a row's height plus the layout's spacing, or the height alone without a vertical
  // layout. With a height of 120 and a spacing of 10 the step is 130, so row 3 begins 390 below
  // row 0.
  ScrollTo(m_SpecialScrollView, m_SpecialRewardNode->GetTransform().Size().y + (layout ? layout->Spacing() : 0),
           lastReached);
  if (callback) callback();
}

DESCRIBE(EventSpecialSubRewardManager) {
  REQUIRED_FIELDS(m_RewardList, m_RewardNode, m_HaveLabel, m_LabelStr, m_HaveValue, m_HaveUnit, m_UnitStr);
}

// The label and the unit are fixed words from the template; the value between them is not written
// here.
void EventSpecialSubRewardManager::OnStart() {
  m_HaveLabel->SetText(m_LabelStr);
  m_HaveUnit->SetText(m_UnitStr);
}

// Nothing is loaded: the callback simply comes one frame later, so a caller can wait for it as for
// the other reward lists.
Task EventSpecialSubRewardManager::Init(Action<> callback) {
  co_await NextFrame{};
  if (callback) callback();
}

}  // namespace tunora
