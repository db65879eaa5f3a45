#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class EventDetailMasterDTO;
class EventRepeatMasterDTO;
class PopUp;
class RepeatRewardDialog;
class RepeatRewardMasterDTO;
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
  /// The lottery's part, whose button lists the prizes.
  void SetupForMulti();
  /// The one reward's icon and name, for a repeat that is always the same.
  void SetupForSingle();
  void CreateItemIcon();
  /// Opens the list of the prizes and their chances over the whole screen.
  void OnLotteryRewardsButton();

  Ref<Text> m_header;
  Ref<Text> m_description;
  Ref<GameObject> m_singleRewardIconFrame;
  Ref<GameObject> m_multiRewards;
  Ref<RepeatRewardDialog> m_repeatRewardDialogPrefab;
  Shared<EventRepeatMasterDTO> m_eventRepeatMaster;
  Ref<UIIconBuilder> m_builder;
};

/// One prize of a repeat lottery: its icon, name and chance.
class RepeatRewardDialogContent : public BaseView {
  COMPONENT(RepeatRewardDialogContent, BaseView);

 public:
  void Setup(Shared<RepeatRewardMasterDTO> repeatRewardMaster, float totalRate, bool isSameRate,
             const Ref<UIIconBuilder>& builder);
  /// "12.500%": at least one whole digit and exactly three decimals. Equal weights show no chance.
  void SetupRewardName();
  void SetupRewardRate(float totalRate, bool isSameRate);

 private:
  Ref<GameObject> m_rewardIconFrame;
  Ref<Text> m_name;
  Ref<GameObject> m_rate;
  Ref<Text> m_rateValue;
  Shared<RepeatRewardMasterDTO> m_repeatRewardMaster;
};

/// The prizes that a repeat lottery may draw. It is made for each showing and destroys itself when closed.
class RepeatRewardDialog : public BaseView {
  COMPONENT(RepeatRewardDialog, BaseView);

 public:
  /// Entries built in one frame before the next is awaited.
  static constexpr int ENTRIES_PER_FRAME = 10;

  void Open(Shared<EventRepeatMasterDTO> eventRepeatMaster, Ref<UIIconBuilder> builder);
  void OnCloseButton();

 private:
  void Show();
  Task CreateContents(Ref<UIIconBuilder> builder);

  Ref<PopUp> m_popUp;
  Ref<ScrollView> m_scrollRect;
  Ref<GameObject> m_contentBase;
  Ref<RepeatRewardDialogContent> m_contentTemplate;
  Shared<EventRepeatMasterDTO> m_eventRepeatMaster;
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
