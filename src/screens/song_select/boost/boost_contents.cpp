/*
 * Fills the rows of the boost dialogs and reports a tap on one to its dialog. Both kinds of row
 * pass through Fill for the shared texts and state, then add their own labels, cost or item stock.
 * The row keeps its multiple and item code, which the dialog reads back to find or preselect it.
 * Highlighting is shared work: the dialog clears all rows, and the tapped row lights itself.
 */
#include "screens/song_select/boost/boost_contents.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/item/item_master_dto.h"
#include "records/music/music_boost_dto.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// Ten times, counted in thousandths; from here GetBonusString drops the second decimal.
constexpr int ONE_DECIMAL_FROM = 10000;
constexpr int MAX_SHOWN_QUANTITY = 999;

}  // namespace

DESCRIBE(BoostContentsBase) {
  REQUIRED_FIELDS(m_EffectText1, m_EffectText2, m_EffectMagnification1, m_EffectMagnification2, m_PriodText,
                  m_SelectButton, m_SelectedButton, m_SelectedFrame, m_DisableModal);
  ACTIONS(OnSelectButton);
}

std::string BoostContentsBase::GetBonusString(int bonus) {
  // Digits are cut, not rounded: 1259 becomes 125 and shows 1.25, while 12340 becomes 1230 and
  // shows 12.3. Below 10 the result is 0 and the number stays empty.
  const int hundredths = bonus < ONE_DECIMAL_FROM ? bonus / 10 : bonus / 100 * 10;
  std::string number = hundredths > 0 ? std::to_string(hundredths / 100) : "";
  // The tenths digit is written even when it is 0, as long as hundredths follow: 1050 gives 105
  // and then 1.05.
  if (hundredths % 100 != 0) number += "." + std::to_string(hundredths / 10 % 10);
  if (hundredths % 10 != 0) number += std::to_string(hundredths % 10);
  return GetText("boost_item_contents/magnification", number);
}

void BoostContentsBase::Fill(const MusicBoostDTO& boost, BoostType type, SelectAction selectAction, bool canBeChosen) {
  m_boostType = type;
  m_magnification = boost.ResourceBoostQuantity();
  m_SelectAction = std::move(selectAction);
  m_EffectText1->SetText(boost.Description1());
  m_EffectText2->SetText(boost.Description2());
  // Rows paid with action points show the event medal bonus here; medal and item rows show the
  // event item bonus.
  m_EffectMagnification1->SetText(
      GetBonusString(type == BoostType::AP ? boost.EventMedalDropQuantityBonus() : boost.EventItemDropQuantityBonus()));
  m_EffectMagnification2->SetText(GetBonusString(boost.OtherDropQuantityBonus()));
  m_DisableModal->SetActive(!canBeChosen);
  SetActivate(false);

  m_PriodText->SetActive(boost.IsPeriod());
  const DateTime& end = boost.PreiodTime();
  // The text is set even while hidden. Only the minutes are padded, so five past nine reads 9:05.
  m_PriodText->SetText(
      Format("〜{0}/{1}/{2} {3}:{4:D2}", end.Year(), end.Month(), end.Day(), end.Hour(), end.Minute()));
}

void BoostContentsBase::SetActivate(bool isSelected) {
  m_SelectedButton->SetActive(isSelected);
  m_SelectedFrame->SetActive(isSelected);
  m_SelectButton->SetActive(!isSelected);
}

void BoostContentsBase::OnSelectButton() {
  PlaySe(SE::COM_OK_S);
  // The action comes first because the dialog answers it by switching off every row; lighting this
  // row earlier would be undone at once.
  m_SelectAction(m_magnification, m_itemMasterCode);
  SetActivate(true);
}

DESCRIBE(BoostItemContents) { REQUIRED_FIELDS(m_ResourceLabel, m_MagnificationText); }

void BoostItemContents::Setup(const MusicBoostDTO& boost, bool isMedal, SelectAction selectAction, bool canBeChosen) {
  Fill(boost, isMedal ? BoostType::Medal : BoostType::AP, std::move(selectAction), canBeChosen);
  m_ResourceLabel->SetText(isMedal ? GetText("boost_item_contents/medal") : "AP");
  // Magnification is set by Fill, so this has to come after it.
  m_MagnificationText->SetText(GetText("boost_item_contents/magnification", Magnification()));
}

DESCRIBE(ItemBoostContents) { REQUIRED_FIELDS(m_BoostItemIcon, m_LimitText, m_HasText); }

void ItemBoostContents::Setup(const MusicBoostItemDTO& item, SelectAction selectAction) {
  Fill(*item.MusicBoost(), BoostType::Item, std::move(selectAction), item.CanPlay());
  m_itemMasterCode = item.ItemMasterCode();
  m_LimitText->SetActive(item.IsLimit());
  m_LimitText->SetText(GetText("boost_item_contents/limit_count", item.RemainCount()));
  // Larger stocks are capped on screen only: 1500 shows as 999.
  m_HasText->SetText(std::to_string(std::min(item.Quantity(), MAX_SHOWN_QUANTITY)));
  LoadAssetAsync<Texture>(item.ItemMaster()->TextureName(SizeType::SIZE_M),
                          [this](Shared<Texture> texture) { m_BoostItemIcon->SetTexture(std::move(texture)); });
}

}  // namespace tunora
