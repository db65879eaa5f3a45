/*
 * Takes a purchase from the chosen good to the closed result. A choice puts a preview into the
 * room and notes the control menu that fits it; an agreement sends the request; the answer's
 * counts go into the records before the piece is placed or put away. The steps share
 * m_CurrentObjectData, without which the buying steps return at once, and m_NowShopCommand, with
 * which a cancelled purchase gets its control menu back.
 */
#include "screens/room/popups/shop/camp_shop_menu.h"

#include "engine/text/text.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"

namespace tunora {
namespace {

using MenuType = CampMenuType;
using State = CampObjectPlacement::ControlState;
using Command = CampObjectControlMenu::CommandID;

}  // namespace

DESCRIBE(CampShopMenu) {
  REQUIRED_FIELDS(m_GoldNumText, m_PulseGemNumText);
  ACTIONS(CancelPurchase, AgreePurchaseContinue, AgreePurchase2PulseGem, AgreePurchaseContinue2PulseGem, BuyPulseGem,
          ClosePurchaseResult);
  // AgreePurchase is overloaded, so the cast picks the form without parameters, which chooses
  // between the tutorial's purchase and a real one for gold.
  type.AddAction<Self, static_cast<void (Self::*)()>(&Self::AgreePurchase)>("AgreePurchase");
}

void CampShopMenu::UpdateFundInfomation() {
  m_GoldNumText->SetText(CampMainMenu::GetValueText(m_room.gold()));
  m_PulseGemNumText->SetText(CampMainMenu::GetValueText(m_room.gems()));
}

void CampShopMenu::ContentSetup(const Records& records) {
  SetPageWidth();
  ShopSetup(records);
}

void CampShopMenu::SaveCheck() {
  if (!m_PurchaseCheck || !m_PurchaseCheck->IsBuyAndSet()) return;
  m_room.save({});
  // Cleared once the save is asked for, so that a second call doesn't save again for the same
  // purchase.
  m_PurchaseCheck->SetIsBuyAndSet(false);
}

void CampShopMenu::ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) {
  if (!data) return;
  // A record that already has a picture keeps it; the one passed in only fills a gap.
  if (texture && !data->iconTexture) data->iconTexture = texture;
  m_objects.add(data, Bind(this, [this, data](Ref<GameObject> node) {
                  // Without a node there is no preview to control, so the noted command and the
                  // control menu stay as they are.
                  if (!node) return;
                  switch (data->Master().object_type()) {
                    case RoomObjectType::ROOM_BG: m_NowShopCommand = Command::COMMAND_SHOP_BG_STEP; break;
                    case RoomObjectType::ROOM_BASE: m_NowShopCommand = Command::COMMAND_SHOP_FOUNDATION_STEP; break;
                    case RoomObjectType::ROOM_WALL: m_NowShopCommand = Command::COMMAND_SHOP_WALL_STEP_1; break;
                    case RoomObjectType::ROOM_FLOOR: m_NowShopCommand = Command::COMMAND_SHOP_FLOOR_STEP; break;
                    case RoomObjectType::ROOM_OBJECT:
                      // A target type other than 1 gets the second wall step and leaves the switch
                      // here, so the steps below, with their ownership mark, don't apply to it.
                      if (data->Master().target_type() != 1) {
                        m_NowShopCommand = Command::COMMAND_SHOP_WALL_STEP_2;
                        break;
                      }
                      m_NowShopCommand = Command::COMMAND_SHOP_NORMAL_STEP;
                      if (!m_room.isTutorial()) {
                        if (const auto object = node->GetComponent<CampObject>()) {
                          // The preview isn't the player's until it is bought; a partition also
                          // swaps the normal step for the one with the spin.
                          object->IsMine = false;
                          if (object->IsPartitionObject()) m_NowShopCommand = Command::COMMAND_SHOP_NORMAL_STEP_SPIN;
                        }
                      }
                      break;
                  }
                  m_menu.switchControlMenu(m_NowShopCommand);
                  m_objects.setFromShop(true);
                }));
}

// Leads back to placing the piece, not to the strip. The current record isn't cleared here, so the
// player can still agree to the purchase afterwards.
void CampShopMenu::CancelPurchase() {
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE, 0);
  m_menu.switchControlMenu(m_NowShopCommand);
  m_menu.message(m_objects.isFloorOrWallInHand(), false);
  m_objects.setState(State::STATE_CANCEL);
}

void CampShopMenu::AgreePurchase() {
  if (m_room.isTutorial()) {
    TutorialPurchase();
  } else {
    AgreePurchase(false, GOLD);
  }
}

// Sends no request: the price comes off the gold right here, the piece is set up where it is, and
// the result opens without an answer to wait for.
void CampShopMenu::TutorialPurchase() {
  if (!m_CurrentObjectData) return;
  m_room.fundsChanged(m_room.gold() - m_CurrentObjectData->Master().buy_gold_price(), m_room.gems());
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE, -1);
  m_objects.lateSetup(true, false);
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE_RESULT, -1);
  EndPurchaseInHand();
  m_CurrentObjectData = nullptr;
}

