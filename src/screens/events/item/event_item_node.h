#pragma once

#include "engine/text/text.h"
#include "screens/events/common/material_info.h"

namespace tunora {

class ItemMasterDTO;
class UIIconBuilder;

/// One held event item: its icon, its name and how many are held.
class EventItemNode : public Component {
  COMPONENT(EventItemNode, Component);

 public:
  void SetData(const Shared<ItemMasterDTO>& item, int quantity, UIIconBuilder* icons);
  void UpdateQuantity(int quantity);

 private:
  Ref<GameObject> m_IconParent;
  Ref<Text> m_ItemName;
  Ref<Text> m_ItemQuantity;
};

/// Puts a shown copy of the node template under `row` for each event item, filled in, by the items' codes.
std::map<std::string, Ref<EventItemNode>> BuildItemNodes(const Ref<GameObject>& nodeTemplate,
                                                         const Ref<GameObject>& row, const MaterialInfos& items,
                                                         UIIconBuilder* icons);

}  // namespace tunora
