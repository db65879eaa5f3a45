/*
 * Turns a character's event experience into texts, a bar and the icon of the next reward. The
 * experience displays work alike: find the rank's master, then let UpdateExp and UpdateSendTotal
 * write from it. ShowCharacter looks the master up by the present rank, PreviewAmount by the total
 * with the gift added, and CountUp by a total that grows each frame. Setup has to come first,
 * since the widgets are used without a check.
 */
#include "screens/events/common/event_character_exp_display.h"

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/base_view.h"
#include "screens/events/common/event_character_rank_window.h"

namespace tunora {
namespace {

std::string Number(int64_t value) { return Format("{0:#,0}", value); }

}  // namespace

void EventCharacterExpDisplay::Setup(Widgets widgets, Words words) {
  m_widgets = std::move(widgets);
  m_words = std::move(words);
}

std::string EventCharacterExpDisplay::Colored(const std::string& text, bool isChange) const {
  // The "#" is added here, so the configured colour must come without it.
  return isChange ? "<color=#" + m_words.changeNumberColor + ">" + text + "</color>" : text;
}

void EventCharacterExpDisplay::UpdateExp(float current, const Shared<EventCharacterRankMasterDTO>& master, int rankCap,
                                         bool isChange) const {
  // The test on NextExp also keeps the bar's division below from dividing by zero.
  if (!master || master->Rank() >= rankCap || master->NextExp() <= 0) {
    m_widgets.expText->SetText("");
    m_widgets.remainExpText->SetText("");
    m_widgets.expBar->SetFillAmount(1);
    return;
  }
  // The texts drop fractions while the bar keeps them. With 149.7 of 200 the texts show 149 and 50
  // remaining, so during a count-up the two numbers can add up to one less than the whole.
  const int now = static_cast<int>(current);
  m_widgets.expText->SetText(Colored(Number(now), isChange) + "/" + Number(master->NextExp()));
  m_widgets.expBar->SetFillAmount(current / static_cast<float>(master->NextExp()));
  m_widgets.remainExpText->SetText(LocalizationManager::GetText(m_words.expRerainWord) +
                                   Number(static_cast<int>(master->NextExp() - current)) + m_words.unitWord);
}

void EventCharacterExpDisplay::UpdateSendTotal(int current, const Shared<EventCharacterRankMasterDTO>& master,
                                               bool isChange) const {
  if (!master) return m_widgets.sendTotalText->SetText("");
  // `current` counts from the start of the rank, so the rank's starting total is added: 250 within
  // a rank that begins at 1000 shows 1,250. The sum is made in 64 bits so that it cannot overflow
  // an int.
  const std::string text = Number(int64_t{current} + master->TotalExp()) + "<size=" + m_words.sendTotalUnitFontSize +
                           ">" + m_words.unitWord + "</size>";
  m_widgets.sendTotalText->SetText(Colored(text, isChange));
}

void EventCharacterExpDisplay::ShowCharacter(const EventCharacterRankWindow& ranks,
                                             const EventCharacterListDTO& character) const {
  // A missing master needs no check here, as both updates handle null.
  const auto master = ranks.GetCharacterRankMaster(character.Rank());
  UpdateExp(static_cast<float>(character.RankExp()), master, character.RankCap(), false);
  UpdateSendTotal(character.RankExp(), master, false);
}

Shared<EventCharacterRankMasterDTO> EventCharacterExpDisplay::PreviewAmount(const EventCharacterRankWindow& ranks,
                                                                            const EventCharacterListDTO& character,
                                                                            int amount) const {
  const int total = ranks.TotalExpOf(character) + amount;
  // The gift may cross ranks. With 50 in a rank that begins at 300, a gift of 200 makes 550; if
  // the rank reached begins at 500, the page shows 50 within that rank and a total of 550.
  const auto predicted = ranks.GetCharacterRankMasterTotalExp(total, character.RankCap());
  // Returns before any widget is written, so they keep what they showed.
  if (!predicted) return nullptr;
  UpdateExp(static_cast<float>(total - predicted->TotalExp()), predicted, character.RankCap(), amount > 0);
  UpdateSendTotal(total - predicted->TotalExp(), predicted, amount > 0);
  return predicted;
}

void EventCharacterExpDisplay::UpdateRewardIcon(const Ref<UIIconBuilder>& icons, const EventCharacterRankWindow& ranks,
                                                int rank, int cap, const std::string& characterCode) const {
  // Cleared first, so that repeated calls do not pile up icons and none is left at the cap.
  m_widgets.nextRewardIconBase->DestroyChildren();
  m_widgets.nextRewardBalloon->SetActive(rank < cap);
  if (rank >= cap) return;
  const auto reward = ranks.RankReward(characterCode, rank + 1);
  if (reward && reward->Reward())
    icons->CreateIcon(m_widgets.nextRewardIconBase, reward->Reward(), reward->GainQuantity());
}

// The window is copied and the character shared, so both last across the frames. The display
// itself is not: it is read after every wait, for the skip flag among others, and must outlive the
// task.
Task EventCharacterExpDisplay::CountUp(BaseView& view, EventCharacterRankWindow ranks,
                                       Shared<EventCharacterListDTO> before, int pointsBefore, int consumed,
                                       float duration, Action<int> showPoints, Action<int, bool> showLevel) const {
  // Leaves before the counted sound starts, which only the end of the loop stops.
  if (ranks.IsLimitCharacterRank(before->Rank(), before->RankCap())) co_return;
  view.SeManager()->PlaySeCount(SE::MUSICAL_RESULT_GAUGE_UP);
  const auto beforeMaster = ranks.GetCharacterRankMaster(before->Rank());
  const int start = (beforeMaster ? beforeMaster->TotalExp() : 0) + before->RankExp();
  int shownRank = before->Rank();
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    // Linear in time: 500 points over 2 seconds make 125 after half a second. The skip flag is
    // read anew each frame, so a skip takes effect in the middle of a run.
    float added =
        m_isSkip ? static_cast<float>(consumed) : static_cast<float>(consumed) * std::min(elapsed / duration, 1.0f);
    added = std::min(added, static_cast<float>(consumed));
    const float total = static_cast<float>(start) + added;
    const auto master = ranks.GetCharacterRankMasterTotalExp(static_cast<int>(total), before->RankCap());
    const int rank = master ? master->Rank() : shownRank;
    const auto rankMaster = master ? master : ranks.GetCharacterRankMaster(rank);
    // The total is turned back into experience within the rank: 620 in a rank that begins at 500
    // gives 120, so the bar starts again at each rank-up.
    const float current = total - static_cast<float>(rankMaster ? rankMaster->TotalExp() : 0);
    UpdateExp(current, rankMaster, before->RankCap(), false);
    UpdateSendTotal(static_cast<int>(current), rankMaster, false);
    if (showPoints) showPoints(pointsBefore - static_cast<int>(added));
    // Compared before `shownRank` moves on, so a rise is reported in one frame only. Several ranks
    // passed within a frame, as after a skip, count as a single rise.
    const bool isRisen = rank > shownRank;
    shownRank = std::max(shownRank, rank);
    if (showLevel) showLevel(shownRank, isRisen);
    // Tested after drawing, so the final values are on screen before the loop ends. A gift of 0
    // draws one frame.
    if (added >= static_cast<float>(consumed)) break;
    co_await NextFrame{};
  }
  view.SeManager()->StopSeCount(SE::MUSICAL_RESULT_GAUGE_UP);
}

}  // namespace tunora
