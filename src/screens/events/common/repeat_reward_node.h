#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class EventDetailMasterDTO;
class EventRepeatMasterDTO;
class UIIconBuilder;

/// A row for a reward that an event gives again every so many points past a start: its header says from where and
/// how often.
class RepeatRewardNode : public BaseView {
  COMPONENT(RepeatRewardNode, BaseView);

 public:
  const Shared<EventRepeatMasterDTO>& EventRepeatMaster() const { return m_eventRepeatMaster; }
  /// Does nothing without a master; otherwise fills the row and shows it.
  void SetInfo(Shared<EventRepeatMasterDTO> repeatMaster, Ref<UIIconBuilder> builder);

 protected:
  virtual void SetupHeaderLabel();

  Ref<Text> m_header;
  Ref<GameObject> m_multiRewards;
  Shared<EventRepeatMasterDTO> m_eventRepeatMaster;
  Ref<UIIconBuilder> m_builder;
};

/// The row of an event that centres on its characters: the header also names the event's item and its unit, and may
/// group the numbers in thousands.
class CharacterEventRepeatRewardNode : public RepeatRewardNode {
  COMPONENT(CharacterEventRepeatRewardNode, RepeatRewardNode);

 public:
  static constexpr char CommaFormat[] = "{0:#,0}";

  const Shared<EventDetailMasterDTO>& EventDetailMaster() const { return m_eventDetailMaster; }
  virtual void SetInfo(Shared<EventRepeatMasterDTO> repeatMaster, Shared<EventDetailMasterDTO> eventDetailMaster,
                       Ref<UIIconBuilder> builder);

 protected:
  void SetupHeaderLabel() override;

 private:
  std::string Number(int value) const;

  /// {0} is the event item's name.
  std::string m_Condition;
  std::string m_Unit;
  bool m_InsertComma = false;
  Shared<EventDetailMasterDTO> m_eventDetailMaster;
};

}  // namespace tunora
