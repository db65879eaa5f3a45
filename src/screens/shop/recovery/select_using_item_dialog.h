#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {
class ItemsDTO;
struct ItemVO;
}  // namespace tunora

namespace tunora {

class ItemContents;
class ItemMasterDTO;
class ItemsDTO;
class UIIconBuilder;

/// Lets the player choose recovery items, up to twice the maximum of action points.
class SelectUsingItemDialog : public BaseDialog {
  COMPONENT(SelectUsingItemDialog, BaseDialog);

 public:
  /// With the std::vector<Shared<ItemVO>> to use, and the Shared<ItemsDTO> held.
  static constexpr ViewEvent<std::vector<Shared<ItemVO>>, Shared<ItemsDTO>> RequestUseItemEvent{"requestUseItem"};

  void Open(std::vector<Shared<ItemMasterDTO>> masters, const Shared<ItemsDTO>& items, UIIconBuilder& icons, int nowAP,
            int maxAP, int64_t serverTime);
  /// Takes the change into the total, unless that would leave its limits.
  bool CheckAP(int change);

 private:
  int LimitMaxAP() const { return 2 * m_MaxAP; }
  void AddRow(const Shared<ItemMasterDTO>& master, UIIconBuilder& icons);
  void ShowTotal();
  void OnUse();

  Ref<ScrollView> m_ScrollRect;
  Ref<ItemContents> m_ListItemPrefab;
  Ref<Text> m_BeforeAP;
  Ref<Text> m_AfterAP;
  Ref<Button> m_UseButton;
  std::vector<Ref<ItemContents>> m_NodeList;
  Shared<ItemsDTO> m_Items;
  int m_UseItemAP = 0;
  int m_MaxAP = 0;
  int m_NowAP = 0;
};

}  // namespace tunora
