#pragma once

#include "proxies/event/event_proxy.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/valentine/event_valentine_character_detail_page.h"

namespace tunora {

class EventCharacterListDTO;
class EventValentineDTO;

/// Hosts one character's detail page of the valentine event: plays the days-left calendar, keeps the page's data
/// fresh, gives the points that it asks to give, and leads to the character's stories and rewards, into the valentine
/// room to hand the chocolate over, and back to the list.
class EventValentineCharacterDetail : public UISceneBase {
  COMPONENT(EventValentineCharacterDetail, UISceneBase);

 public:
  static constexpr char PrefabName[] =
      "out_game/event/event_valentine/detail/event_valentine_character_detail_page.prefab";

  /// The rewards of the ranks still ahead, in rank order.
  PackPaths RewardIconAssetNames(const EventCharacterListDTO& entry);
  const Ref<EventValentineCharacterDetailPage>& Page() const { return m_Page; }

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void OnBack();
  void UpdateEventValentine();
  /// Calls back once the detail has come.
  Task UpdateEventCharacterDetail(Action<> callback);
  Task OnUsePoint(Shared<EventUsePointParam> param);
  void ToSubPage(EventProxy::EventSubPage page);
  void OnPresent();

  Ref<EventValentineCharacterDetailPage> m_Page;
  Shared<EventValentineDTO> m_EventValentineDTO;
  Shared<EventCharacterListDTO> m_EventCharacterListDTO;
};

}  // namespace tunora
