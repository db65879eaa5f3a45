/*
 * Ties the gift pages together and decides what is on screen for each step of giving. Initialize
 * builds one set of callbacks and hands it to the pages, so a button asks for a page through the
 * room's switch rather than opening a popup itself. OpenPage first closes whatever is open, then
 * opens the popup for the new page and sets the header, the rank popups and the camera flag.
 * Reward cards are the exception: closing one can open the next.
 */
#include "screens/room/characters/gifts/camp_gift_menu.h"

#include "records/character/character_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/characters/gifts/camp_gift_content.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"

namespace tunora {

// ---- The menu

DESCRIBE(CampGiftMenu) {
  REQUIRED_FIELDS(m_SelectPopUp, m_TargetSelectPopUp, m_GiftCheckPopUp, m_GiftResultPopUp, m_GiftRewardCardPopup,
                  m_GiftInfoPopup);
  ACTIONS(ChangeGiftPage, SwitchCampMenuState);
}

void CampGiftMenu::Initialize(Room room, CampPopups popups, CampGiftFigures figures) {
  m_room = std::move(room);
  m_Popups = std::move(popups);
  m_figures = std::move(figures);
  CampGiftPages pages;
  pages.changePage = Bind(this, &CampGiftMenu::ChangeGiftPage);
  pages.closePage = Bind(this, &CampGiftMenu::ClosePage);
  // The list and the count page do not know each other; this callback carries the chosen row and
  // item across.
  pages.choose = Bind(this, [this](Ref<CampGiftContent> row, Shared<ItemDTO> item) {
    m_GiftCheckPopUp->SetGift(std::move(row), std::move(item));
  });
  pages.showInfo = Bind(this, [this](Shared<ItemMasterDTO> item, Action<> shown) {
    m_GiftInfoPopup->SetGiftData(item, std::move(shown));
  });
  pages.isTutorial = m_room.isTutorial;
  pages.icons = m_room.icons;
  // The pages take a copy of the callbacks or the icons here, so the callbacks have to be complete
  // by this point.
  m_GiftInfoPopup->Initialize(m_room.icons);
  m_SelectPopUp->Initialize(pages);
  m_GiftCheckPopUp->Initialize(pages, m_room.masters, m_figures);
  m_GiftResultPopUp->Initialize(pages);
  m_GiftRewardCardPopup->Initialize(pages);
}

void CampGiftMenu::ContentSetup(const std::vector<Shared<ItemDTO>>& items) { m_SelectPopUp->ContentSetup(items); }

void CampGiftMenu::SetupGiftCheckMenu(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
  m_GiftCheckPopUp->Setup(figure, character);
}

void CampGiftMenu::ChangeGiftPage(int page) {
  if (m_room.changePage) m_room.changePage(page);
}

void CampGiftMenu::SwitchCampMenuState(int type) {
  if (m_room.switchState) m_room.switchState(static_cast<CampMenuType>(type), -1);
}

void CampGiftMenu::SetRankPopups(bool show) {
  if (m_figures.showRanks) m_figures.showRanks(show);
}

void CampGiftMenu::ShowHeader(bool show) {
  if (m_room.showHeader) m_room.showHeader(show);
}

void CampGiftMenu::ListSteps() {
  // Sorts and places the rows before the list is shown, which takes in rows added or counts
  // changed since.
  m_SelectPopUp->ContentsAdjust();
  m_Popups.Open(CampPopup::GiftSelect);
  m_IsCameraMoveEnable = false;
}

void CampGiftMenu::OpenPage(int page) {
  // Closing also sets the camera flag to true, so each page that must hold the camera still sets
  // it to false afterwards.
  ClosePage();
  switch (page) {
    case PAGE_LIST:
      ShowHeader(true);
      ListSteps();
      break;
    case PAGE_INFO:
      m_Popups.Open(CampPopup::GiftInfo);
      m_IsCameraMoveEnable = false;
      break;
    case PAGE_TARGET:
      m_Popups.Open(CampPopup::GiftTargetSelect);
      ShowHeader(false);
      SetRankPopups(true);
      m_IsCameraMoveEnable = true;
      break;
    case PAGE_CHECK:
      m_Popups.Open(CampPopup::GiftCheck);
      m_IsCameraMoveEnable = false;
      break;
    // No popup opens here: the screen is left to the figure, with the camera held.
    case PAGE_REACTION:
      ShowHeader(false);
      m_IsCameraMoveEnable = false;
      break;
    case PAGE_RESULT:
      ShowHeader(true);
      m_GiftCheckPopUp->SetIsPresented(false);
      // A gift that raised no rank skips the result and returns straight to the list; in the
      // tutorial the result is shown regardless.
      if (m_GiftResultPopUp->IsRankup() || (m_room.isTutorial && m_room.isTutorial())) {
        m_Popups.Open(CampPopup::GiftRewardItem);
        m_IsCameraMoveEnable = false;
      } else {
        ListSteps();
      }
      break;
    case PAGE_CARD:
      GiftRewardCardOpen();
      m_IsCameraMoveEnable = false;
      break;
    default: break;
  }
}

void CampGiftMenu::ClosePage() {
  const CampPopups& popups = m_Popups;
  if (popups.IsOpen(CampPopup::GiftSelect)) popups.Close(CampPopup::GiftSelect);
  if (popups.IsOpen(CampPopup::GiftTargetSelect)) {
    // Pairs with the call in PAGE_TARGET: the ranks over the heads go whenever that popup closes,
    // by whatever route.
    SetRankPopups(false);
    popups.Close(CampPopup::GiftTargetSelect);
  }
  if (popups.IsOpen(CampPopup::GiftCheck)) {
    m_GiftCheckPopUp->End();
    // The loading hold is moved out of the count page into the close callback, so it is no longer
    // the page that keeps it.
    popups.Close(CampPopup::GiftCheck, m_GiftCheckPopUp->TakePresentLoading().AsCallback());
  }
  if (popups.IsOpen(CampPopup::GiftRewardItem)) popups.Close(CampPopup::GiftRewardItem);
  if (popups.IsOpen(CampPopup::GiftRewardCard)) {
    // Shows the cards in turn. With two cards, Setup takes the first off the list, the tap closes
    // the popup, and this callback finds one left and opens it; after the second, HasCards is
    // false and the chain ends.
    popups.Close(CampPopup::GiftRewardCard, Bind(this, [this] {
                   if (m_GiftRewardCardPopup->HasCards()) GiftRewardCardOpen();
                 }));
  }
  if (popups.IsOpen(CampPopup::GiftInfo)) popups.Close(CampPopup::GiftInfo);
  m_IsCameraMoveEnable = true;
}

void CampGiftMenu::GiftRewardCardOpen() {
  // Setup removes the card it shows from the list, so each call moves on by one card.
  m_GiftRewardCardPopup->Setup();
  m_Popups.Open(CampPopup::GiftRewardCard);
}

}  // namespace tunora
