/*
 * Runs the scene that lists the selected character's cards. Prepare picks them from the login
 * record, loads their packs and fills the page, which the first SceneIn then shows. A tap leaves
 * the card and its earlier state in CardProxy for the card's page, and on the way back the two are
 * compared to see whether the thumbnail must be redrawn.
 */
#include "screens/characters/card_list/character_card_list.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/character/character_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/characters/card_list/character_card_list_manager.h"

namespace tunora {

DESCRIBE(CharacterCardList) {}

Task CharacterCardList::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const Shared<CharacterDTO> character = GetProxy<CharacterProxy>().SelectCharacter();
  const std::string& code = character->CharacterMaster()->Code();
  std::vector<Shared<CardDTO>> cards;
  PackPaths packs;
  for (const auto& card : GetProxy<UserProxy>().LoginInfo()->Cards()) {
    // A card without a character master is passed over before its code would be read.
    if (!card->CharacterMaster() || card->CharacterMaster()->Code() != code) continue;
    cards.push_back(card);
    packs.push_back(card->AssetBundleName());
  }
  co_await RequestPreload(packs);
  m_Page = co_await RequestChangePage<CharacterCardListManager>(PAGE_PREFAB, false);
  m_Page->SetData(cards, character);
}

void CharacterCardList::ShowPage() {
  Header()->SetLayoutPatternA(LocalizationManager::GetText("character_card_list/header"), true,
                              Bind(this, &CharacterCardList::OnBack), [] {});
  UpdateHeader();
}

void CharacterCardList::SceneIn() {
  Super::SceneIn();
  // Later entries skip this block, so the tap handler is registered once.
  if (!m_IsStarted) {
    m_IsStarted = true;
    ShowBg();
    ShowPage();
    AddViewEventHandler(CharacterCardListManager::GOTO_CARD_DETAIL, &CharacterCardList::OnGotoCardDetail);
    return;
  }
  if (PrevSceneName() == SceneName::CardDetail && m_Page) StartTask(ReturnFromCardDetail());
}

Task CharacterCardList::ReturnFromCardDetail() {
  const CardProxy& proxy = GetProxy<CardProxy>();
  const Shared<CardDTO> card = proxy.SelectCard();
  const Shared<CardDTO>& previous = proxy.PreviousCard();
  // The redraw is for the same card with its illustration flag changed, say from false to true.
  // Its pack is loaded before the thumbnail is drawn again.
  if (card && previous && previous->ID() == card->ID() && previous->IsAwakeIllust() != card->IsAwakeIllust()) {
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload({card->AssetBundleName()});
    m_Page->UpdateCard(card);
  }
  ShowBg();
  ShowPage();
  m_Page->InPage();
}

void CharacterCardList::OnGotoCardDetail(const Shared<CardDTO>& card) {
  card->SetNew(false);
  CardProxy& proxy = GetProxy<CardProxy>();
  proxy.SetSelectCard(card);
  // Must be taken before the card's page can change the card, as ReturnFromCardDetail compares
  // against it.
  proxy.CreatePreviousCard(card, GetProxy<UserProxy>().LoginInfo());
  // The scene changes in the callback of the header's out animation, while the page slides out
  // beside it.
  Header()->OnOutAnimation(Bind(this, [this] { CallScene(SceneName::CardDetail, true); }));
  m_Page->OutPage();
}

void CharacterCardList::OnBack() {
  Header()->OnOutAnimation(Bind(this, [this] { ReturnScene(false); }));
  m_Page->OutPage();
}

}  // namespace tunora
