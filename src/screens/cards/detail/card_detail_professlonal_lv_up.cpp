/*
 * Lets the player spend items on a card's professional points. SetData opens the pop-up for a card
 * and starts LoadItems, which clones one row per item. Each row keeps its own count and raises
 * SetItemEvent when it changes, upon which the panel adds up all rows again for the preview bar.
 * onLvUp gathers the rows with a count above zero into one request, and the card in the answer
 * goes to the parent page once the success dialog's callback runs.
 */
#include "screens/cards/detail/card_detail_professlonal_lv_up.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_level_up_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/detail/card_detail_manager.h"
#include "server/vo/item_vo.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// A maximum of zero or less gives 0 instead of a division by zero. The result is not clamped: 50
// of 200 gives 0.25, but 250 of 200 gives 1.25.
float Rate(int points, int max) { return max > 0 ? static_cast<float>(points) / static_cast<float>(max) : 0.f; }

}  // namespace

DESCRIBE(ProfesslonalItemIcon) {
  REQUIRED_FIELDS(m_ItemName, m_Quantity, m_UseItem, m_ButtonDwonShadow, m_ButtonUpShadow);
  ACTIONS(onUp, onDown);
}

// Needs a non-null item. The count restarts at zero without raising SetItemEvent, so filling a row
// does not trigger the preview.
void ProfesslonalItemIcon::SetData(const Shared<ItemDTO>& item) {
  m_ItemDTO = item;
  m_HaveCount = item->Quantity();
  m_UseItemCount = 0;
  m_ItemName->SetText(item->ItemMaster()->Name());
  m_Quantity->SetText(std::to_string(m_HaveCount));
  ShowCount();
}

// A shadow marks a button that has no effect at this count. With 3 held, 0 chosen shadows only the
// down button and 3 chosen only the up button; with none held, both are shadowed.
void ProfesslonalItemIcon::ShowCount() {
  m_ButtonUpShadow->SetActive(m_UseItemCount >= m_HaveCount);
  m_ButtonDwonShadow->SetActive(m_UseItemCount < 1);
  m_UseItem->SetText(std::to_string(m_UseItemCount));
}

// The early return keeps the count at or below the quantity held. The event goes out last because
// the panel's handler reads the new count back through GetUpPoint.
void ProfesslonalItemIcon::onUp() {
  if (m_UseItemCount >= m_HaveCount) return;
  ++m_UseItemCount;
  PlaySe(SE::COM_OK_S);
  ShowCount();
  DispatchViewEvent(SetItemEvent);
}

void ProfesslonalItemIcon::onDown() {
  if (m_UseItemCount < 1) return;
  --m_UseItemCount;
  PlaySe(SE::COM_OK_S);
  ShowCount();
  DispatchViewEvent(SetItemEvent);
}

UseItemVO ProfesslonalItemIcon::GetUseItem() const {
  return {.code = m_ItemDTO->MasterCode(), .quantity = m_UseItemCount};
}

// An item with an effect value of 50, chosen 3 times, gives 150 points.
int ProfesslonalItemIcon::GetUpPoint() const { return m_ItemDTO->ItemMaster()->EffectValue() * m_UseItemCount; }

// The bars and the empty text are not among the required fields, which is why the code checks for
// them before use.
DESCRIBE(CardDetailProfesslonalLvUp) {
  REQUIRED_FIELDS(m_PopUp, m_Icon, m_CardName, m_ProfesslonalPoint, m_ScrollViewContent, m_ItemIcon);
  FIELDS(m_Scrollbar, m_EmptyText);
  ACTIONS(onLvUp, onClose);
}

void CardDetailProfesslonalLvUp::SetData(const Shared<CardDTO>& card) {
  m_CardDTO = card;
  m_isSending = false;
  m_CardName->SetText(card->CardMaster()->Title());
  SetActive(true);
  m_PopUp->SetActive(true);
  m_PopUp->onOpen();
  if (!m_SceneCardIcon) {
    m_SceneCardIcon = IconBuilder()->CreateCardM(m_Icon, card, false, false, SceneCardIcon::Mode::CARD100);
  }
  const int max = card->CardMaster()->ProfessionalPointMax();
  m_ProfesslonalPoint->SetText(Format("{0}/{1}", card->ProfessionalPoint(), max));
  // All bars start at the card's present points; afterwards OnSetItem moves only the one at index
  // 1.
  for (const Ref<Image>& bar : m_Scrollbar) bar->SetFillAmount(Rate(card->ProfessionalPoint(), max));
  // The objects and the list of references to them are cleared together, so no row of an earlier
  // opening is counted while the new items load.
  m_ScrollViewContent->DestroyChildren();
  m_ProfesslonalItemIcon.clear();
  if (m_EmptyText) m_EmptyText->SetActive(false);
  // SetData runs at each opening, and the flag keeps the handler from being added again each time.
  if (!m_isHandlerAdded) {
    m_isHandlerAdded = true;
    AddViewEventHandler(ProfesslonalItemIcon::SetItemEvent, &Self::OnSetItem);
  }
  StartTask(LoadItems());
}

