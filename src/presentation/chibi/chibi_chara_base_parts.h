#pragma once

#include "presentation/chibi/part_ditector.h"

namespace tunora {

class ChibiCharaBase;

/// A figure's head, face attachment, cap or body: a skeleton of sprite parts that wears one costume and may keep a
/// second (the head's other face).
class ChibiCharaBaseParts : public Component {
  COMPONENT(ChibiCharaBaseParts, Component);

 public:
  using Costume = Ref<ConvertOrvex2D::SpriteDitector>;

  const std::string& CostumeName() const { return m_CostumeName; }
  const std::string& SubCostumeName() const { return m_SubCostumeName; }
  /// A costume that is put here is worn from the next frame on, in place of the one worn now.
  Ref<GameObject> NewCostumeFolder() const { return m_NewCostumeFolder; }

  /// The first dressing. The part takes the costume's object over.
  void SetCostume(const Costume& director);
  void SetSubCostume(const Costume& director);
  /// Changes into another costume at once and destroys the old one.
  void SwitchCostume(const Costume& director);
  /// Exchanges the worn costume and the second, if there is one: on a head, this changes the face.
  void SwitchSubCostume();

  /// On the body: shows and hides the figure's rackets and props for that state.
  void CheckAttachActivate(const std::string& state);

  void SubScribeFirstState(Action<> callback) { m_FirstStateCallback = std::move(callback); }
  void SubScribeEndState(Action<> callback) { m_EndStateCallback = std::move(callback); }
  void StartFirstState();
  void StartEndState();

  /// Depth first, each parent before its children.
  static std::vector<Ref<GameObject>> GetAllChildren(const GameObject& obj);
  static void GetChildren(const GameObject& obj, std::vector<Ref<GameObject>>& allChildren);

 protected:
  void OnUpdate() override;

 private:
  Ref<GameObject> PutOn(GameObject& costume);

  Ref<GameObject> m_BaseCostumeFolder;
  /// A costume that is put here is worn from the next frame on.
  Ref<GameObject> m_NewCostumeFolder;
  Ref<GameObject> m_SubCostumeFolder;
  std::string m_CostumeName;
  std::string m_SubCostumeName;
  Action<> m_FirstStateCallback;
  Action<> m_EndStateCallback;
};

}  // namespace tunora
