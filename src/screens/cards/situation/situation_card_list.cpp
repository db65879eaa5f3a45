/*
 * Requests the owned situation cards, opens their asset packs and hands the cards to the list
 * page, all behind the loading view. Leaving slides the page out while the header animates away,
 * and the header's callback returns to the previous scene.
 */
#include "screens/cards/situation/situation_card_list.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/collection/situation_card_proxy.h"
#include "records/card/situation_card_dto.h"
#include "screens/cards/situation/situation_card_list_manager.h"

namespace tunora {

DESCRIBE(SituationCardList) {}

Task SituationCardList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const auto answer = co_await GetProxy<SituationCardProxy>().RequestSituationCard();
  // Refused: the root has told the player and leads to the title; the list does not come in empty.
  if (!answer) co_await UntilLedAway{};
  const std::vector<Shared<SituationCardDTO>>& cards = *answer;
  PackPaths packs;
  for (const Shared<SituationCardDTO>& card : cards) {
    if (card->SituationCardMaster()) packs.push_back(card->SituationCardMaster()->AssetBundleName());
  }
  // The packs come before the page because SetData builds the thumbnails straight away and asks
  // for the textures of those near the view.
  co_await RequestPreload(std::move(packs));
  m_SituationCardListManager = co_await RequestChangePage<SituationCardListManager>(PrefabPath, false);
  m_SituationCardListManager->SetData(cards);
}

void SituationCardList::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader(LocalizationManager::GetText("situation_card_list/header"), Bind(this, &Self::OnBack));
  UpdateHeader();
}

void SituationCardList::OnBack() {
  // The exchange gives the old value: the first press sees false and goes on, later ones see true
  // and stop.
  if (std::exchange(m_isLeaving, true)) return;
  m_SituationCardListManager->ReturnScene();
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
}

}  // namespace tunora
