#pragma once

#include <map>
#include <memory>

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_popup.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

namespace tunora {

/// The room's pages of pictures that explain a feature: one picture at a time, the next at each tap, and after the
/// last the caller hears of the end. The popup opens and closes through the main menu's tips state.
class CampTips : public BaseView {
  COMPONENT(CampTips, BaseView);

 public:
  /// Pictures by tips key. A key's list is used up as its pictures are shown, so a key shows its pictures once in a
  /// room.
  using Table = std::map<std::string, std::vector<Shared<Texture>>>;

  /// The room's popups, through which the tips close, and the main menu's state switch, which opens the next page.
  void Initialize(CampPopups popups, CampMenuStateSwitch switchState) {
    m_popups = std::move(popups);
    m_switchState = std::move(switchState);
  }
  /// Shows the first picture of the key; a key that the table lacks shows nothing and never ends.
  void SetUp(const std::string& key, std::shared_ptr<Table> table, Action<> callback);
  /// Goes on with another key of the same table and shows its first picture; the end is still told to the callback
  /// of SetUp, so `callback` is not kept.
  void SetKey(const std::string& key, Action<> callback);
  /// Shows the next picture of the key, and takes it off its list.
  void LoadContents();
  /// Bound to the tap area.
  void OnButtonClick();

 private:
  std::vector<Shared<Texture>>* TextureList() const;

  Ref<RawImage> m_TipsImage;
  CampPopups m_popups;
  CampMenuStateSwitch m_switchState;
  std::shared_ptr<Table> m_TipsImageDic;
  /// The key whose list in the table is being shown.
  std::string m_Key;
  Action<> m_Callback;
};

}  // namespace tunora
