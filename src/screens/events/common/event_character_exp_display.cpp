#include "screens/events/common/event_character_exp_display.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_character_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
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
  return isChange ? "<color=#" + m_words.changeNumberColor + ">" + text + "</color>" : text;
}

void EventCharacterExpDisplay::UpdateExp(float current, const Shared<EventCharacterRankMasterDTO>& master, int rankCap,
                                         bool isChange) const {
  if (!master || master->Rank() >= rankCap || master->NextExp() <= 0) {
    m_widgets.expText->SetText("");
    m_widgets.remainExpText->SetText("");
    m_widgets.expBar->SetFillAmount(1);
    return;
  }
  const int now = static_cast<int>(current);
  m_widgets.expText->SetText(Colored(Number(now), isChange) + "/" + Number(master->NextExp()));
  m_widgets.expBar->SetFillAmount(current / static_cast<float>(master->NextExp()));
  m_widgets.remainExpText->SetText(LocalizationManager::GetText(m_words.expRerainWord) +
                                   Number(static_cast<int>(master->NextExp() - current)) + m_words.unitWord);
}

void EventCharacterExpDisplay::UpdateSendTotal(int current, const Shared<EventCharacterRankMasterDTO>& master,
                                               bool isChange) const {
  if (!master) return m_widgets.sendTotalText->SetText("");
  const std::string text = Number(int64_t{current} + master->TotalExp()) + "<size=" + m_words.sendTotalUnitFontSize +
                           ">" + m_words.unitWord + "</size>";
  m_widgets.sendTotalText->SetText(Colored(text, isChange));
}

void EventCharacterExpDisplay::UpdateRewardIcon(const Ref<UIIconBuilder>& icons, const EventCharacterRankWindow& ranks,
                                                int rank, int cap, const std::string& characterCode) const {
  m_widgets.nextRewardIconBase->DestroyChildren();
  m_widgets.nextRewardBalloon->SetActive(rank < cap);
  if (rank >= cap) return;
  const auto reward = ranks.RankReward(characterCode, rank + 1);
  if (reward && reward->Reward())
    icons->CreateIcon(m_widgets.nextRewardIconBase, reward->Reward(), reward->GainQuantity());
}

}  // namespace tunora
