#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class ScrollView;
}

namespace tunora {

class ItemDTO;
class ItemMasterDTO;
class UIIconBuilder;

/// A row of the training items' list: the places of its icons, left to right.
class TrainingItemRow : public Component {
  COMPONENT(TrainingItemRow, Component);

 public:
  const std::vector<Ref<GameObject>>& Slots() const { return m_slots; }

 private:
  std::vector<Ref<GameObject>> m_slots;
};

/// The player's training items: every regular one, held or not, then the limited ones that the player holds.
class TrainingItemListDialog : public BaseDialog {
  COMPONENT(TrainingItemListDialog, BaseDialog);

 public:
  struct TrainingItemData {
    Shared<ItemMasterDTO> ItemMaster;
    Shared<ItemDTO> Item;
    int Count = 0;
  };

  void Setup(const std::vector<Shared<ItemDTO>>& items, const std::vector<Shared<ItemMasterDTO>>& itemMasters,
             Action<> setupFinishedCallback, Ref<UIIconBuilder> iconBuilder);
  static std::vector<TrainingItemData> NormalItems(const std::vector<Shared<ItemDTO>>& items,
                                                   const std::vector<Shared<ItemMasterDTO>>& itemMasters);
  static std::vector<TrainingItemData> LimitedItems(const std::vector<Shared<ItemDTO>>& items);
  void SetCloseCallback(Action<> callback) { m_closeCallback = std::move(callback); }

 private:
  void OnSetup(const std::vector<TrainingItemData>& normalItems, const std::vector<TrainingItemData>& limitedItems);
  void AddRows(const Ref<GameObject>& header, const std::vector<TrainingItemData>& entries);
  Task ResetScrollPosition();
  static Ref<ScrollView> GetScrollRect(const Ref<GameObject>& object);

  Ref<GameObject> m_normalCategoryPrefab;
  Ref<GameObject> m_limitedCategoryPrefab;
  Ref<GameObject> m_itemListRowPrefab;
  Ref<GameObject> m_content;
  Action<> m_setupFinishedcallback;
  Action<> m_closeCallback;
  Ref<UIIconBuilder> m_iconBuilder;
};

}  // namespace tunora
