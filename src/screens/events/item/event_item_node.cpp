/*
 * Fills the nodes that show held event items and builds a row of them from a template, handing
 * them back by item code so that a count can be changed later without a rebuild.
 */
#include "screens/events/item/event_item_node.h"

#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

// None of the parts is required, so each is tested before it is used.
DESCRIBE(EventItemNode) { FIELDS(m_IconParent, m_ItemName, m_ItemQuantity); }

void EventItemNode::SetData(const Shared<ItemMasterDTO>& item, int quantity, UIIconBuilder* icons) {
  if (icons && m_IconParent) icons->CreateItem(m_IconParent, item, UIIconBuilder::NO_COUNT, SizeType::SIZE_M);
  if (m_ItemName) m_ItemName->SetText(item ? item->Name() : "");
  UpdateQuantity(quantity);
}

void EventItemNode::UpdateQuantity(int quantity) {
  if (m_ItemQuantity) m_ItemQuantity->SetText(std::to_string(quantity));
}

std::map<std::string, Ref<EventItemNode>> BuildItemNodes(const Ref<GameObject>& nodeTemplate,
                                                         const Ref<GameObject>& row, const MaterialInfos& items,
                                                         UIIconBuilder* icons) {
  std::map<std::string, Ref<EventItemNode>> nodes;
  for (const auto& item : items) {
    const auto node = Clone(nodeTemplate, row);
    node->SetActive(true);
    const auto component = node->GetComponent<EventItemNode>();
    component->SetData(item->ItemMaster(), item->Quantity(), icons);
    // An item without a master still gets a node but no entry here; of two with the same code, the
    // later node takes the entry.
    if (item->ItemMaster()) nodes[item->ItemMaster()->Code()] = component;
  }
  return nodes;
}

}  // namespace tunora