Task CardDetailProfesslonalLvUp::LoadItems() {
  const auto answer = GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::PROFESSIONAL_POINT);
  const auto items = co_await answer;
  // A failed request leaves the list blank with the empty text hidden, so it does not look like a
  // player without items.
  if (!items) co_return;
  // Cleared again because two loads can overlap when SetData is called twice; the later answer
  // then replaces the rows instead of adding to them.
  m_ScrollViewContent->DestroyChildren();
  m_ProfesslonalItemIcon.clear();
  for (const Shared<ItemDTO>& item : (*items)->Items()) {
    const Ref<ProfesslonalItemIcon> row = Clone(m_ItemIcon, m_ScrollViewContent);
    row->GetTransform().SetLocalScale(1);
    row->SetActive(true);
    row->SetData(item);
    m_ProfesslonalItemIcon.push_back(row);
  }
  if (m_EmptyText) m_EmptyText->SetActive(m_ProfesslonalItemIcon.empty());
}

// Sums from the card's own points on each change, so no running total can drift. With 40 points, a
// maximum of 200 and rows giving 50 and 10, the bar shows 100/200 = 0.5.
void CardDetailProfesslonalLvUp::OnSetItem() {
  int points = m_CardDTO->ProfessionalPoint();
  for (const Ref<ProfesslonalItemIcon>& row : m_ProfesslonalItemIcon) points += row->GetUpPoint();
  // The preview may pass the maximum: the server decides how many points are added.
  if (m_Scrollbar.size() > 1)
    m_Scrollbar[1]->SetFillAmount(Rate(points, m_CardDTO->CardMaster()->ProfessionalPointMax()));
}

void CardDetailProfesslonalLvUp::onLvUp() {
  if (m_isSending) return;
  std::vector<Shared<UseItemVO>> items;
  for (const Ref<ProfesslonalItemIcon>& row : m_ProfesslonalItemIcon) {
    if (row->UseItemCount() > 0) items.push_back(MakeShared<UseItemVO>(row->GetUseItem()));
  }
  if (items.empty()) {
    DialogBuilder::OpenOkDialog("", GetText("card_detail_professional_lv_up/dialog_invalid"));
    return;
  }
  StartTask(LevelUp(std::move(items)));
}

// Takes the list by value so that the coroutine owns it after onLvUp has returned.
Task CardDetailProfesslonalLvUp::LevelUp(std::vector<Shared<UseItemVO>> items) {
  // Makes onLvUp return early while the request is under way, so the same items are not sent
  // twice.
  m_isSending = true;
  Shared<CardProfesslonalLvUpDTO> result;
  {
    const LoadingViewHold loading = HoldLoadingView();
    UseItemArrayVO request{.card_id = static_cast<int>(m_CardDTO->ID()),
                           .use_items = Array<Shared<UseItemVO>>::Empty()};
    for (auto& item : items) request.use_items.push_back(std::move(item));
    const auto outcome =
        co_await GetProxy<CardProxy>().RequestCardProfesslonalLevelUp(request, GetProxy<UserProxy>().LoginInfo());
    // Cleared before the outcome is checked, so that after a failure the player can try again with
    // the same choice.
    m_isSending = false;
    if (!outcome) co_return;
    result = *outcome;
  }
  const Shared<CardDTO> card = result->Card();
  DialogBuilder::OpenOkDialog(GetText("card_detail_professional_lv_up/dialog_title"),
                              GetText("card_detail_professional_lv_up/dialog_description"), Bind(this, [this, card] {
                                // The page receives the card first, then the panel replaces its
                                // own copy, and the pop-up closes last. `false` asks for no
                                // marking of risen values.
                                Manager()->SetUpdateCard(card, false);
                                m_CardDTO = card;
                                m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
                              }));
}

// Sends nothing. The object is switched off in the pop-up's callback, not directly after the call,
// so that closing can finish first.
void CardDetailProfesslonalLvUp::onClose() {
  m_PopUp->onClose(Bind(this, [this] { m_PopUp->SetActive(false); }));
}

Ref<CardDetailManager> CardDetailProfesslonalLvUp::Manager() const {
  return Owner().GetComponentInParent<CardDetailManager>();
}

}  // namespace tunora
