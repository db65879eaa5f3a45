#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace tunora {

class LAppModelProxy;
class ProgramData;

/// Over a running scripted scene: the scene or line label that the script has reached, a step back to the label
/// before, a list of every label to jump to, and a motion tester for the scene's character models.
class ZizodozevDebugPanel : public Component {
  COMPONENT(ZizodozevDebugPanel, Component);

 public:
  static constexpr char PREFAB[] = "DebugMenu/Vazararov/DebugPanelPF";
  static constexpr char LABELS_LIST_PREFAB[] = "DebugMenu/Vazararov/LabelsListPF";
  static constexpr char MOTION_TESTER_PREFAB[] = "DebugMenu/Vazararov/MotionTesterPF";

  /// Puts a panel over the scripted scene that runs, unless it has one.
  static void PlaceOverRunningScene();
  /// How many labels name a scene or a line.
  static int CountSceneLabels(const ProgramData& program);
  /// "scene12" is "12/30" and "line4" is "4/30"; a label of neither kind is empty.
  static std::string LabelText(const std::string& label, int sceneLabelCount);

  void ShowLabelsList() { Toggle("labelsList", LABELS_LIST_PREFAB); }
  void ShowMotionTester() { Toggle("motionTester", MOTION_TESTER_PREFAB); }
  void StepBack();
  void DebugAutotap() {}
  void HideButtons(bool hideShowLabels, bool hideMotionTester, bool hideStepBack, bool hideOther);

 protected:
  void OnUpdate() override;

 private:
  /// Removes the child of that name from the second canvas, or makes it there.
  void Toggle(const std::string& childName, const char* prefab);

  Ref<Button> m_showLabelsButton;
  Ref<Button> m_motionTesterButton;
  Ref<Button> m_stepBackButton;
  Ref<Button> m_checkAutotapButton;
  Ref<Text> m_currentLabelText;
  std::string m_currentLabel;
  int m_NumberOfSceneLabels = 0;
};

/// The list of every label of the running script; a cell jumps there.
class LabelList : public Component {
  COMPONENT(LabelList, Component);

 public:
  static constexpr char CELL_PREFAB[] = "DebugMenu/Vazararov/LabelListCellPF";

 protected:
  void OnStart() override;

 private:
  Ref<GameObject> _contents;
};

class LabelListCell : public Component {
  COMPONENT(LabelListCell, Component);

 public:
  void Init(const std::string& label);
  void OnClick();
  const std::string& Label() const { return _label; }

 private:
  Ref<Text> _text;
  std::string _label;
};

/// Plays motion groups, expressions and extra parameters on the character models of the running scene.
class MotionTester : public Component {
  COMPONENT(MotionTester, Component);

 public:
  void SelectModel(const Ref<GameObject>& model);
  void AddPlaylist(const std::string& group);
  void StartPlayList();
  void LipMove();
  void OnExtraParamChanged(Ref<Slider> slider);

  const std::vector<Ref<GameObject>>& Models() const { return m_models; }
  const std::vector<std::string>& Playlist() const { return _playlist; }

 protected:
  void OnStart() override;

 private:
  Ref<GameObject> AddButton(const Ref<GameObject>& list, const std::string& label, Action<> onPress);
  void FitPlaylistHeight();
  Ref<LAppModelProxy> SelectedProxy() const;

  Ref<Button> listButton;
  Ref<GameObject> modelList;
  Ref<GameObject> expList;
  Ref<GameObject> motionList;
  Ref<GameObject> playList;
  Ref<GameObject> extraParamList;
  std::vector<Ref<GameObject>> m_models;
  Ref<GameObject> m_selected;
  std::vector<std::string> _playlist;
};

}  // namespace tunora
