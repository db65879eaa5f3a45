#pragma once

#include "screens/song_select/boost/boost_dialog_base.h"

namespace engine {
class Toggle;
}

namespace tunora {

/// The boost dialog with two tabs: boosts paid with action points, and boosts paid with an item.
class MultipleBoostDialog : public BoostDialogBase {
  COMPONENT(MultipleBoostDialog, BoostDialogBase);

 public:
  void Initialize(Ref<MusicSelectProxy> proxy, Shared<UserDTO> user) override;
  void SetDefalultContent(int index) override;
  std::string BoostText() const override;

  void OnApTab(bool isOn) { OnTab(isOn, BoostContentsBase::BoostType::AP); }
  void OnItemTab(bool isOn) { OnTab(isOn, BoostContentsBase::BoostType::Item); }

 private:
  void StoreChoice(MusicSelectProxy& proxy) const override;
  void OnTab(bool isOn, BoostContentsBase::BoostType type);
  void UpdateContens(BoostContentsBase::BoostType type);

  Ref<Toggle> m_ApTab, m_ItemTab;
  Ref<ItemBoostContents> m_ItemBoostContent;
};

}  // namespace tunora
