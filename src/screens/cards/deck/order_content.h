#pragma once

#include "scenes/view/music_select_event.h"
#include "screens/cards/deck/order_content_base.h"

namespace tunora {

class OrderEncounterInfo;
class OrderEncounterInfoContent;
class OrderList;

/// A deck's panel on the order page: it adds the leader's figure, and arrows on the cards that match the song.
class OrderContent : public OrderContentBase {
  COMPONENT(OrderContent, OrderContentBase);

 public:
  void Setup(MusicFeelTypes feelType, int deckIndex, const Shared<DeckDTO>& deck, int64_t serverTime,
             const Ref<UIIconBuilder>& iconBuilder, Ref<OrderList> orderList, Shared<Sprite> specialEventSpSprite,
             SceneCardIconSp::Mode spIconMode, const Ref<OrderEncounterInfo>& encounterInfo);
  /// Unless forced, a request for the figure that was last asked for is dropped.
  void CreateChibiChara(const Shared<CostumeMasterDTO>& costumeMaster, bool force);
  void AddChibiCharacter(Ref<ChibiCharaBase> figure, std::string motionName);
  void DeleteChibiCharacter();
  void HideChibiCharacter();

 private:
  void AttachObjects(const std::vector<Shared<CardDTO>>& cards) override;
  void SetupOrderEncounterInfo(const Ref<OrderEncounterInfo>& info);
  bool IsRequested(const CardDTO& leader, const Shared<CostumeMasterDTO>& costumeMaster) const;

  Ref<GameObject> m_chibiCharaBase;
  Ref<GameObject> m_cautionText;
  Ref<GameObject> m_cardArrowPrefab;
  Ref<GameObject> m_shadow;
  Ref<OrderEncounterInfoContent> m_orderEncounterInfoContent;

  MusicFeelTypes m_feelType = MusicFeelTypes::Invalid;
  Ref<OrderList> m_orderList;
  std::optional<MusicSelectEvent::CreateChibiCharaParam> m_previousChibiChara;
};

}  // namespace tunora
