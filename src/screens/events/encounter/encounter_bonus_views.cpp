/*
 * Shows what bonus the player's cards give in an encounter event, as a dialog with a total and one
 * row per card, and separately picks a picture for a feel type. The dialog writes the total first
 * and then builds its rows over several frames. Rows and total use the same server time, so they
 * agree with each other.
 */
#include "screens/events/encounter/encounter_bonus_views.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

// Puts a sign before the number and shows at most two decimals: 12.5 becomes +12.5% and -3 becomes
// -3%.
constexpr char PercentFormat[] = "{0:+#0.##;-#0.##}%";
constexpr int ROWS_PER_FRAME = 10;

}  // namespace

DESCRIBE(EncounterSpInfoContent) {
  REQUIRED_FIELDS(m_cardIconFrame, m_cardName, m_limitBleakValue, m_spValue, m_awakeBonusInfo);
}

void EncounterSpInfoContent::Setup(const CardDTO& card, int64_t serverTime, UIIconBuilder& builder) {
  const Shared<CardMasterDTO>& master = card.CardMaster();
  const auto bonus = card.GetEncounterEventBonus(serverTime);
  builder.CreateCardM(m_cardIconFrame, card.IsAwakeIllust(), master, 0);
  m_cardName->SetText(master->Name());
  m_spValue->SetText(Format(PercentFormat, bonus.CurrentValue));
  m_limitBleakValue->SetText(Format("{0}/{1}", card.LimitBreak(), master->LimitBreakMax()));
  // The hint appears only for a card that is not yet awake, has an awake picture and would gain a
  // bonus other than 0.
  const bool canGain = !card.IsAwake() && master->HasAwakeFileName() && bonus.AwakeBonusValue != 0;
  const std::string hint = LocalizationManager::GetText("event_encounter/awake_bonus_info");
  m_awakeBonusInfo->SetText(canGain ? hint + Format(PercentFormat, bonus.AwakeBonusValue) : "");
}

DESCRIBE(EncounterSpDialog) { REQUIRED_FIELDS(m_scrollRect, m_contentPrefab, m_spTotalValue, m_noSpInfo); }

void EncounterSpDialog::Open(std::vector<Shared<CardDTO>> cards, int64_t serverTime, Ref<UIIconBuilder> builder) {
  // Closing destroys the dialog's object, so it cannot be opened a second time.
  SetCloseCallback(Bind(this, [this] { Close(Bind(this, [this] { Owner().Destroy(); })); }));
  float total = 0;
  for (const Shared<CardDTO>& card : cards) total += card->GetEncounterEventBonus(serverTime).CurrentValue;
  m_spTotalValue->SetText(Format(PercentFormat, total));
  m_noSpInfo->SetActive(cards.empty());
  ShowAndOpen();
  // The cards are moved away here, so the total and the empty check must come before.
  StartTask(CreateRows(std::move(cards), serverTime, std::move(builder)));
}

// Takes its arguments by value because it goes on after Open has returned. Lower order indexes
// come first, and ties keep their order.
Task EncounterSpDialog::CreateRows(std::vector<Shared<CardDTO>> cards, int64_t serverTime, Ref<UIIconBuilder> builder) {
  std::ranges::stable_sort(cards, {}, [&](const auto& card) { return card->EventBonusOrderIndex(serverTime); });
  int count = 0;
  for (const Shared<CardDTO>& card : cards) {
    const Ref<EncounterSpInfoContent> row = Clone(m_contentPrefab, m_scrollRect->Content()->GetObject());
    row->Setup(*card, serverTime, *builder);
    row->SetActive(true);
    // Spreads the work to avoid a long frame: 25 cards pause after the 10th and the 20th row.
    if (++count % ROWS_PER_FRAME == 0) co_await NextFrame{};
  }
}

DESCRIBE(EncounterScoreUpInfo) {
  REQUIRED_FIELDS(m_Image);
  FIELDS(m_Sprites);
}

void EncounterScoreUpInfo::Setup(int feelType) {
  // Types count from 1 and sprites from 0. With three sprites, type 3 shows the last one, while 0
  // or 4 hides the widget.
  const bool hasPicture = feelType >= 1 && feelType <= std::ssize(m_Sprites);
  if (hasPicture) m_Image->SetSprite(m_Sprites[feelType - 1]);
  SetActive(hasPicture);
}

}  // namespace tunora
