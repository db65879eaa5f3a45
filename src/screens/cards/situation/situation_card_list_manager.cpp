/*
 * Shows the situation cards in two tabs: normal cards, with locked places for those not owned, and
 * event cards, of which just the owned ones appear. SetData sorts the cards into the two lists,
 * and CardDisp rebuilds the grid for a tab. Tapping an owned card opens its full picture and
 * clears its new mark; tapping a locked one opens either the secret pop-up or the list of unlock
 * conditions. The new marks of both lists feed the shared flag that the card menu reads.
 */
#include "screens/cards/situation/situation_card_list_manager.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/situation_card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

std::string NumberText(const SituationCardMasterDTO& master) { return "No." + std::to_string(master.OrderIndex()); }

}  // namespace

// A condition's row

DESCRIBE(SituationCardUnlockCharacterIcon) { REQUIRED_FIELDS(m_CharacterName, m_Icon, m_Rank, m_Check); }

// A null character means that the player does not own it, and the check stays off. With a required
// rank of 5, an owned character of rank 5 gets the check and one of rank 4 does not. A condition
// without a character master leaves the name and the face as they are in the row.
void SituationCardUnlockCharacterIcon::SetData(const SituationSettingMasterDTO& condition,
                                               const Ref<UIIconBuilder>& iconBuilder,
                                               const Shared<CharacterDTO>& character) {
  const Shared<CharacterMasterDTO>& master = condition.CharacterMaster();
  if (master) {
    iconBuilder->CreateCharacterFace(m_Icon, master);
    m_CharacterName->SetText(master->Name());
  }
  m_Rank->SetText(GetText("situation_card_unlock_character_icon/rank", condition.CharacterRank()));
  m_Check->SetActive(character && character->Rank() >= condition.CharacterRank());
}

// The unlock pop-up

DESCRIBE(SituationCardUnLock) {
  REQUIRED_FIELDS(m_PopUp, m_Content, m_CharacterIcon, m_NumberText);
  ACTIONS(onClose);
}

void SituationCardUnLock::SetData(const Shared<SituationCardMasterDTO>& master) {
  m_NumberText->SetText(NumberText(*master));
  m_Content->DestroyChildren();
  SetActive(true);
  // The rows are added by the pop-up's open callback, not here. The old ones are destroyed
  // beforehand, so the pop-up does not open with another card's conditions.
  m_PopUp->onOpen(Bind(this, [this, master] { AddRows(master); }));
}

void SituationCardUnLock::AddRows(Shared<SituationCardMasterDTO> master) {
  // A card with no reward has no conditions to list, and the pop-up shows its number alone.
  if (!master->RewardMaster()) return;
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  for (const Shared<SituationSettingMasterDTO>& condition : master->RewardMaster()->GetReward()) {
    Shared<CharacterDTO> owned;
    for (const Shared<CharacterDTO>& character : login->Characters()) {
      // Owned characters are matched by master code. A condition without a character matches none,
      // so its row gets a null character.
      if (condition->CharacterMaster() && character->CharacterMaster()->Code() == condition->CharacterMaster()->Code())
        owned = character;
    }
    const Ref<SituationCardUnlockCharacterIcon> row = Clone(m_CharacterIcon, m_Content);
    row->GetTransform().SetLocalPosition({0, 0, 0});
    row->GetTransform().SetLocalScale(1);
    row->SetActive(true);
    row->SetData(*condition, IconBuilder(), owned);
  }
}

