#pragma once

#include <array>
#include <map>

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class ScrollView;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class ItemMasterDTO;
class UIIconBuilder;

/// A row of the popup: an item's icon, and its name with its total.
class CampReceiveAllRow : public BaseView {
  COMPONENT(CampReceiveAllRow, BaseView);

 public:
  void Show(const Ref<UIIconBuilder>& builder, const Shared<ItemMasterDTO>& item, int quantity);

 private:
  Ref<GameObject> m_IconNode;
  Ref<engine::Text> m_Text;
};

/// What collecting from every object at once has brought: the event points it has brought the player to, a row for
/// each item with its total, and a line when some of it went to the present box.
class CampReceiveAllPopup : public BaseView {
  COMPONENT(CampReceiveAllPopup, BaseView);

 public:
  /// The event-point icons show the event's gift picture; without one they keep their own.
  /// `close` closes the popup.
  void Initialize(Action<> close, const Shared<engine::Texture>& texture);
  void SetIsPresentBox(bool isPresentBox) { m_isPresentBox = isPresentBox; }
  /// `points` are the event's total and usable points, the line shown only above a total of 0. `eventCallback` runs
  /// when the popup closes.
  void Setup(const Ref<UIIconBuilder>& builder, const std::vector<std::pair<Shared<ItemMasterDTO>, int>>& totals,
             std::array<int, 2> points, Action<> eventCallback);
  /// Digits grouped by three; nothing for 0.
  static std::string PointText(int value);
  /// The close and OK buttons: the room's popups close it.
  void Close();
  void OnOpen();
  void OnClose();

 private:
  Ref<GameObject> m_EventPointLine;
  Ref<GameObject> m_PresentBoxLine;
  /// Total, then usable.
  std::vector<Ref<engine::RawImage>> m_Icons;
  std::vector<Ref<engine::Text>> m_Values;
  Ref<ScrollView> m_ScrollRect;
  Ref<GameObject> m_ContentParent;
  Ref<CampReceiveAllRow> m_BaseContent;
  Action<> m_close;
  std::vector<Ref<GameObject>> m_Rows;
  Action<> m_EventCallback;
  bool m_isPresentBox = false;
};

}  // namespace tunora
