#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class EventMasterDTO;
class SeriesDTO;

/// The band with the series' three bonuses: the event bonus of the cards in the four decks, the bonus of a card of the
/// deck's feel type, and the event's boost of one status.
class EffectValuesHeader : public BaseView {
  COMPONENT(EffectValuesHeader, BaseView);

 public:
  /// What a card of its deck's feel type adds, in per cent.
  static constexpr int TYPE_MATCH_BONUS = 30;

  void Setup(const EventMasterDTO& eventMaster, const SeriesDTO& series, int64_t serverTime);
  /// The event's boost as the band writes it: "15%" for a rate of 1500.
  static std::string BoostPercentage(float rate);

 private:
  Ref<Text> m_SpValue;
  Ref<Text> m_SeriesValue;
  Ref<Text> m_EventValue;
  Ref<GameObject> m_SeriesArrow;
  Ref<GameObject> m_EventArrow;
  /// With one place for the bonus.
  std::string m_TypeMatchStr;
  /// By status type less one: spirit, technique, physical; each with one place for the boost.
  std::vector<std::string> m_EventValueTypeStr;
};

}  // namespace tunora
