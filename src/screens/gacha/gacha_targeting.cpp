/*
 * Lets the player pick one SSR and one SR card for a targeting gacha and see the rates that
 * follow. A frame holds the two picks and asks for the selection dialog by a view event that
 * carries a callback. The dialog leads from characters to cards to rates; its pages do not know
 * each other but dispatch events, for which the dialog registers handlers before it shows a page.
 * A chosen card goes to the callback given to Open before the rates are requested. Lists are built
 * over several frames, and pages are switched through their canvas groups.
 */
#include "screens/gacha/gacha_targeting.h"

#include "engine/animation/tweens.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/gacha/gacha_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_node_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "records/user/login_dto.h"
#include "scenes/icons/character_icons.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/info/card_info_icon_settings.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_load_records.h"
#include "screens/gacha/gacha_widgets.h"

namespace tunora {

using LocalizationManager::GetText;
using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaTargetingCardSelectFrame) {
  REQUIRED_FIELDS(m_cardIconSSR, m_emptyCardIconSSR, m_cardIconSR, m_emptyCardIconSR, m_canvasGroup);
  ACTIONS(OnSSRSelectButton, OnSRSelectButton);
}

// Yields an empty string while no gacha is set or the gacha has no targeting record, so callers
// need no null check.
std::string GachaTargetingCardSelectFrame::GroupCode() const {
  return m_gacha && m_gacha->Targeting() ? m_gacha->Targeting()->TargetingGroupCode() : "";
}

// A null gacha or one without targeting hides the frame and leaves its stored state as it was. The
// picks are used only when the gacha differs from the one already set up.
void GachaTargetingCardSelectFrame::Setup(const Shared<GachaDTO>& gacha, const Ref<UIIconBuilder>& builder,
                                          const Picks& picks, PictureLoad loadPicture) {
  if (!gacha || !gacha->IsTargeting()) {
    SetActive(false);
    return;
  }
  SetActive(true);
  // Coming back to the same gacha keeps the cards chosen here and ignores the picks passed in, so
  // the pictures are not loaded again and only the fade runs.
  if (m_isInitialized && m_gacha && m_gacha->Code() == gacha->Code()) {
    FadeIn();
    return;
  }
  m_isInitialized = false;
  m_builder = builder;
  m_loadPicture = std::move(loadPicture);
  m_gacha = gacha;
  UpdateSelectedCard(Rarity::SSR, picks.ssr);
  UpdateSelectedCard(Rarity::SR, picks.sr);
  m_isInitialized = true;
  FadeIn();
}

void GachaTargetingCardSelectFrame::FadeIn() {
  // A fade still running would go on writing the same alpha, so it is stopped first. The new one
  // starts from the current alpha: a frame caught at 0.4 goes from 0.4 to 1 without a jump.
  Tweens::KillAll(m_canvasGroup);
  Tweens::Run(m_canvasGroup, m_canvasGroup->Alpha(), 1.f, GachaGlobalSetting::TOP_UI_FADEIN_SPEED,
              [group = m_canvasGroup](float alpha) { group->SetAlpha(alpha); });
}

Tween GachaTargetingCardSelectFrame::FadeOut() {
  // An inactive frame has nothing to fade, so the caller gets an empty Tween. Otherwise the frame
  // is deactivated only once the fade has completed.
  if (!Owner().IsActiveInHierarchy()) return {};
  Tweens::KillAll(m_canvasGroup);
  return Tweens::Run(m_canvasGroup, m_canvasGroup->Alpha(), 0.f, GachaGlobalSetting::TOP_UI_FADEOUT_SPEED,
                     [group = m_canvasGroup](float alpha) { group->SetAlpha(alpha); })
      .OnComplete(Bind(this, [this] { SetActive(false); }));
}

// Null clears the slot, a card of the matching rarity replaces it, and a card of another rarity
// leaves it unchanged. For example, an SR card sent for the SSR slot keeps the old SSR pick, whose
// icon is then rebuilt.
void GachaTargetingCardSelectFrame::UpdateSelectedCard(Rarity rarity, const Shared<CardMasterDTO>& card) {
  if (!IsValidRarity(rarity)) return;
  Shared<CardMasterDTO>& slot = rarity == Rarity::SSR ? m_selectedCardSSR : m_selectedCardSR;
  if (!card || card->Rarity() == rarity) slot = card;
  const Ref<GameObject> holder = rarity == Rarity::SSR ? m_cardIconSSR : m_cardIconSR;
  const Ref<GameObject> empty = rarity == Rarity::SSR ? m_emptyCardIconSSR : m_emptyCardIconSR;
  holder->DestroyChildren();
  if (!slot) {
    empty->SetActive(true);
    return;
  }
  StartTask(ShowSelectedCard(holder, empty, slot));
}

