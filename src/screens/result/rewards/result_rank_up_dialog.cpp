/*
 * Fills the rank-up dialog with paired old and new values and, below them, a list of what the new
 * rank has opened. SetData does it in one pass: the old side is read from the result, the new side
 * from its arguments, and two small formatters mark what has changed. Each list line is a clone
 * added under the scroll content, so the order of the calls is the order on screen.
 */
#include "screens/result/rewards/result_rank_up_dialog.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "records/play/rhythm_end_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_master_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "screens/result/common/result_page.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr int LINES_IN_VIEW = 4;

// The text is the new value in either case. An unchanged one is wrapped in a grey colour tag,
// while a changed one keeps the text's own colour: 50 to 55 gives a plain "55".
std::string LimitText(int before, int after) {
  return Format(before == after ? "<color=#333333>{0:#,0}</color>" : "{0:#,0}", after);
}

// The sections of the format are for plus and minus, and equal values have already returned "". 50
// to 55 gives "(+5)", 55 to 50 gives "(-5)", with only the brackets in grey.
std::string ChangeText(int before, int after) {
  if (before == after) return "";
  return Format("<color=#404040>(</color>{0:+#;-#;}<color=#404040>)</color>", after - before);
}

}  // namespace

DESCRIBE(ResultRankUpDialog) {
  REQUIRED_FIELDS(m_ReleaseExtraEditionFormat, m_RankBefore, m_RankAfter, m_StaminaMaxBefore, m_StaminaMaxAfter,
                  m_StaminaBefore, m_StaminaAfter, m_FriendBefore, m_FriendAfter, m_releaseInfoText, m_RewardList);
}

void ResultRankUpDialog::SetData(const ResultDTO& result, const UserRankMasterDTO& after, int actionPointsAfter,
                                 const std::vector<Shared<StoryEditionMasterDTO>>& releaseEditions) {
  // The result's NowRank serves as the old rank here; the new one comes in as an argument.
  const UserRankMasterDTO& before = *result.NowRank();
  const int actionPoints = result.PreviousUserDTO()->CurrentActionPoint();
  m_RankBefore->SetText(std::to_string(before.Rank()));
  m_RankAfter->SetText(std::to_string(after.Rank()));
  m_StaminaMaxBefore->SetText(GroupedNumber(before.ActionPointMax()));
  m_StaminaMaxAfter->SetText(LimitText(before.ActionPointMax(), after.ActionPointMax()));
  m_StaminaBefore->SetText(GroupedNumber(actionPoints));
  m_StaminaAfter->SetText(GroupedNumber(actionPointsAfter) + ChangeText(actionPoints, actionPointsAfter));
  m_FriendBefore->SetText(GroupedNumber(before.FriendCountMax()));
  m_FriendAfter->SetText(LimitText(before.FriendCountMax(), after.FriendCountMax()) +
                         ChangeText(before.FriendCountMax(), after.FriendCountMax()));

  AddRankupRewards(result);
  for (const auto& edition : releaseEditions) AddText(Format(m_ReleaseExtraEditionFormat, edition->Title()));
  if (after.RoomIndexMax() > before.RoomIndexMax()) AddText(GetText("result_rankup_dialog/room"));
  // Must follow the last AddText, since it counts the children of the content: four stay fixed,
  // five scroll.
  m_RewardList->SetVertical(m_RewardList->Content()->Owner().ChildCount() > LINES_IN_VIEW);
}

void ResultRankUpDialog::AddRankupRewards(const ResultDTO& result) {
  const auto& opened = result.RhythmEnd()->UserRankupReward();
  if (!opened) return;
  if (opened->OpenShopItemCount() > 0) AddText(GetText("result_rankup_dialog/item", opened->OpenShopItemCount()));
  // The heading appears only when titles follow it, so two stories take three lines.
  if (!opened->OpenStoryMasters().empty()) AddText(GetText("result_rankup_dialog/story"));
  for (const auto& story : opened->OpenStoryMasters())
    AddText(Format("<color=#c42b5f>「{0}」</color>", story->Title()));
}

void ResultRankUpDialog::AddText(const std::string& line) {
  const Ref<Text> text = Clone(m_releaseInfoText, m_RewardList->Content()->GetObject());
  // The clone is switched on explicitly, so the template itself can stay hidden.
  text->SetActive(true);
  text->SetText(line);
}

}  // namespace tunora
