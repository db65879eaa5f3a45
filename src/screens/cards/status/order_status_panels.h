#pragma once

#include "records/deck/deck_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

namespace OrderStatusParam {
enum class EnumMode { OrderSelect, OrderEdit, OrderSeriesBattle };
}

/// A table of the three parameters by where they come from. Its rows are objects with three texts named "Value1" to
/// "Value3", and with a "Value4" for their sum if it is wanted.
class OrderStatusTable : public BaseView {
  COMPONENT(OrderStatusTable, BaseView);

 public:
  struct Values {
    int spirit = 0;
    int technique = 0;
    int physical = 0;
  };
  struct Sources {
    Values card, hakoniwa, playerSkill, typeBonus;
    /// Only a series deck has one.
    std::optional<Values> event{};
  };

  /// Shows the rows of that mode, and returns their sum.
  Values ShowSources(OrderStatusParam::EnumMode mode, const Sources& sources);
  void ShowTotals(const Values& totals);

 private:
  Ref<GameObject> m_card, m_hakoniwa, m_playerSkill, m_bonuses, m_battle, m_event, m_totals;
};

/// The panel of the whole deck.
class OrderStatusTotal : public OrderStatusTable {
  COMPONENT(OrderStatusTotal, OrderStatusTable);

 public:
  void Setup(OrderStatusParam::EnumMode mode, const DeckDTO& deck);
};

/// The panel of one card of a deck.
class OrderStatusPlayer : public BaseView {
  COMPONENT(OrderStatusPlayer, BaseView);

 public:
  void Setup(OrderStatusParam::EnumMode mode, const Ref<UIIconBuilder>& iconBuilder, const DeckDTO& deck,
             DeckDTO::CardIndex position, MusicFeelTypes feelType);

 private:
  void ShowSkills(const CardDTO& card);
  Task ScrollPlayerSkillName();

  Ref<OrderStatusTable> m_table;
  Ref<GameObject> m_plyayerTag, m_supportTag;
  Ref<Text> m_characterName;
  Ref<GameObject> m_icon;
  Ref<Image> m_type;
  /// Red, blue and green.
  std::vector<Shared<Sprite>> m_types;
  Ref<Text> m_tension, m_luck, m_Ability;
  Ref<Text> m_PlayerSkillName, m_PlayerSkillDescription, m_SupporterSkillName, m_SupporterSkillDescription;
  Ref<Transform> m_PlayerSkillMask;
  /// In milliseconds.
  float m_PlayrtSkillWaitTime = 1500;
};

}  // namespace tunora
