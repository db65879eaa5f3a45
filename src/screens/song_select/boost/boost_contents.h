#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class MusicBoostDTO;
class MusicBoostItemDTO;

/// One row of a boost dialog: what the boost multiplies, and the button that chooses it.
class BoostContentsBase : public BaseView {
  COMPONENT(BoostContentsBase, BaseView);

 public:
  enum class BoostType { Medal = 1, AP, Item };
  using SelectAction = Action<int /*magnification*/, std::string /*itemCode*/>;

  /// A bonus in thousandths, as a factor with up to two decimals, or one from ten up.
  static std::string GetBonusString(int bonus);

  int Magnification() const { return m_magnification; }
  /// Empty unless the boost is paid with an item.
  const std::string& ItemMaster() const { return m_itemMasterCode; }
  void SetActivate(bool isSelected);
  /// Shows the row only if it is of that type.
  void ChangeActive(BoostType type) { SetActive(m_boostType == type); }
  void OnSelectButton();

 protected:
  void Fill(const MusicBoostDTO& boost, BoostType type, SelectAction selectAction, bool canBeChosen);

  std::string m_itemMasterCode;

 private:
  Ref<Text> m_EffectText1, m_EffectText2, m_EffectMagnification1, m_EffectMagnification2, m_PriodText;
  Ref<GameObject> m_SelectButton, m_SelectedButton, m_SelectedFrame, m_DisableModal;

  int m_magnification = 1;
  SelectAction m_SelectAction;
  BoostType m_boostType = BoostType::AP;
};

/// A boost that multiplies the cost in action points or event medals.
class BoostItemContents : public BoostContentsBase {
  COMPONENT(BoostItemContents, BoostContentsBase);

 public:
  void Setup(const MusicBoostDTO& boost, bool isMedal, SelectAction selectAction, bool canBeChosen);

 private:
  Ref<Text> m_ResourceLabel, m_MagnificationText;
};

/// A boost that is paid with an item.
class ItemBoostContents : public BoostContentsBase {
  COMPONENT(ItemBoostContents, BoostContentsBase);

 public:
  void Setup(const MusicBoostItemDTO& item, SelectAction selectAction);

 private:
  Ref<RawImage> m_BoostItemIcon;
  Ref<Text> m_LimitText, m_HasText;
};

}  // namespace tunora
