/*
 * Offers the reward tiers of an event ranking on a drum and reports the first place of the chosen
 * one. Each opening clones the drum from m_drumlist, and closing by either button destroys that
 * clone.
 */
#include "screens/song_select/dialogs/select_ranking_pop_up.h"

#include "engine/graphics/canvas_group.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "scenes/lists/drumlist_scroll.h"

namespace tunora {
namespace {

constexpr int SPACER_ROWS = 2;

}  // namespace

DESCRIBE(SelectRankingPopUp) {
  REQUIRED_FIELDS(m_drumlist);
  FIELDS(InitValue);
}

void SelectRankingPopUp::Open(const std::vector<Shared<EventRankingRewardMasterDTO>>& tiers) {
  // While the flag is up a further call does nothing; the callback of BaseDialog::Open or either
  // button lowers it.
  if (std::exchange(isSetting, true)) return;
  SetActive(true);
  GetComponent<CanvasGroup>()->SetAlpha(0);  // until the drum is in place
  CreateList(tiers);
}

void SelectRankingPopUp::CreateList(const std::vector<Shared<EventRankingRewardMasterDTO>>& tiers) {
  // Filled before the drum is made, because writeRow looks its rows up here.
  m_Rank.clear();
  for (const auto& tier : tiers) m_Rank.push_back(tier->RankStart());
  const Ref<DrumlistScroll> drum = Clone(m_drumlist, m_drumlist->Owner().Parent());
  drum->SetActive(true);
  const auto writeRow = [this](const Ref<Text>& text, int row) {
    text->SetText(LocalizationManager::GetText("common/rank_from", m_Rank[row]));
  };
  drum->CreateList(0, static_cast<int>(m_Rank.size()), InitValue, SPACER_ROWS, SPACER_ROWS, writeRow,
                   Bind(this, [this] { BaseDialog::Open(Bind(this, [this] { isSetting = false; })); }));

  const Action<> close = Bind(this, [this, drum] {
    isSetting = false;
    CloseAndHide([drum] {
      if (drum) drum->Owner().Destroy();
    });
  });
  SetCancelCallback(close);
  SetOkCallback(Bind(this, [this, drum, close] {
    // Read before close, which destroys the drum. The value is an index: with tiers from 1, 11 and
    // 101, a value of 2 sends 101.
    if (!m_Rank.empty()) DispatchViewEvent(SetRankingCount, m_Rank.at(drum->GetValue()));
    close();
  }));
}

}  // namespace tunora