// The empty picture is switched off only at the end, after the load, so an early return for a
// missing key, loader or binder leaves it as it was. The parameters are copies, as the task goes
// on after UpdateSelectedCard has returned.
Task GachaTargetingCardSelectFrame::ShowSelectedCard(Ref<GameObject> holder, Ref<GameObject> empty,
                                                     Shared<CardMasterDTO> card) {
  const GachaCardSelectContainer picture(card);
  if (picture.BinderKey.empty() || !m_loadPicture) co_return;
  // Held by a local of the coroutine, so it is let go on each way out, including the return after
  // a failed load.
  const LoadingViewHold loading = HoldLoadingView();
  const auto binder = co_await m_loadPicture(picture.BinderKey, {picture.TargetAssetBundleName});
  if (!binder) co_return;
  if (m_builder) m_builder->CreateCardS(*binder, holder, false, card, 0);
  empty->SetActive(false);
}

void GachaTargetingCardSelectFrame::OpenCharacterSelectDialog(Rarity rarity) {
  if (!IsValidRarity(rarity)) return;
  // The callback travels inside the event, and Bind ties it to this frame. The rarity is captured,
  // so the answer goes to the slot the player opened.
  DispatchViewEvent(GachaEvent::ShowCardSelectDialog, rarity,
                    Action<Shared<CardMasterDTO>>(Bind(this, [this, rarity](const Shared<CardMasterDTO>& card) {
                      UpdateSelectedCard(rarity, card);
                      // The slot is saved rather than the card received, since UpdateSelectedCard
                      // may have refused that card. An empty slot is saved as an empty code.
                      const Shared<CardMasterDTO>& slot = rarity == Rarity::SSR ? m_selectedCardSSR : m_selectedCardSR;
                      DispatchViewEvent(GachaEvent::SaveSelectedCard, rarity, GroupCode(),
                                        slot ? slot->Code() : std::string());
                    })));
}

DESCRIBE(GachaTargetingCardSelectContent) { REQUIRED_FIELDS(m_selectButton, m_status, m_elementIcon, m_elements); }

void GachaTargetingCardSelectContent::Setup(const std::vector<Shared<CardDTO>>& cards,
                                            const Shared<CardMasterDTO>& cardMaster,
                                            const CardInfoIconSettings& iconSettings,
                                            const Shared<IAssetsBinder>& binder,
                                            Action<Shared<CardMasterDTO>> callback) {
  m_onSelectButtonEvent = std::move(callback);
  GachaPickupCardContent::Setup(cardMaster, iconSettings, binder);
  // Owned cards are matched by master code. For a card owned at limit break 2 of 4 the status
  // reads "2/4"; for one not owned the text is left untouched.
  const auto owned = std::ranges::find_if(cards, [&](const Shared<CardDTO>& card) {
    return card->CardMaster() && card->CardMaster()->Code() == cardMaster->Code();
  });
  if (owned != cards.end())
    m_status->SetText(fmt::format("{}/{}", (*owned)->LimitBreak(), cardMaster->LimitBreakMax()));
  // The enum value is shifted down by one to index the sprites: 1 picks m_elements[0], while 0
  // becomes -1 and is caught by the range check, as is a value past the end of the list.
  const int feel = static_cast<int>(cardMaster->FeelType()) - 1;
  if (feel >= 0 && feel < std::ssize(m_elements)) m_elementIcon->SetSprite(m_elements[feel]);
  m_selectButton->OnClick().RemoveAll();
  // Captures cardMaster by value, so the shared record stays alive for as long as the button can
  // be tapped.
  m_selectButton->OnClick().Add(this, [this, cardMaster] {
    if (m_onSelectButtonEvent) m_onSelectButtonEvent(cardMaster);
  });
}

DESCRIBE(GachaTargetingRateContent) {
  REQUIRED_FIELDS(m_contentBase, m_ssrAndSrContentTemplateBlockPrefab, m_rarityIconTextures, m_rarityIcon, m_title,
                  m_totalRate, m_totalCount);
}

