#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

class CardDTO;
class CardDetailManager;
class ItemDTO;
class PopUp;
class SceneCardIcon;
struct UseItemVO;

/// One item of the professional point category, with how many of it to use.
class ProfesslonalItemIcon : public BaseView {
  COMPONENT(ProfesslonalItemIcon, BaseView);

 public:
  /// Raised after each change of the count.
  static constexpr ViewEvent<> SetItemEvent{"SetItem"};

  void SetData(const Shared<ItemDTO>& item);
  void onUp();
  void onDown();
  UseItemVO GetUseItem() const;
  int GetUpPoint() const;
  int UseItemCount() const { return m_UseItemCount; }

 private:
  void ShowCount();

  Ref<Text> m_ItemName, m_Quantity, m_UseItem;
  Ref<GameObject> m_ButtonDwonShadow, m_ButtonUpShadow;
  int m_UseItemCount = 0;
  int m_HaveCount = 0;
  Shared<ItemDTO> m_ItemDTO;
};

/// Raises a card's professional points with items: the player picks how many of each to use, and one request uses
/// them.
class CardDetailProfesslonalLvUp : public UIBasePage {
  COMPONENT(CardDetailProfesslonalLvUp, UIBasePage);

 public:
  void SetData(const Shared<CardDTO>& card);
  void onLvUp();
  void onClose();
  const std::vector<Ref<ProfesslonalItemIcon>>& Rows() const { return m_ProfesslonalItemIcon; }

 private:
  /// The detail page that the panel lies in.
  Ref<CardDetailManager> Manager() const;
  Task LoadItems();
  Task LevelUp(std::vector<Shared<UseItemVO>> items);
  void OnSetItem();

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_Icon;
  Ref<Text> m_CardName, m_ProfesslonalPoint;
  /// The points now, and after the chosen items.
  std::vector<Ref<Image>> m_Scrollbar;
  Ref<GameObject> m_ScrollViewContent;
  Ref<ProfesslonalItemIcon> m_ItemIcon;
  /// Said when the player has no such item.
  Ref<GameObject> m_EmptyText;

  Shared<CardDTO> m_CardDTO;
  Ref<SceneCardIcon> m_SceneCardIcon;
  std::vector<Ref<ProfesslonalItemIcon>> m_ProfesslonalItemIcon;
  bool m_isSending = false;
  bool m_isHandlerAdded = false;
};

}  // namespace tunora
