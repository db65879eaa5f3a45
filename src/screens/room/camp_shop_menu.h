#pragma once

#include "screens/room/camp_object_list_base.h"

namespace tunora {

/// The room shop's strip, with the player's funds.
class CampShopMenu : public CampObjectListBase {
  COMPONENT(CampShopMenu, CampObjectListBase);

 public:
  void UpdateFundInfomation();
  void ContentSetup(const Records& records);
  /// Where the shop opens: on recommended goods, or where it was left.
  void OpenList(bool defaultCategory) { ContentOpen(defaultCategory); }
  /// Saves the room when the purchase that just ended also placed the object.
  void SaveCheck();
  void ButtonAction(const Shared<CampObjectData>& data, const Shared<Texture>& texture) override;

 private:
  Ref<Text> m_GoldNumText;
  Ref<Text> m_PulseGemNumText;
  int m_NowShopCommand = -1;
};

}  // namespace tunora
