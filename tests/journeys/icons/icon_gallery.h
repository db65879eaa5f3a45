#pragma once

#include "scenes/icons/ui_icon_builder.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// An empty menu scene on which a journey lays icons out.
class IconGallery : public UISceneBase {
  COMPONENT(IconGallery, UISceneBase);

 public:
  static inline const PlayOptions OPTIONS{.firstScene = "IconGallery"};
  static IconGallery& Enter(Player& player);

  /// A parent at that distance from the screen's top left.
  Ref<GameObject> Slot(float x, float y, const std::string& name = "Slot");
  Ref<GameObject> Shelf() const { return m_shelf; }
  void Load(Player& player, PackPaths packs);
  using BasePage::AddViewEventHandler;
  /// One of the layout's widgets or dialogs, active or not.
  template <class T>
  Ref<T> Find() const {
    return GetComponentInChildren<T>(Search::IncludeInactive);
  }
  MasterProxy& Masters() { return GetProxy<MasterProxy>(); }
  Shared<RewardDTO> Reward(const std::string& category, const std::string& code, int quantity);

 private:
  Ref<GameObject> m_shelf;
};

}  // namespace tunora::journey
