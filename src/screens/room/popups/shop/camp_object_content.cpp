#include "screens/room/popups/shop/camp_object_content.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/character/character_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_object_card_picture.h"

namespace tunora {

DESCRIBE(CampObjectContent) {
  REQUIRED_FIELDS(m_Picture, m_ObjectName, m_ObjectNum, m_EffectDescription, m_InfoButton);
  FIELDS(m_ObjectNumBox, m_ObjectMaxNum, m_CurrencyIcons, m_ObjectValue, m_SetButton, m_BuyButton, m_DisableCovers,
         m_FavoriteButton, m_FavoriteOn, m_NewIcon, m_LimitedIcon, m_ActionIcon, m_EffectIcon, m_SpecialIcon,
         m_AlartText, m_CharaName, m_ConstraintText);
  ACTIONS(OnInfo);
}

void CampObjectContent::InitializeObjectContent(const Shared<CampObjectData>& data, bool isShop) {
  m_ShopContent = isShop;
  UpdateObjectContent(data);
}

void CampObjectContent::UpdateObjectContent(const Shared<CampObjectData>& data) {
  if (!data) return;
  m_ObjectData = data;
  const CampObjectData& r = *data;
  Owner().SetName("room_cntent_" + r.Master().file_name());
  m_ObjectName->SetText(r.Master().Name());
  if (m_ActionIcon) m_ActionIcon->SetActive(r.IsActionObject());

  const Shared<RoomObjectMasterDTO>& master = r.RoomObjectMasterDto();
  const auto term = master ? master->CurrentRoomObjectTermMaster() : nullptr;
  if (r.IsLevelUpObject() && r.isLimitedEffectActive) {
    m_EffectDescription->SetActive(true);
    m_EffectDescription->SetText(r.GetObjectEffectShortDesctription(r.roomObjectLevel));
    if (m_EffectIcon) m_EffectIcon->SetActive(true);
    if (m_SpecialIcon) m_SpecialIcon->SetActive(false);
  } else if (term) {
    m_EffectDescription->SetActive(true);
    m_EffectDescription->SetText(term->ShortDescription());
    if (m_EffectIcon) m_EffectIcon->SetActive(false);
    if (m_SpecialIcon) m_SpecialIcon->SetActive(!term->ShortDescription().empty());
  } else {
    m_EffectDescription->SetText("");
    m_EffectDescription->SetActive(false);
    if (m_EffectIcon) m_EffectIcon->SetActive(false);
    if (m_SpecialIcon) m_SpecialIcon->SetActive(false);
  }
  if (m_ShopContent) {
    m_ObjectNum->SetText(std::to_string(r.roomObjectPurchaseQuantity));
    if (m_ObjectMaxNum) m_ObjectMaxNum->SetText(std::to_string(r.Master().limit_quantity()));
    if (m_LimitedIcon) m_LimitedIcon->SetActive(r.Master().is_limited_item());
    if (m_NewIcon) m_NewIcon->SetActive(!r.Master().is_limited_item() && r.Master().is_new_item());
    if (m_BuyButton) m_BuyButton->SetActive(true);
    if (m_SetButton) m_SetButton->SetActive(false);
    if (m_FavoriteOn) m_FavoriteOn->SetActive(r.isFavorite);
    const bool isGold = r.Master().buy_gold_price() >= 1;
    if (m_CurrencyIcons.size() >= 2) {
      m_CurrencyIcons[0]->SetActive(isGold);
      m_CurrencyIcons[1]->SetActive(!isGold);
    }
    if (m_ObjectValue)
      m_ObjectValue->SetText(
          CampMainMenu::GetValueText(isGold ? r.Master().buy_gold_price() : r.Master().buy_pulse_gem_price()));
    const int gold = m_menu.gold ? m_menu.gold() : 0;
    if (r.roomObjectPurchaseQuantity >= r.Master().limit_quantity()) {
      ShowCover(static_cast<int>(m_DisableCovers.size()) > DISABLE_LIMIT ? DISABLE_LIMIT : -1);
    } else if (r.Master().is_lock()) {
      ShowCover(DISABLE_CONSTRAINT);
      if (m_ConstraintText) m_ConstraintText->SetText(r.Master().unlock_description());
    } else if (isGold && r.Master().buy_gold_price() > gold) {
      ShowCover(DISABLE_GOLD_SHORTAGE);
    } else {
      ShowCover(-1);
    }
  } else {
    m_Quantiry = r.roomObjectQuantity - r.roomObjectUseQuantity;
    ShowCover(m_Quantiry < 1 ? 0 : -1);
    const bool isFacility = r.Master().category_1() == 4;
    if (m_ObjectNumBox) m_ObjectNumBox->SetActive(!isFacility);
    m_ObjectNum->SetText(std::to_string(m_Quantiry));
    if (m_AlartText) m_AlartText->SetActive(r.isUseAlert);
    if (m_SetButton) m_SetButton->SetActive(true);
    if (m_BuyButton) m_BuyButton->SetActive(false);
    if (m_NewIcon) m_NewIcon->SetActive(false);
    if (m_LimitedIcon) m_LimitedIcon->SetActive(false);
    if (m_CharaName) {
      const auto& character = master ? master->CharacterMaster() : nullptr;
      m_CharaName->SetText(character ? character->Name() : "");
    }
  }

  m_Picture->Unload();
  const std::string key = std::to_string(r.Master().category_1() * 100 + r.Master().category_2());
  if (m_menu.iconsLoaded && m_menu.iconsLoaded(key)) CheckIconLoad();
}

void CampObjectContent::ContentUpdate(const Shared<CampObjectData>& data) {
  if (!data || !m_ObjectData) return;
  m_ObjectData->roomObjectQuantity = data->roomObjectQuantity;
  m_ObjectData->roomObjectUseQuantity = data->roomObjectUseQuantity;
  m_ObjectData->roomObjectPurchaseQuantity = data->roomObjectPurchaseQuantity;
  m_ObjectData->roomObjectLastGainAt = data->roomObjectLastGainAt;
  if (m_ShopContent) {
    m_ObjectNum->SetText(std::to_string(m_ObjectData->roomObjectPurchaseQuantity));
  } else {
    m_Quantiry = m_ObjectData->roomObjectQuantity - m_ObjectData->roomObjectUseQuantity;
    m_ObjectNum->SetText(std::to_string(m_Quantiry));
  }
}

void CampObjectContent::UsedFloorAndWall(bool isUse) {
  if (m_AlartText) m_AlartText->SetActive(isUse);
}

void CampObjectContent::ShowCover(int pattern) {
  for (size_t i = 0; i < m_DisableCovers.size(); ++i)
    if (m_DisableCovers[i]) m_DisableCovers[i]->SetActive(static_cast<int>(i) == pattern);
}

void CampObjectContent::OnInfo() {
  if (!m_ObjectData) return;
  // The shop's information offers Try It, which must try this card's object.
  if (m_ShopContent && m_menu.openForPurchase) return m_menu.openForPurchase(Ref<CampObjectContent>(this));
  if (!m_menu.fillInfo) return;
  m_menu.fillInfo(m_ShopContent, m_ObjectData, Bind(this, [this] {
                    if (m_menu.switchState) m_menu.switchState(CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTENT, -1);
                  }));
}

void CampObjectContent::CheckIconLoad() {
  if (!m_ObjectData || !m_menu.fetchPicture) return;
  m_Picture->Load(m_ObjectData, m_menu.icons ? m_menu.icons() : nullptr, m_menu.fetchPicture);
}

const Shared<Texture>& CampObjectContent::GetIconTexture() const { return m_Picture->GetTexture(); }

Ref<GameObject> CampObjectContent::IconObject() const { return m_Picture->IconObject(); }

Ref<Button> CampObjectContent::GetSetButton() const {
  return m_SetButton ? m_SetButton->GetComponentInChildren<Button>(Search::IncludeInactive) : nullptr;
}

Ref<Button> CampObjectContent::GetBuyButton() const {
  return m_BuyButton ? m_BuyButton->GetComponentInChildren<Button>(Search::IncludeInactive) : nullptr;
}

}  // namespace tunora