void SituationCardUnLock::onClose() {
  PlaySe(SE::COM_CANCEL);
  // The object is hidden in the callback, since hiding it at once would cut off the closing
  // animation.
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

// The list

DESCRIBE(SituationCardListManager) {
  REQUIRED_FIELDS(m_Slide, m_Content, m_ScrollViewRect, m_ContentRect, m_MaxNumber, m_UnLock, m_Secret, m_SecretNUmber,
                  m_FullCanvas, m_FullTexure, m_NormalCradButton, m_EventCradButton, m_EventMes);
  ACTIONS(onPushNormalCardButton, onPushEventCardButton, onLoadUpdate, onFillTextureClose, SecretClose);
}

void SituationCardListManager::SetData(const std::vector<Shared<SituationCardDTO>>& cards) {
  // All normal masters are needed, not just the owned ones, because the missing cards are shown as
  // locked. The owned normal cards need no sorting of their own: CardDisp walks these masters in
  // order and looks each one up.
  m_NormalSituationCardMasterDTO =
      GetProxy<UserProxy>().MasterFinder().FindMasters<SituationCardMasterDTO>("view_type", "1");
  std::ranges::stable_sort(m_NormalSituationCardMasterDTO, {}, &SituationCardMasterDTO::OrderIndex);
  m_NoarmalSituationCardDTO.clear();
  m_EventSituationCardDTO.clear();
  for (const Shared<SituationCardDTO>& card : cards) {
    // Cards without a master are dropped here, and the code below relies on it: it reads the
    // master of every card in both lists without a check.
    if (!card->SituationCardMaster()) continue;
    switch (card->SituationCardMaster()->ViewType()) {
      case Type::NORMAL: m_NoarmalSituationCardDTO.push_back(card); break;
      case Type::EVENT: m_EventSituationCardDTO.push_back(card); break;
      case Type::NONE: break;
    }
  }
  std::ranges::stable_sort(m_EventSituationCardDTO, {},
                           [](const auto& card) { return card->SituationCardMaster()->OrderIndex(); });
  CardDisp(Type::NORMAL);
  if (HasScreenAdjustment()) {
    if (const Ref<CanvasScaler> scaler = m_FullCanvas->GetComponent<CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
  }
}

void SituationCardListManager::CardDisp(Type type) {
  m_NowType = type;
  m_ContentRect->SetAnchoredPosition({m_ContentRect->AnchoredPosition().x, 0});
  m_Content->DestroyChildren();
  // The list refers to the thumbnails just destroyed, so it has to be emptied along with the
  // content.
  m_ThumbnailList.clear();

  switch (type) {
    case Type::EVENT:
      // Event cards that are not owned are not listed, so there is a plain count here and no
      // total.
      m_MaxNumber->SetText(std::to_string(m_EventSituationCardDTO.size()));
      // The active one of these two objects marks the tab that is shown, and the push handlers
      // read it to ignore a press on the current tab.
      m_EventCradButton->SetActive(true);
      m_NormalCradButton->SetActive(false);
      m_EventMes->SetActive(m_EventSituationCardDTO.empty());
      for (const Shared<SituationCardDTO>& card : m_EventSituationCardDTO)
        m_ThumbnailList.push_back(AddThumbnail(card->SituationCardMaster(), card->IsNew(), false));
      break;
    case Type::NORMAL:
      // Three owned cards out of twenty masters read "3/20".
      m_MaxNumber->SetText(
          fmt::format("{}/{}", m_NoarmalSituationCardDTO.size(), m_NormalSituationCardMasterDTO.size()));
      for (const Shared<SituationCardMasterDTO>& master : m_NormalSituationCardMasterDTO) {
        const auto owned = std::ranges::find_if(m_NoarmalSituationCardDTO, [&](const auto& card) {
          return card->SituationCardMaster()->Code() == master->Code();
        });
        if (owned != m_NoarmalSituationCardDTO.end()) {
          m_ThumbnailList.push_back(AddThumbnail(master, (*owned)->IsNew(), false));
        } else {
          // A locked thumbnail is left out of the list, so onLoadUpdate neither loads nor deletes
          // a texture for it.
          AddThumbnail(master, false, true);
        }
      }
      m_NormalCradButton->SetActive(true);
      m_EventCradButton->SetActive(false);
      m_EventMes->SetActive(false);
      break;
    case Type::NONE: Debug::LogError("設定がないタイプのシチュエーションカードです"); break;
  }
  CheckIsNew();
  // Nothing has scrolled yet, so the first textures have to be asked for here.
  onLoadUpdate();
}

Ref<SituationCardThumbnail> SituationCardListManager::AddThumbnail(const Shared<SituationCardMasterDTO>& master,
                                                                   bool isNew, bool isLocked) {
  const Ref<SituationCardThumbnail> thumbnail =
      IconBuilder()->CreateSituationCardThumbnail(m_Content, master, isNew, isLocked);
  if (isLocked) {
    // A locked card needs just its master for the pop-up. An owned one passes the thumbnail
    // itself, whose new mark may have to be cleared.
    thumbnail->SetOnClick(Bind(this, [this, master] { ShowUnlock(master); }));
  } else {
    thumbnail->SetOnClick(Bind(this, [this, thumbnail] { ShowImageFull(thumbnail); }));
  }
  return thumbnail;
}

void SituationCardListManager::onPushNormalCardButton() {
  if (m_NormalCradButton->IsActiveSelf()) return;
  PlaySe(SE::COM_OK_S);
  CardDisp(Type::NORMAL);
}

void SituationCardListManager::onPushEventCardButton() {
  if (m_EventCradButton->IsActiveSelf()) return;
  PlaySe(SE::COM_OK_S);
  CardDisp(Type::EVENT);
}

void SituationCardListManager::CheckIsNew() {
  const auto isNew = [](const Shared<SituationCardDTO>& card) { return card->IsNew(); };
  // Both lists count, whichever tab is shown, so the flag stays set while the other tab still has
  // a new card.
  UserProxy::NewCard =
      std::ranges::any_of(m_NoarmalSituationCardDTO, isNew) || std::ranges::any_of(m_EventSituationCardDTO, isNew);
}

void SituationCardListManager::onLoadUpdate() {
  const auto grid = m_ContentRect->GetComponent<GridLayout>();
  const float cellHeight = grid ? grid->CellSize().y : 0;
  const float content = m_ContentRect->AnchoredPosition().y;
  const float view = m_ScrollViewRect->Size().y;
  for (const Ref<SituationCardThumbnail>& thumbnail : m_ThumbnailList) {
    const float y = thumbnail->GetTransform().AnchoredPosition().y;
    // Positions go down as y falls. With cells 200 high and a view of 800, unscrolled, a thumbnail
    // at y -900 gives 100 and is loaded, and one at -1100 gives -100 and is dropped. At the top, y
    // -100 scrolled by 400 gives 100, above 0, and is dropped too. Without a grid the cell height
    // is 0 and there is no margin.
    if (y + content - cellHeight > 0 || view + y + content + cellHeight < 0) {
      thumbnail->DeleteTexture();
    } else {
      thumbnail->LoadTexture();
    }
  }
}

void SituationCardListManager::ShowImageFull(const Ref<SituationCardThumbnail>& thumbnail) {
  const Shared<SituationCardMasterDTO> master = thumbnail->SituationCard();
  LoadAssetAsync<Texture>(master->FullTextureName(), [this](Shared<Texture> picture) {
    // The picture arrives later than the rest of this method runs. If it could not be loaded, the
    // canvas stays closed, though the sound and the new mark are still handled.
    if (!picture) return;
    m_FullTexure->SetTexture(std::move(picture));
    m_FullCanvas->SetActive(true);
    m_FullCanvas->onOpen();
  });
  PlaySe(SE::COM_OK);
  if (thumbnail->GetNew()) {
    StartTask(MarkSeen(thumbnail, master->Code()));
    // The tapped thumbnail belongs to the shown tab, so its card is looked for in that tab's list.
    // The card's mark goes off at once, which lets CheckIsNew below count without it; the
    // thumbnail's mark waits for the request.
    auto& shown = m_NowType == Type::EVENT ? m_EventSituationCardDTO : m_NoarmalSituationCardDTO;
    for (const Shared<SituationCardDTO>& card : shown) {
      if (card->SituationCardMaster()->Code() == master->Code()) card->NewOff();
    }
  }
  CheckIsNew();
}

// Both parameters are held by value because the request outlasts the tap that started it.
Task SituationCardListManager::MarkSeen(Ref<SituationCardThumbnail> thumbnail, std::string code) {
  const bool isSeen = co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
      RemoveNewMarkDTO::Category::SituationCardMaster, code, GetProxy<UserProxy>().LoginInfo());
  // The player may have changed tabs during the request, and CardDisp destroys the thumbnails
  // then, so the reference is tested again.
  if (isSeen && thumbnail) thumbnail->NewOff();
}

void SituationCardListManager::onFillTextureClose() {
  PlaySe(SE::COM_CANCEL);
  m_FullCanvas->onClose(Bind(this, [this] {
    m_FullCanvas->SetActive(false);
    // The picture is released after the closing animation, so that it does not vanish while the
    // canvas is still visible.
    m_FullTexure->SetTexture(nullptr);
  }));
}

void SituationCardListManager::ShowUnlock(const Shared<SituationCardMasterDTO>& master) {
  PlaySe(SE::COM_OK);
  // A secret card shows its number but not its conditions.
  if (master->IsSecret()) {
    m_SecretNUmber->SetText(NumberText(*master));
    m_Secret->SetActive(true);
    m_Secret->onOpen();
    return;
  }
  StartTask(OpenUnlock(master));
}

// Opens the packs of the characters in the conditions first, because the rows draw those
// characters' faces as soon as the pop-up has opened. Conditions without a character add no pack.
Task SituationCardListManager::OpenUnlock(Shared<SituationCardMasterDTO> master) {
  PackPaths packs;
  if (master->RewardMaster()) {
    for (const auto& condition : master->RewardMaster()->GetReward()) {
      if (condition->CharacterMaster()) packs.push_back(condition->CharacterMaster()->CharacterCardAssetBundleName());
    }
  }
  {
    // The inner block ends the hold before the pop-up opens, so the loading view does not cover
    // it.
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload(std::move(packs));
  }
  m_UnLock->SetData(master);
}

void SituationCardListManager::SecretClose() {
  PlaySe(SE::COM_CANCEL);
  m_Secret->onClose(Bind(this, [this] { m_Secret->SetActive(false); }));
}

// The callback is handed to the slide and runs when the page is out.
void SituationCardListManager::ReturnScene(Action<> callback) { m_Slide->onRightOut(std::move(callback)); }

void SituationCardListManager::StartScene() { m_Slide->onRightIn(); }

}  // namespace tunora
