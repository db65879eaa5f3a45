#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/view/base_view.h"

namespace tunora {

class EventMasterDTO;
class MissionDTO;
class MissionMasterDTO;
class MissionListItem;
class MissionListItemEventTitle;
class RewardDTO;
class UIIconBuilder;

/// The common base of the mission list's rows.
class MissionListItemBase : public BaseView {
  COMPONENT(MissionListItemBase, BaseView);
};

namespace MissionListItemEvent {
/// Comes with the mission's Shared<MissionMasterDTO>.
inline constexpr ViewEvent<Shared<MissionMasterDTO>> EVENT_MISSIONLISTITEM_EXTRA{"EVENT_MISSIONLISTITEM_EXTRA"};

struct MissionListItemParam {
  Ref<MissionListItem> listItem;
};
inline constexpr ViewEvent<MissionListItemEvent::MissionListItemParam> EVENT_MISSIONLISTITEM_DETAIL{
    "EVENT_MISSIONLISTITEM_DETAIL"};
inline constexpr ViewEvent<MissionListItemEvent::MissionListItemParam> EVENT_MISSIONLISTITEM_RECEIVE{
    "EVENT_MISSIONLISTITEM_RECEIVE"};
struct MissionListItemEventTitleParam {
  Ref<MissionListItemEventTitle> listItem;
};
inline constexpr ViewEvent<MissionListItemEvent::MissionListItemEventTitleParam> EVENT_MISSIONLISTITEM_INFOMATION{
    "EVENT_MISSIONLISTITEM_INFOMATION"};
}  // namespace MissionListItemEvent

// What the mission's widgets share.
namespace MissionText {
/// The extra reward when there is one, else the reward.
const Shared<RewardDTO>& ShownReward(const MissionMasterDTO& master);
/// The name, with "×" and the count for items and room objects.
std::string RewardNameLine(const RewardDTO& reward);
/// The description, and the song when the mission names one (`musicTitleFormat`, a text, formats its title).
std::string TaskLine(const MissionDTO& mission, std::string_view musicTitleFormat);
std::string Date(int64_t unixTime);
/// The filled share of a gauge: min(done / required, 1), and 0 when nothing is required.
float GaugeRate(int done, int required);
}  // namespace MissionText

/// A mission with its progress, its reward and, on the tabs that have one, its time limit.
class MissionListItem : public MissionListItemBase {
  COMPONENT(MissionListItem, MissionListItemBase);

 public:
  void Setup(UIIconBuilder& icons, Shared<tunora::MissionDTO> mission);
  const Shared<tunora::MissionDTO>& MissionDTO() const { return m_missionDTO; }

 private:
  static void SetLimitTime(GameObject& label, const tunora::MissionDTO& mission);
  void SetExRewardButton(const Shared<MissionMasterDTO>& master);
  void OnReceive();
  void OnDetail();

  Ref<GameObject> m_timeLimitLabel;
  Ref<GameObject> m_exTimeLimitLabel;
  Ref<Text> m_itemTitle;
  Ref<GameObject> m_receiveButton;
  Ref<GameObject> m_detailButton;
  Ref<GameObject> m_gaugeMask;
  Ref<GameObject> m_clearIcon;
  Ref<GameObject> m_beginnerIcon;
  Ref<Text> m_progressValue;
  Ref<GameObject> m_itemIcon;
  Ref<GameObject> m_daily;
  Ref<Button> m_ExRewardButton;
  Shared<tunora::MissionDTO> m_missionDTO;
  float m_gaugeWidthMax = -1;
};

/// The heading of one event's missions.
class MissionListItemEventTitle : public MissionListItemBase {
  COMPONENT(MissionListItemEventTitle, MissionListItemBase);

 public:
  void Setup(Shared<tunora::EventMasterDTO> event, bool isClear);
  const Shared<tunora::EventMasterDTO>& EventMasterDTO() const { return m_eventMasterDTO; }

 private:
  void OnInfomation();

  Ref<Text> m_titleText;
  Ref<GameObject> m_clearImage;
  Shared<tunora::EventMasterDTO> m_eventMasterDTO;
};

}  // namespace tunora
