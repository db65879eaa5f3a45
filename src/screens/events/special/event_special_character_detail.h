#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"
#include "proxies/event/event_proxy.h"
#include "screens/events/special/event_special_character_detail_page.h"

namespace tunora {

class EventCharacterListDTO;
class EventSpecialDTO;

class MasterProxy;

/// The reward pictures of the ranks that the character has still ahead, in rank order.
PackPaths RankRewardAssetNames(MasterProxy& masters, const std::string& eventCode, const EventCharacterListDTO& entry);

/// Hosts one character's detail page of the special event: keeps its data fresh, gives the points that it asks to
/// give, builds its figure, and leads to the character's stories and rewards and back to the list.
class EventSpecialCharacterDetail : public ChibiCharaSceneBase {
  COMPONENT(EventSpecialCharacterDetail, ChibiCharaSceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/event/event_special/event_special_character_detail_page.prefab";

  /// The rewards of the ranks still ahead, in rank order.
  PackPaths RewardIconAssetNames(const EventCharacterListDTO& entry);
  const Ref<EventSpecialCharacterDetailPage>& Page() const { return m_page; }

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void OnBack();
  void UpdateEventSpecial();
  /// Calls back once the detail has come.
  Task UpdateEventCharacterDetail(Action<> callback);
  Task OnUsePoint(Shared<EventUsePointParam> param);
  void ToSubPage(EventProxy::EventSubPage page);

  Ref<EventSpecialCharacterDetailPage> m_page;
  Shared<EventSpecialDTO> m_eventSpecialDTO;
  Shared<EventCharacterListDTO> m_eventCharacterListDTO;
};

}  // namespace tunora
