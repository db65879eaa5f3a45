#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Button;
}

namespace tunora {

/// A choice built into an object template: its buttons, set up in the template, choose 1, 2, ... into "_SELECTION".
/// While it lives the script is paused; destroying it resumes the script.
class VazararovSelector : public Component {
  COMPONENT(VazararovSelector, Component);

 public:
  /// The selector being shown.
  static inline Ref<VazararovSelector> I;

  /// The button's index in the shown selector, or -1.
  static int CheckButtonId(const Ref<engine::Button>& button);
  static void EndAndDestroy();

  std::vector<Ref<engine::Button>> selectButtons;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

/// The choice that a script gets when it names no template of its own: a row or grid of copies of one button.
class VazararovSelectorDefault : public Component {
  COMPONENT(VazararovSelectorDefault, Component);

 public:
  static constexpr char templatePath[] = "vazararov/system/selector/vazararov_default_selector";

  static inline Ref<VazararovSelectorDefault> I;

  /// Makes the selector from its template with that many buttons under the parent; none, logged, when the running
  /// scene has no such template.
  static Ref<VazararovSelectorDefault> Create(int selectionNum, const Ref<GameObject>& parent);
  static int CheckButtonId(const Ref<engine::Button>& button);
  static void EndAndDestroy();

  void Init(int selectionNum);

  /// Carries a child "Text" whose text each copy sets to its number.
  Ref<engine::Button> buttonClone;
  Vec3 posTopLeft{0, 0, 0};
  float padding = 5;
  /// Buttons in each row, at least 1.
  int amountRowX = 1;
  std::vector<Ref<engine::Button>> selectButtons;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace tunora