// A null record is allowed and builds nothing, which lets the group pass on a list it found no
// data for.
Task GachaTargetingRateContent::CreateContents(Shared<GachaCardInfoDTO> info) {
  if (!info) co_return;
  // Sprites are indexed from SR upward, so SR takes entry 0. A rarity below SR gives a negative
  // index and leaves the icon unchanged.
  const int icon = info->Rarity() - static_cast<int>(Rarity::SR);
  if (icon >= 0 && icon < std::ssize(m_rarityIconTextures)) m_rarityIcon->SetSprite(m_rarityIconTextures[icon]);
  m_title->SetText(GetText(GachaCardDetailDTO::IsPickup(info->PickType()) ? "gacha_card_detail_group/pickup_header"
                                                                          : "gacha_card_detail_group/other_header"));
  m_totalRate->SetText(GeneralRate(info->Rate()) + "%");
  m_totalCount->SetText(GetText("common/card_count_total", info->CardsCount()));
  const int cards = static_cast<int>(info->CardMasters().size());
  // Rounds up so that a partly filled last block is still made. With a block size of 10, 21 cards
  // give (21 + 9) / 10 = 3 blocks, and 0 cards give none.
  const int blocks = (cards + GachaCardDetailContentBlock::BLOCK_SIZE - 1) / GachaCardDetailContentBlock::BLOCK_SIZE;
  for (int i = 0; i < blocks; ++i) {
    const Ref<GachaCardDetailContentBlock> block = Clone(m_ssrAndSrContentTemplateBlockPrefab, m_contentBase);
    block->Setup(*info, nullptr, i, true);
    block->Show(true);
    // One block per frame spreads the cost of cloning, so a long list does not stall the screen.
    co_await NextFrame{};
  }
}

DESCRIBE(GachaTargetingRateGroup) {
  REQUIRED_FIELDS(m_normalPickUpRate, m_normalOtherRate, m_forcePickUpRate, m_forceOtherRate, m_forceHeadLine);
}

// Sorts the records of the chosen card's rarity into four places: normal or forced, each split
// into pickup and other. Both arguments must be non-null, as they are read without a check.
Task GachaTargetingRateGroup::Setup(Shared<CardMasterDTO> card, Shared<GachaCardDetailsDTO> details) {
  m_selectedCard = std::move(card);
  // Cleared first so that a record found for an earlier card cannot remain when the new details
  // have none of that kind.
  m_normalPickUpInfo = m_normalOtherInfo = m_forcePickUpInfo = m_forceOtherInfo = nullptr;
  const int rarity = static_cast<int>(m_selectedCard->Rarity());
  // Where several records qualify, the last one wins.
  for (const auto& detail : details->Detail()) {
    for (const auto& info : detail->infoDTO()) {
      if (info->Rarity() != rarity) continue;
      (GachaCardDetailDTO::IsPickup(info->PickType()) ? m_normalPickUpInfo : m_normalOtherInfo) = info;
    }
    for (const auto& info : detail->forceDTO()) {
      if (info->Rarity() != rarity) continue;
      (GachaCardDetailDTO::IsPickup(info->PickType()) ? m_forcePickUpInfo : m_forceOtherInfo) = info;
    }
  }
  // Side by side.
  m_normalPickUpRate->Show();
  m_normalOtherRate->Show();
  // Each list runs as its own task, started here and awaited only at the end, so they fill during
  // the same frames instead of one after another.
  std::vector<TaskHandle> lists{m_normalPickUpRate->StartTask(m_normalPickUpRate->CreateContents(m_normalPickUpInfo)),
                                m_normalOtherRate->StartTask(m_normalOtherRate->CreateContents(m_normalOtherInfo))};
  // The forced part hangs on its pickup record alone. If only the other record is missing, its
  // list is still shown but CreateContents returns at once.
  if (m_forcePickUpInfo) {
    m_forceHeadLine->SetActive(true);
    m_forcePickUpRate->Show();
    m_forceOtherRate->Show();
    lists.push_back(m_forcePickUpRate->StartTask(m_forcePickUpRate->CreateContents(m_forcePickUpInfo)));
    lists.push_back(m_forceOtherRate->StartTask(m_forceOtherRate->CreateContents(m_forceOtherInfo)));
  }
  // Setup finishes only when the last list is built, which lets the caller set the scroll position
  // on full content.
  for (const TaskHandle& list : lists) co_await list;
}

DESCRIBE(GachaTargetingCardRate) {
  REQUIRED_FIELDS(m_cardRate, m_scrollRect, m_header, m_canvasGroup);
  FIELDS(m_headerFormat);
}

