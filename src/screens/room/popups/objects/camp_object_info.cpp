/*
 * Turns one object's record into the texts, marks and buttons of an information popup. Initialize
 * comes first, because it stores the icon builder and the callbacks that the picture and the
 * buttons rely on. SetObjectData then keeps the record, runs it through the small setters and
 * hands onReady to the icon, which runs it once the picture is made. OnDisable blanks the texts
 * again for the next object.
 */
#include "screens/room/popups/objects/camp_object_info.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

constexpr int TARGET_FLOOR = 1;
constexpr int TARGET_WALL = 2;
constexpr int CATEGORY_FACILITY = 4;

/// "#RRGGBBAA".
Color ParseColor(const std::string& text, Color fallback) {
  // Anything but nine characters led by # gives the fallback, and what follows the # must be hex
  // digits. Each pair becomes a share of 255: in "#D9035EFF", D9 is 217 and gives about 0.85 red.
  if (text.size() != 9 || text[0] != '#') return fallback;
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.f;
  };
  return Color(channel(1), channel(3), channel(5), channel(7));
}

}  // namespace

DESCRIBE(CampObjectInfo) {
  REQUIRED_FIELDS(m_ObjectName, m_IconNode, m_SizeType, m_Size, m_Effect, m_ValueBox, m_Value, m_OwnNumber,
                  m_CurrencyBase, m_CurrencyIcons, m_SetTry, m_OwnNumberBox);
  // A layout may lack these, so each use tests them first; the required ones above are written to
  // directly when the popup is filled.
  FIELDS(m_ValueTag, m_EffectIcon, m_ActionIcon, m_SpecialIcon, m_SizeBox, m_Trade, m_Sell);
  ACTIONS(OnClose, OnTry, OnSell);
}

void CampObjectInfo::Initialize(CampMenuStateSwitch switchState, Ref<UIIconBuilder> icons,
                                Action<Shared<CampObjectData>> sell) {
  m_switchState = std::move(switchState);
  m_icons = std::move(icons);
  m_sell = std::move(sell);
  pink = ParseColor(TextColor, pink);
}

void CampObjectInfo::SetObjectData(bool isShop, const Shared<CampObjectData>& data, Action<> onReady) {
  if (!data) return;
  m_ObjectData = data;
  const CampObjectData& r = *data;
  const bool effect = r.IsLevelUpObject() && r.isLimitedEffectActive;
  if (m_EffectIcon) m_EffectIcon->SetActive(effect);
  if (m_ActionIcon) m_ActionIcon->SetActive(r.IsActionObject());
  if (m_SpecialIcon) m_SpecialIcon->SetActive(r.IsSpecialObject() && !effect);
  SetObjectName(r.Master().Name());
  SetSizeInfo(r.Master().target_type(), r.Master().size().x, r.Master().size().y);
  if (r.isLimitedEffectActive) SetEffect(r.GetObjectEffectDesctription(r.roomObjectLevel));
  const auto& master = r.RoomObjectMasterDto();
  // A current term's description replaces the level's effect, so this must come after it. When
  // neither applies, the effect text stays as it was, which after a close is Reset's.
  if (const auto term = master ? master->CurrentRoomObjectTermMaster() : nullptr)
    SetEffect(term->Description().empty() ? "---" : term->Description());
  if (isShop) {
    SetValue(true, r.Master().buy_gold_price(), r.Master().buy_pulse_gem_price());
  } else {
    SetValue(false, r.Master().sell_price(), 0);
  }
  // Facilities are not counted, so their owned number is hidden.
  m_OwnNumberBox->SetActive(r.Master().category_1() != CATEGORY_FACILITY);
  if (r.Master().category_1() != CATEGORY_FACILITY) SetOwnNumber(r.roomObjectQuantity);
  SetIconTexture(std::move(onReady));
  m_SetTry->SetActive(isShop);
  // The warehouse's information sells what is owned and not placed; a piece in hand is not the warehouse's.
  const bool counted = r.Master().category_1() != CATEGORY_FACILITY;
  // Pieces in use cannot be sold: with 5 owned and 3 in use, 2 are free and the button may show.
  const int free = r.roomObjectQuantity - r.roomObjectUseQuantity;
  if (m_Sell)
    m_Sell->SetActive(!isShop && !m_ToObjectController && m_sell && counted && free > 0 && r.Master().sell_price() > 0);
}

void CampObjectInfo::SetObjectName(const std::string& name) { m_ObjectName->SetText(name); }
void CampObjectInfo::SetEffect(const std::string& effect) { m_Effect->SetText(effect); }

