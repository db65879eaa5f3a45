/*
 * Runs the viewer as two steps on one screen: a list of gachas from the server, then two lists of
 * cards, choosable and chosen. Pressing a card changes m_setting first, and its success callback
 * then hides the pressed entry or adds one to the other list, so the entries follow the setting
 * and not the other way round. Entries are clones of hidden templates. RefreshSummary has to run
 * after every change of the selection, because nothing else updates the count, the rarity and the
 * save button.
 */
#include "devtools/gacha_viewer/gacha_animation_viewer.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/gacha/gacha_proxy.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/item/item_dto.h"
#include "server/vo/item_vo.h"

namespace tunora {

DESCRIBE(GachaDebugListContent) { REQUIRED_FIELDS(m_rarityImage, m_charaNameText, m_button); }

void GachaDebugListContent::Setup(std::string id, Action<const std::string&> onClick) {
  m_id = std::move(id);
  // Clearing the old handlers first means that a second Setup replaces the action instead of
  // adding another, so one press makes one call.
  m_button->OnClick().RemoveAll();
  m_button->OnClick().Add(this, [this, onClick] { Utils::Call(onClick, m_id); });
}

void GachaDebugListContent::SetCharaName(const std::string& name) { m_charaNameText->SetText(name); }

void GachaDebugListContent::SetRarityImage(Shared<Sprite> sprite) { m_rarityImage->SetSprite(std::move(sprite)); }

DESCRIBE(GachaAnimationViewer) {
  REQUIRED_FIELDS(m_highestRarityText, m_selectedCountText, m_saveButton, m_selectGachaGroup, m_selectCardGroup);
  REQUIRED_FIELDS(m_selectCourseTemplate, m_selectCourseListParent, m_allCardListTemplate, m_allCardListParent);
  REQUIRED_FIELDS(m_selectedListTemplate, m_selectedListParent, m_SSRSprite, m_SRSprite, m_RSprite, m_NSprite);
  ACTIONS(ToggleToSelectGachaGroup, ToggleToSelectCardGroup, ClickSaveButton);
}

Task GachaAnimationViewer::Prepare() {
  // The hold is a local of the coroutine, so it lasts across the await and is released when the
  // base class has finished preparing.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
}

void GachaAnimationViewer::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader("Gacha animation viewer", Bind(this, &GachaAnimationViewer::OnBack));
  RefreshSummary();
  // The request takes the player's tickets; an empty item list stands for having none.
  const auto tickets = MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, GetProxy<GachaProxy>().MasterFinder());
  // The gachas arrive later, while the card lists below are filled at once from the master data.
  // Neither waits for the other.
  StartTask(ListGachas(tickets));
  m_setting.Setup(GetProxy<GachaProxy>().MasterFinder().FindAllMastersNoTimeLimit<CardMasterDTO>());
  // The templates are hidden before anything is cloned from them, so that only the clones show.
  m_allCardListTemplate->Show(false);
  m_selectedListTemplate->Show(false);
  for (const auto& card : m_setting.GetAllCardMasters()) AddChoosableEntry(card);
  ToggleToSelectGachaGroup();
}

void GachaAnimationViewer::OnBack() { FadeOutAndGoBack(); }

void GachaAnimationViewer::RefreshSummary() {
  const int count = m_setting.Count();
  // Saving is possible with exactly one card or with ten; 0 and 2 to 9 disable the button.
  m_saveButton->SetInteractable(count == 1 || count == GachaAnimViewerSetting::MAX_SELECTED);
  m_selectedCountText->SetText(LocalizationManager::GetText("gacha_animation_viewer/selection", count));
  // GetHighestRarityStr gives "N" for an empty selection, which would look like a chosen N card,
  // so an empty selection shows a dash instead.
  m_highestRarityText->SetText(count == 0 ? "-" : m_setting.GetHighestRarityStr());
}

