/*
 * Fills two reward dialogs. RewardDialog::Open passes the song down through RewardContentManager,
 * which pairs each kind of goal with the player's best, to RewardContent, whose elements each
 * compare that best with one threshold. A tap on an element goes the other way, as a view event.
 * RewardAchievementDialog stands apart and describes one step from the record and the threshold
 * text that it is given.
 */
#include "screens/song_select/dialogs/reward_dialog.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_dto.h"
#include "records/play/result_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/indicators/number_font.h"
#include "scenes/view/music_select_event.h"

namespace tunora {
namespace {

constexpr int DIGITS_PER_GROUP = 3;
constexpr int DIGIT_SPACING = -3;
/// In pixels.
constexpr float COMMA_OFFSET = -6;

}  // namespace

DESCRIBE(RewardElement) {
  REQUIRED_FIELDS(m_ValueText, m_noClearImage, m_clearImage, m_rankImage);
  ACTIONS(OnClick);
}

// Reaching the threshold exactly counts: a best of 500 against 500 shows the clear and rank
// images. The goal and the rank are kept for OnClick to send.
void RewardElement::SetValue(int best, int threshold, MusicMissionTypes type, MusicRanks rank) {
  m_missionType = type;
  m_rank = rank;
  m_ValueText->SetText(Format("{0:#,0}", threshold));
  const bool isReached = best >= threshold;
  m_clearImage->SetActive(isReached);
  m_rankImage->SetActive(isReached);
  m_noClearImage->SetActive(!isReached);
}

// Sends the threshold as its label shows it, so 12000 travels as the text 12,000.
void RewardElement::OnClick() {
  DispatchViewEvent(MusicSelectEvent::ShowRewardDetail,
                    MusicSelectEvent::RewardDetailParam{m_ValueText->GetText(), m_missionType, m_rank});
}

DESCRIBE(RewardContent) { REQUIRED_FIELDS(m_Score, m_Elements); }

void RewardContent::SetContent(const MusicDTO& music, MusicMissionTypes type, int best) {
  SetScore(best);
  for (size_t index = 0; index < m_Elements.size(); ++index) {
    // The order of m_Elements decides the ranks: element 0 takes rank value 1, element 3 takes 4.
    const auto rank = static_cast<MusicRanks>(index + 1);
    m_Elements[index]->SetValue(best, music.MusicMaster()->Threshold(type, rank), type, rank);
  }
}

void RewardContent::SetScore(int value) {
  // Counted on the written number, so 0 still takes one digit and 1234567 takes seven.
  const int digits = static_cast<int>(std::to_string(value).size());
  m_Score->SetData(digits, Color{1, 1, 1, 1}, false, DIGITS_PER_GROUP, false, false, NumberFont::Align::Left);
  m_Score->SetNumber(value, DIGIT_SPACING, COMMA_OFFSET);
}

DESCRIBE(RewardContentManager) { REQUIRED_FIELDS(m_Score, m_Combo, m_Clear); }

void RewardContentManager::SetContents(const MusicDTO& music) {
  m_Score->SetContent(music, MusicMissionTypes::Score, music.BestScore());
  m_Combo->SetContent(music, MusicMissionTypes::Combo, music.BestCombo());
  m_Clear->SetContent(music, MusicMissionTypes::Clear, music.TotalClearCount());
}

DESCRIBE(RewardDialog) { REQUIRED_FIELDS(m_TitleLabel, m_difficultyImage, m_difficultyImages, m_rewardContentManager); }

void RewardDialog::Open(const Shared<MusicDTO>& music) {
  HideOnCancel();
  m_TitleLabel->SetText(music->Title());
  m_difficultyImages->SetToImage(m_difficultyImage, music->Difficulty());
  m_rewardContentManager->SetContents(*music);
  BaseDialog::Open();
}

DESCRIBE(RewardAchievementDialog) { REQUIRED_FIELDS(m_ConditionText, m_ContentText, m_ItemIcon); }

void RewardAchievementDialog::Open(const MusicPlayRewardMasterDTO& step, const std::string& threshold,
                                   const Ref<UIIconBuilder>& builder) {
  HideOnCancel();
  const MusicMissionTypes type = step.MusicMissionType();
  std::string condition;
  // The goal's value is also the index into ResultKinds, so a goal outside this range must not get
  // that far; its condition stays empty.
  if (type >= MusicMissionTypes::Score && type <= MusicMissionTypes::Clear) {
    const std::string kind = ResultDTO::ResultKinds[static_cast<size_t>(type)];
    condition = LocalizationManager::GetText("common/achievement_dialog_condition", kind, threshold);
  }
  m_ConditionText->SetText(condition);
  // Removes the icon of an earlier opening, which would otherwise stay beside the new one.
  m_ItemIcon->DestroyChildren();
  builder->CreateIcon(m_ItemIcon, step.Reward(), UIIconBuilder::NO_COUNT);
  m_ContentText->SetText(Format("{0}<color=#505050>×{1:#,0}</color>", step.Reward()->Name(), step.GainQuantity()));
  BaseDialog::Open();
}

}  // namespace tunora