void CampObjectInfo::SetSizeInfo(int targetType, float x, float y) {
  if (m_SizeBox) m_SizeBox->SetActive(true);
  if (targetType == TARGET_FLOOR) {
    m_SizeType->SetText(GetText("camp_object_info/floor"));
  } else if (targetType == TARGET_WALL) {
    m_SizeType->SetText(GetText("camp_object_info/wall"));
  } else {
    if (m_SizeBox) m_SizeBox->SetActive(false);
    return;
  }
  m_Size->SetText(fmt::format("{}×{}", static_cast<int>(x), static_cast<int>(y)));
}

// Shows a single price, and gold wins: 300 gold with 50 gems shows 300 and the gold mark, while 0
// gold with 50 gems shows 50 and the gem mark. Reset passes -1 twice to reach the branch without a
// price.
void CampObjectInfo::SetValue(bool isShop, int gold, int gem) {
  m_ValueBox->SetActive(isShop);
  if (m_ValueTag) {
    m_ValueTag->SetText(GetText(isShop ? "camp_object_info/value_tag_shop" : "camp_object_info/value_tag_default"));
    if (m_Trade) m_Trade->SetActive(true);
  }
  if (gold < 1 && gem < 1) {
    m_CurrencyBase->SetActive(false);
    if (m_Trade) m_Trade->SetActive(false);
    m_Value->SetColor(pink);
    m_Value->SetText(GetText("camp_object_info/value_default"));
    return;
  }
  m_CurrencyBase->SetActive(true);
  m_Value->SetColor(Color(0, 0, 0, 1));
  const bool isGold = gold >= 1;
  m_Value->SetText(CampMainMenu::GetValueText(isGold ? gold : gem));
  if (m_CurrencyIcons.size() >= 2) {
    m_CurrencyIcons[0]->SetActive(isGold);
    m_CurrencyIcons[1]->SetActive(!isGold);
  }
}

void CampObjectInfo::SetOwnNumber(int number) { m_OwnNumber->SetText(fmt::format("×{}", number)); }

void CampObjectInfo::SetIconTexture(Action<> onReady) {
  if (!m_ObjectData) return;
  const Shared<CampObjectData> data = m_ObjectData;
  // The icon is made once; each object opened after that is drawn into it.
  if (m_Icon) {
    // The grade goes in one lower here than to CreateRoomObjectM below: grade 3 is passed as 2.
    m_Icon->SetData(data->RoomObjectMasterDto(), data->roomObjectGrade - 1, Bind(this, [onReady = std::move(onReady)] {
                      if (onReady) onReady();
                    }));
    return;
  }
  const Ref<UIIconBuilder> builder = m_icons;
  // Without a builder no picture is made and onReady does not run.
  if (!builder) return;
  const Ref<UIIcon> icon = GetIconFamily<RoomIconBuilder>(builder)->CreateRoomObjectM(
      m_IconNode, data->RoomObjectMasterDto(), data->roomObjectGrade,
      Bind(this, [onReady = std::move(onReady)](const Ref<UIIcon>& made) {
        made->GetTransform().SetLocalPosition(Vec3(0));
        made->GetTransform().SetLocalScale(1);
        if (onReady) onReady();
      }));
  m_Icon = icon->GetComponent<UIObjectsIcon>();
}

void CampObjectInfo::SetTryAction(Action<> action) { m_TryAction = std::move(action); }

void CampObjectInfo::OnTry() {
  // The information makes way for the room, where the good is tried.
  if (m_switchState) m_switchState(CampMainMenu::CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTENT, -1);
  if (m_TryAction) m_TryAction();
}

void CampObjectInfo::OnSell() {
  // The record is held locally before closing, so the sale gets this object even if the state
  // switch gives the popup another.
  const Shared<CampObjectData> data = m_ObjectData;
  if (!data || !m_sell) return;
  // The sale's check takes the information's place over the warehouse.
  OnClose();
  m_sell(data);
}

// Where the popup returns to depends on who opened it: the control menu for a piece in hand,
// otherwise the content behind it.
void CampObjectInfo::OnClose() {
  if (m_switchState)
    m_switchState(m_ToObjectController ? CampMainMenu::CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTROL_MENU
                                       : CampMainMenu::CampMenuType::CAMP_MENU_OBJECT_INFO_2_CONTENT,
                  -1);
}

void CampObjectInfo::Reset() {
  m_ObjectName->SetText("");
  if (m_SizeBox) m_SizeBox->SetActive(false);
  m_Effect->SetText(GetText("common/empty_description"));
  SetValue(false, -1, -1);
}

// Reset leaves m_ObjectData and m_Icon alone, so the next opening can draw into the icon already
// made.
void CampObjectInfo::OnDisable() {
  Super::OnDisable();
  Reset();
}

void CampObjectInfo::OnDestroy() {
  // The icon is created under m_IconNode, so it is removed as that node's first child.
  if (m_IconNode && m_IconNode->ChildCount() > 0) m_IconNode->Child(0).Destroy();
  Super::OnDestroy();
}

}  // namespace tunora