void CampShopMenu::AgreePurchase(bool purchaseContinue, int fund_type) {
  if (!m_CurrentObjectData) return;
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE, -1);
  // Read before the task starts, so that the flag as it stood at the agreement decides, even if
  // the result panel is set up anew while the request is under way.
  const bool buyAndSet = m_PurchaseCheck && m_PurchaseCheck->IsBuyAndSet();
  StartTask(Buy(purchaseContinue, fund_type, buyAndSet));
}

Task CampShopMenu::Buy(bool purchaseContinue, int fund_type, bool buyAndSet) {
  const auto bought = co_await m_room.buy(m_CurrentObjectData, 1, fund_type);
  // Without an answer the records and the piece in hand are left as they were.
  if (bought) OnBought(*bought, purchaseContinue, buyAndSet);
}

void CampShopMenu::OnBought(const Shared<CampShopBuyDTO>& bought, bool purchaseContinue, bool buyAndSet) {
  // The record is checked again because it may have been cleared during the wait.
  if (!bought || !m_CurrentObjectData) return;
  // Tells the lists how many of the bought pieces already stand in the room: 1 when the piece
  // stays where it was put, 0 when it goes to the storage.
  const int setCount = buyAndSet ? 1 : 0;
  // The shop's entry counts what was bought against the limit; the owned record counts what the warehouse shows and
  // the room uses. Both take the answer's counts, so that neither trails the other.
  const Shared<CampObjectData> shopRecord = m_CurrentObjectData;
  shopRecord->roomObjectQuantity = bought->RoomObjectQuantity();
  shopRecord->roomObjectPurchaseQuantity = bought->RoomObjectPurchaseQuantity();
  shopRecord->roomObjectLastGainAt = bought->RoomObjectLastGain();
  if (const Shared<CampObjectData> owned = m_objects.find(bought->RoomObjectMasterCode())) {
    if (owned->roomObjectQuantity != 0) {
      // The answer holds the counts after the purchase: the record takes them before the lists take the record's.
      owned->roomObjectQuantity = bought->RoomObjectQuantity();
      owned->roomObjectPurchaseQuantity = bought->RoomObjectPurchaseQuantity();
      owned->roomObjectLastGainAt = bought->RoomObjectLastGain();
    } else {
      // A record with a count of 0 takes its state from the whole answer, and the object in hand
      // is switched over to that record.
      owned->SetObjectState(*bought);
      if (const auto object = m_objects.current()) object->SetObjectData(owned);
    }
    // The shop's record and the storage's take the owned record's counts, and a kind owned for the first time gets
    // its card in the storage.
    m_objects.updateQuantity(owned, 0, setCount, bought);
    // The owned record replaces the shop's from here on, so the result's close tests the limit
    // with its counts and previews it for the next piece.
    m_CurrentObjectData = owned;
  } else {
    UpdateContent(shopRecord);
  }

  if (buyAndSet) {
    m_objects.lateSetup(false, true);
    // A piece that makes or hands out something counts from now, where it stands.
    if (m_objects.startWorks) m_objects.startWorks();
  } else if (m_objects.current()) {
    // The piece was bought for the storage, so it leaves the room; with no current object, the
    // branch below drops the new floor and wall instead.
    m_objects.putAway();
  } else {
    m_objects.dropNewFloorAndWall();
  }
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE_RESULT, -1);
  EndPurchaseInHand();
  // A record that is kept lets the result's close offer another piece; a cleared one sends the
  // player back to the strip.
  if (!purchaseContinue) m_CurrentObjectData = nullptr;
}

void CampShopMenu::EndPurchaseInHand() {
  m_objects.adoptPurchased();
  m_menu.enableBaseUI(true);
  m_menu.message(false, false);
}

void CampShopMenu::BuyPulseGem() {
  m_room.openGemShop(Bind(this, [this] {
    // Reloaded first, because the purchase check is then given the gems read from the room.
    m_room.reloadFunds();
    if (m_PurchaseCheck) m_PurchaseCheck->UpdatePGMenu(m_room.gems());
  }));
}

void CampShopMenu::ClosePurchaseResult() {
  m_menu.switchState(MenuType::CAMP_MENU_PURCHASE_RESULT, -1);
  m_menu.updateTotalCount();
  // With a limit of 3, a purchase count of 2 previews the same good again, while a count of 3
  // clears the record and shows the strip.
  if (m_CurrentObjectData &&
      m_CurrentObjectData->roomObjectPurchaseQuantity < m_CurrentObjectData->Master().limit_quantity()) {
    // No texture is passed, so the record keeps the picture it has.
    ButtonAction(m_CurrentObjectData, nullptr);
    m_objects.setState(State::STATE_MOVE);
    return;
  }
  m_CurrentObjectData = nullptr;
  m_menu.switchState(MenuType::CAMP_MENU_SHOP, 0);
  m_objects.setState(State::STATE_SELECT);
}

}  // namespace tunora