Task GachaTargetingCardRate::Setup(Shared<CardMasterDTO> card, Shared<GachaCardDetailsDTO> details) {
  m_selectedCard = std::move(card);
  m_cardDetails = std::move(details);
  std::string format = m_headerFormat;
  // The format field may hold a backslash followed by the letter n as two characters; each pair
  // becomes one real line break. Each pass removes one pair, so the loop ends.
  for (size_t at = format.find("\\n"); at != std::string::npos; at = format.find("\\n")) format.replace(at, 2, "\n");
  // The format is known only at run time, so fmt::runtime is needed to get past the compile-time
  // check. A malformed format throws here.
  m_header->SetText(fmt::format(fmt::runtime(format), m_selectedCard->Name()));
  co_await m_cardRate->Setup(m_selectedCard, m_cardDetails);
  m_scrollRect->SetVerticalNormalizedPosition(1);
}

// The object stays active and only its canvas group changes, so a page can be built while hidden.
// The input flags go with the alpha, or an invisible page would take the taps of the one in view.
static void SetShown(const Ref<CanvasGroup>& group, bool isShown) {
  group->SetAlpha(isShown ? 1 : 0);
  group->SetInteractable(isShown);
  group->SetBlocksRaycasts(isShown);
}

// The page does not own the header: it sends the text as an event that the dialog handles in
// UpdateHeader. The other two pages do the same, so the header follows whichever page was shown
// last.
void GachaTargetingCardRate::Show() {
  DispatchViewEvent(GachaEvent::UpdateCardSelectDialogHeader,
                    GetText("gacha_targeting_card_select_dialog/card_rate_header_label"));
  SetShown(m_canvasGroup, true);
}

void GachaTargetingCardRate::Hide() { SetShown(m_canvasGroup, false); }

DESCRIBE(GachaTargetingCharacterSelect) { REQUIRED_FIELDS(m_scrollRect, m_contentBase, m_cover, m_canvasGroup); }

Task GachaTargetingCharacterSelect::Setup(TargetCards targetCardInfo,
                                          std::vector<Shared<CharacterMasterDTO>> characterMasters,
                                          Ref<UIIconBuilder> builder) {
  m_targetCardInfo = std::move(targetCardInfo);
  m_characterMasters = std::move(characterMasters);
  m_scrollRect->SetVerticalNormalizedPosition(1);
  co_await NextFrame{};
  int built = 0;
  for (const auto& master : m_characterMasters) {
    const Ref<CharacterListIcon4> icon = builder->CreateCharacter4(m_contentBase, master);
    if (!icon) continue;
    // Characters without a card to choose stay in the list, but under a cover and with an empty
    // click action.
    if (IsEnabledCharacter(master->Code())) {
      icon->SetOnClick(Bind(this, [this, code = master->Code()] { SelectCharacter(code); }));
    } else {
      const Ref<GameObject> cover = m_cover->Clone(icon->GetObject());
      cover->GetTransform().SetLocalPosition(Vec3(0));
      cover->GetTransform().SetLocalScale(1);
      cover->SetActive(true);
      icon->SetOnClick({});
    }
    // Pauses after every tenth icon built. Characters for which the builder gave no icon are
    // skipped before the count, so they do not use up the allowance.
    if (++built % 10 == 0) co_await NextFrame{};
  }
}

void GachaTargetingCharacterSelect::Show() {
  DispatchViewEvent(GachaEvent::UpdateCardSelectDialogHeader,
                    GetText("gacha_targeting_card_select_dialog/character_select_header_label"));
  SetShown(m_canvasGroup, true);
}

void GachaTargetingCharacterSelect::Hide() { SetShown(m_canvasGroup, false); }

void GachaTargetingCharacterSelect::SelectCharacter(const std::string& characterCode) {
  // A code with no cards is ignored; otherwise its whole card list travels with the event, and the
  // dialog builds the next page from it.
  const auto cards = m_targetCardInfo.find(characterCode);
  if (cards == m_targetCardInfo.end()) return;
  DispatchViewEvent(GachaEvent::ChangeCardSelectPage, cards->second);
}

DESCRIBE(GachaTargetingCardSelect) { REQUIRED_FIELDS(m_scrollRect, m_contentBase, m_cardContentPrefab, m_canvasGroup); }

