#pragma once

#include "records/mission/mission_master_dto.h"
#include "scenes/view/base_view.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class MissionsDTO;
class Outline8;
class PanelMissionsDTO;

/// One tab of the mission page: its label, coloured as the tab is chosen or not, and the badge of the rewards that
/// wait there.
class MissionTabToggle : public Component {
  COMPONENT(MissionTabToggle, Component);

 public:
  const Ref<Text>& Label() const { return m_label; }
  const Ref<Outline8>& LabelOutline() const { return m_labelOutline; }
  const Ref<GameObject>& Mention() const { return m_mention; }

 private:
  Ref<Text> m_label;
  Ref<Outline8> m_labelOutline;
  Ref<GameObject> m_mention;
};

/// The mission page's tab bar, with a badge on each tab for the rewards that wait there.
class MissionTab : public BaseView {
  COMPONENT(MissionTab, BaseView);

 public:
  NESTED_NAMED_ENUM(TabKind, None, Daily, Weekly, Main, Event, Award, Panel);
  enum class TabType { Normal, Panel };

  /// The view event of a change of tab, with its TabKind.
  static constexpr ViewEvent<MissionTab::TabKind> CHANGE_TAB_KIND{"changeTabKind"};

  void Setup(TabType tabType, Shared<MissionsDTO> missions, Shared<PanelMissionsDTO> panelMissions);
  TabKind Kind() const { return m_tabKind; }
  void SetKind(TabKind kind) { m_tabKind = kind; }
  TabType Type() const { return m_tabType; }
  /// Until it is set, a change of tab makes no sound.
  bool IsReady() const { return m_isReady; }
  void SetIsReady(bool isReady) { m_isReady = isReady; }

  void OnTabToggle(const std::string& toggleName);
  void UpdateTab(TabKind kind);
  void UpdateMention();
  void UpdatPaneleMention();
  void UpdateTextColor();

  static void SetMention(GameObject& badge, int count);
  static bool IsTabKindViewType(TabKind kind, MissionMasterDTO::EViewType viewType);

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetMentionOf(TabKind kind, int count);

  /// Each is named "Tab" and its TabKind, and is a MissionTabToggle.
  std::vector<Ref<Toggle>> m_toggles;
  Ref<GameObject> m_mainBeginner;
  TabKind m_tabKind = TabKind::None;
  TabType m_tabType = TabType::Normal;
  Shared<MissionsDTO> m_missions;
  Shared<PanelMissionsDTO> m_panelMissions;
  bool m_isReady = false;
};

}  // namespace tunora
