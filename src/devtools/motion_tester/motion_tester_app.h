#pragma once

#include "devtools/motion_tester/motion_exp_data.h"
#include "scenes/control/scene_base.h"

namespace engine {
class Button;
class InputField;
class Scrollbar;
class Toggle;
}  // namespace engine

namespace tunora {

/// Plays the motions and expressions of the character models: a school, a character and one of its uniforms (or all
/// of them side by side) are chosen, and each entry of the motion list plays a row of the character's motion table.
class MotionTesterApp : public SceneBase {
  COMPONENT(MotionTesterApp, SceneBase);

 public:
  static constexpr char BINDER_KEY[] = "MotionTesterApp";
  static constexpr char MODEL_FOLDER[] = "contents/live2d/";
  static constexpr char MODEL_PREFIX[] = "live2d_";
  static constexpr char DEBUG_PACK[] = "in_game/story/debug.orvex3d";

  void ShowModelPanel();
  void ShowPlayPanel();
  void Zoom();
  void OnShowAllUniformChange(bool isOn);
  void OnScroll(float value);
  void OnCustomModel(const std::string& text);
  void ReturnDebugMenu() {}

  void SelectSchool(NamedListData& school);
  void SelectCharacter(NamedListData& character);
  void SelectUniform(const std::string& modelName);
  void PlayRow(const MotionExpItemData& row, bool isSplit);

  const std::vector<Ref<GameObject>>& Models() const { return m_models; }
  Vec3 DefaultPosition() const { return m_defaultPosition; }
  Vec3 DefaultScale() const { return m_defaultScale; }

 protected:
  void OnStart() override;

 private:
  Task LoadModels(std::vector<std::string> modelNames);
  void ShowSelectedModel(const Ref<GameObject>& model);
  void FillMotionList();
  void FillTable();
  void FillSplit();
  void ClearModels();
  Ref<GameObject> AddButton(const Ref<GameObject>& list, const std::string& label, Action<> onPress);
  static std::string ModelFile(const std::string& modelName);

  NamedListData m_schools;
  Ref<GameObject> modelPanel;
  Ref<GameObject> playPanel;
  Ref<Button> listButton;
  Ref<GameObject> schoolList;
  Ref<GameObject> characterList;
  Ref<GameObject> uniformList;
  Ref<GameObject> motionList;
  Ref<GameObject> expList;
  Ref<GameObject> m_modelBase;
  bool isShowSplitMotionList = false;
  std::vector<MotionExpItemData> motionListWithoutExpData;

  NamedListData* m_selectedCharacter = nullptr;
  bool _isShowAllUniform = false;
  std::vector<Ref<GameObject>> m_models;
  Vec3 m_defaultPosition{0, -150, 0};
  Vec3 m_defaultScale{1, 1, 1};
};

}  // namespace tunora