// The lists are copied into the coroutine, but finder is a bare pointer and must outlive the task,
// which suspends after each card.
Task GachaTargetingCardSelect::Setup(std::vector<Shared<CardMasterDTO>> cardMasters, std::vector<Shared<CardDTO>> cards,
                                     IMasterFinder* finder, Shared<IAssetsBinder> binder) {
  // Entries of the character opened before are removed first, or the new cards would be added
  // below them.
  DestroyAllContents();
  m_scrollRect->SetVerticalNormalizedPosition(1);
  co_await NextFrame{};
  for (const auto& card : cardMasters) {
    const auto nodes = finder->FindMasters<CardNodeMasterDTO>("card_node_code", card->CardNodeCode());
    CardInfoIconSettings gains;
    gains.Setup(&nodes, [] {});
    const Ref<GachaTargetingCardSelectContent> entry = Clone(m_cardContentPrefab, m_contentBase);
    entry->GetTransform().SetLocalPosition(Vec3(0));
    entry->GetTransform().SetLocalScale(1);
    entry->Setup(cards, card, gains, binder, Bind(this, &GachaTargetingCardSelect::SelectCard));
    entry->Show();
    co_await NextFrame{};
  }
  m_scrollRect->SetVerticalNormalizedPosition(1);
}

void GachaTargetingCardSelect::Show() {
  DispatchViewEvent(GachaEvent::UpdateCardSelectDialogHeader,
                    GetText("gacha_targeting_card_select_dialog/card_select_header_label"));
  SetShown(m_canvasGroup, true);
}

// Leaving the page also destroys its entries, so it must go through Setup again before it is next
// shown with cards.
void GachaTargetingCardSelect::Hide() {
  SetShown(m_canvasGroup, false);
  DestroyAllContents();
}

void GachaTargetingCardSelect::SelectCard(const Shared<CardMasterDTO>& card) {
  DispatchViewEvent(GachaEvent::ChangeCardRatePage, card);
}

void GachaTargetingCardSelect::DestroyAllContents() { m_contentBase->DestroyChildren(); }

DESCRIBE(GachaTargetingCardSelectDialog) {
  REQUIRED_FIELDS(m_popUp, m_targetingCharaSelect, m_targetingCardSelect, m_targetingCardRate, m_headerLabel,
                  m_dialogButton, m_dialogButtonLabel, m_canvasGroup);
}

// The fields are set before the task starts, because Initialize reads m_targetCardInfo and the
// later pages read m_gacha and m_callback.
void GachaTargetingCardSelectDialog::Open(Shared<GachaDTO> gacha, TargetCards targetCardInfo,
                                          Action<Shared<CardMasterDTO>> callback) {
  m_gacha = std::move(gacha);
  m_targetCardInfo = std::move(targetCardInfo);
  m_callback = std::move(callback);
  StartTask(Initialize());
}

void GachaTargetingCardSelectDialog::Show() { SetShown(m_canvasGroup, true); }

void GachaTargetingCardSelectDialog::Hide() { SetShown(m_canvasGroup, false); }

// The pictures of the last character's cards are held by the dialog alone.
void GachaTargetingCardSelectDialog::OnDestroy() {
  if (m_binder) m_binder->Release();
}

Task GachaTargetingCardSelectDialog::Initialize() {
  LoadingViewHold loading = HoldLoadingView();
  // Handlers come before any page is shown: the character page sends its header text from Show,
  // and that event would otherwise find no handler here.
  AddViewEventHandler(GachaEvent::ChangeCardSelectPage, [this](const std::vector<Shared<CardMasterDTO>>& cards) {
    StartTask(ChangeCardSelectPage(cards));
  });
  AddViewEventHandler(GachaEvent::ChangeCardRatePage,
                      [this](const Shared<CardMasterDTO>& card) { StartTask(ChangeCardRatePage(card)); });
  AddViewEventHandler(GachaEvent::UpdateCardSelectDialogHeader, &GachaTargetingCardSelectDialog::UpdateHeader);
  Hide();
  DispatchViewEvent(GachaEvent::ShowHeader, false);
  for (const auto& master : GetProxy<GachaProxy>().MasterFinder().FindAllMasters<CharacterMasterDTO>()) {
    if (master->IsUseList()) m_characterMasters.push_back(master);
  }
  // Stable, so characters with an equal order index keep the order the finder gave them.
  std::ranges::stable_sort(m_characterMasters, {}, &CharacterMasterDTO::OrderIndex);
  PackPaths packs;
  for (const auto& master : m_characterMasters) packs.push_back(master->CharacterCardAssetBundleName());
  // Characters without a pack name would put empty paths into the preload request.
  std::erase(packs, "");
  co_await RequestPreload(packs);
  // Let go by hand before the dialog appears, as the hold would otherwise last until the end of
  // the coroutine.
  loading.Release();
  Show();
  m_targetingCardSelect->Hide();
  m_targetingCardRate->Hide();
  m_targetingCharaSelect->Show();
  UpdateDialogButton(DialogButtonMode::CLOSE);
  m_popUp->onOpen();
  // Started but not awaited: the dialog is already open and usable while the icons arrive in
  // batches.
  m_targetingCharaSelect->StartTask(m_targetingCharaSelect->Setup(m_targetCardInfo, m_characterMasters, IconBuilder()));
}

