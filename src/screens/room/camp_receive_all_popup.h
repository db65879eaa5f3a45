#pragma once

#include <map>

#include "scenes/view/base_view.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class ItemMasterDTO;
class PopUpManager;
class UIIconBuilder;

/// What collecting from every object at once has brought: a row for each item with its total, and a line when some
/// of it went to the present box.
class CampReceiveAllPopup : public BaseView {
  COMPONENT(CampReceiveAllPopup, BaseView);

 public:
  void Initialize(Ref<PopUpManager> popups);
  void SetIsPresentBox(bool isPresentBox) { m_isPresentBox = isPresentBox; }
  /// `eventCallback` runs when the popup closes.
  void Setup(const Ref<UIIconBuilder>& builder, const std::vector<std::pair<Shared<ItemMasterDTO>, int>>& totals,
             Action<> eventCallback);
  /// The close and OK buttons: the room's popups close it.
  void Close();
  void OnOpen();
  void OnClose();
  size_t RowCount() const { return m_Rows.size(); }

 private:
  Ref<GameObject> m_PresentBoxLine;
  Ref<ScrollView> m_ScrollRect;
  Ref<GameObject> m_ContentParent;
  Ref<GameObject> m_BaseContent;
  Ref<PopUpManager> m_PopUpManager;
  std::vector<Ref<GameObject>> m_Rows;
  Action<> m_EventCallback;
  bool m_isPresentBox = false;
};

}  // namespace tunora