// `tickets` is taken by value so that the coroutine keeps its own share of the list while the
// request is under way.
Task GachaAnimationViewer::ListGachas(Shared<ItemsDTO> tickets) {
  const auto gachas = co_await GetProxy<GachaProxy>().RequestGachas(tickets, false);
  // A failed request ends here and adds no entries; the card lists do not depend on it.
  if (!gachas) co_return;
  m_selectCourseTemplate->Show(false);
  for (const auto& gacha : (*gachas)->Gachas()) {
    const Ref<GachaDebugListContent> entry = Clone(m_selectCourseTemplate, m_selectCourseListParent);
    entry->Owner().SetName(gacha->Code());
    entry->SetCharaName(fmt::format("[{}] {}", gacha->Code(), gacha->gacha()->description()));
    // The code given to Setup is what the press hands to SelectGachaCode, which stores it and goes
    // on to the cards.
    entry->Setup(gacha->Code(), Bind(this, &GachaAnimationViewer::SelectGachaCode));
    entry->Show(true);
  }
}

void GachaAnimationViewer::SelectGachaCode(const std::string& code) {
  m_setting.SetGachaCode(code);
  ToggleToSelectCardGroup();
}

void GachaAnimationViewer::ToggleToSelectGachaGroup() {
  m_selectGachaGroup->SetActive(true);
  m_selectCardGroup->SetActive(false);
}

void GachaAnimationViewer::ToggleToSelectCardGroup() {
  m_selectGachaGroup->SetActive(false);
  m_selectCardGroup->SetActive(true);
}

Shared<Sprite> GachaAnimationViewer::GetRaritySprite(CardMasterDTO::RarityEnum rarity) const {
  switch (rarity) {
    case CardMasterDTO::RarityEnum::R: return m_RSprite;
    case CardMasterDTO::RarityEnum::SR: return m_SRSprite;
    case CardMasterDTO::RarityEnum::SSR: return m_SSRSprite;
    // N and every value without a case of its own get the N sprite.
    default: return m_NSprite;
  }
}

Ref<GachaDebugListContent> GachaAnimationViewer::AddCardEntry(const Ref<GachaDebugListContent>& entryTemplate,
                                                              const Ref<GameObject>& parent,
                                                              const Shared<CardMasterDTO>& card) {
  const Ref<GachaDebugListContent> entry = Clone(entryTemplate, parent);
  entry->Owner().SetName(card->Code());
  entry->SetRarityImage(GetRaritySprite(card->Rarity()));
  entry->SetCharaName(card->Title());
  // A clone starts as inactive as its template, which SceneIn has hidden, so it has to be shown
  // explicitly.
  entry->Show(true);
  return entry;
}

void GachaAnimationViewer::AddChoosableEntry(const Shared<CardMasterDTO>& card) {
  const Ref<GachaDebugListContent> entry = AddCardEntry(m_allCardListTemplate, m_allCardListParent, card);
  // The entry captures itself so that its own press can hide it. It is looked up by code, and
  // AddSelectCard decides whether the card may move.
  entry->Setup(card->Code(), Bind(this, [this, entry](const std::string& code) {
                 m_setting.AddSelectCard(code,
                                         [this, entry](const Shared<CardMasterDTO>& chosen) {
                                           // This runs only when the card was moved. With ten
                                           // cards chosen it does not run, and the entry stays
                                           // visible in the choosable list.
                                           entry->Show(false);
                                           AddSelectedEntry(chosen);
                                         },
                                         {});
                 // Runs whether or not the card was moved; after a refused press it just writes
                 // the same values again.
                 RefreshSummary();
               }));
}

void GachaAnimationViewer::AddSelectedEntry(const Shared<CardMasterDTO>& card) {
  const Ref<GachaDebugListContent> entry = AddCardEntry(m_selectedListTemplate, m_selectedListParent, card);
  // The card itself is captured, since RemoveSelectCard takes a card and uses its code; the code
  // passed by the press is not needed.
  entry->Setup(card->Code(), Bind(this, [this, entry, card](const std::string&) {
                 entry->Show(false);
                 m_setting.RemoveSelectCard(card,
                                            [this](const Shared<CardMasterDTO>& removed) {
                                              RefreshSummary();
                                              // The card gets a fresh entry, since the one hidden
                                              // when it was chosen is not shown again. That new
                                              // entry can be pressed like the first one, so a card
                                              // can go back and forth repeatedly.
                                              AddChoosableEntry(removed);
                                            },
                                            {});
               }));
}

}  // namespace tunora