Task GachaTargetingCardSelectDialog::ChangeCardSelectPage(std::vector<Shared<CardMasterDTO>> cards) {
  PlaySe(SE::COM_OK);
  LoadingViewHold loading = HoldLoadingView();
  const GachaPickupDataContainer pictures(cards);
  const auto binder = co_await RequestNewBinder(pictures.TargetAssetBundleNames);
  // A load that cannot come leaves the task waiting, as the root leads away.
  if (!binder) co_await UntilLedAway{};
  // The old pictures are let go only after the new binder has arrived, so a load that fails does
  // not take them away. The comparison keeps a binder that came back unchanged from being released
  // while still in use.
  if (m_binder && m_binder != *binder) m_binder->Release();
  m_binder = *binder;
  co_await m_targetingCardSelect->Setup(cards, GetProxy<UserProxy>().LoginInfo()->Cards(),
                                        &GetProxy<GachaProxy>().MasterFinder(), m_binder);
  // The character page stays in view until the card entries are complete, so the player does not
  // see a half-built page.
  m_targetingCharaSelect->Hide();
  m_targetingCardSelect->Show();
  UpdateDialogButton(DialogButtonMode::BACK);
}

Task GachaTargetingCardSelectDialog::ChangeCardRatePage(Shared<CardMasterDTO> card) {
  PlaySe(SE::COM_OK);
  LoadingViewHold loading = HoldLoadingView();
  // The choice is kept before the rates are asked for, so that they are the rates with it.
  if (m_callback) m_callback(card);
  const auto details = co_await GetProxy<GachaProxy>().RequestGachaCardDetail(m_gacha);
  // Without details the card page stays open with its back button, but the callback has already
  // run, so the choice itself stands.
  if (!details) co_return;
  co_await m_targetingCardRate->Setup(card, *details);
  m_targetingCardSelect->Hide();
  m_targetingCardRate->Show();
  // The rate page offers only closing: the card is already chosen, and there is no step back from
  // here.
  UpdateDialogButton(DialogButtonMode::CLOSE);
}

void GachaTargetingCardSelectDialog::UpdateDialogButton(DialogButtonMode mode) {
  // The one button serves both modes, so the former action must go first, or a single tap would
  // both go back and close.
  m_dialogButton->OnClick().RemoveAll();
  if (mode == DialogButtonMode::BACK) {
    m_dialogButtonLabel->SetText(GetText("common/back"));
    m_dialogButton->OnClick().Add(this, &GachaTargetingCardSelectDialog::OnBackToCharacterSelect);
  } else if (mode == DialogButtonMode::CLOSE) {
    m_dialogButtonLabel->SetText(GetText("common/close"));
    m_dialogButton->OnClick().Add(this, &GachaTargetingCardSelectDialog::OnCloseDialog);
  }
}

// The character page was only hidden, so its icons are still there and Setup is not run again. Its
// Show also puts the header text back.
void GachaTargetingCardSelectDialog::BackCharacterSelectPage() {
  m_targetingCardSelect->Hide();
  m_targetingCharaSelect->Show();
  UpdateDialogButton(DialogButtonMode::CLOSE);
}

void GachaTargetingCardSelectDialog::OnCloseDialog() {
  PlaySe(SE::COM_CANCEL);
  // Undoes the ShowHeader event with false that Initialize sent on opening.
  DispatchViewEvent(GachaEvent::ShowHeader, true);
  // The object is destroyed from the popup's close callback rather than at once, so it still
  // exists while the popup closes.
  m_popUp->onClose(Bind(this, [this] { Owner().Destroy(); }));
}

void GachaTargetingCardSelectDialog::OnBackToCharacterSelect() {
  BackCharacterSelectPage();
  PlaySe(SE::COM_CANCEL);
}

}  // namespace tunora
