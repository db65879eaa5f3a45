/*
 * Shows choice buttons while the script is held, and stores the chosen number in the selection
 * variable. Each selector class keeps its current instance in `I`, through which the static
 * methods work. Starting a selector resets the selection to 0 or, for the default one, `Init` does
 * so, and every update pauses the script again. A click goes through `OnSelected`, which writes
 * the choice and destroys the selector, and `OnDestroy` then lifts the pause.
 */
#include "screens/story/script/vazararov_selector.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/environment.h"
#include "screens/story/script/script_host.h"

namespace tunora {
namespace {

int IndexIn(const std::vector<Ref<Button>>& buttons, const Ref<Button>& button) {
  // A null button is refused first, since the list may hold empty references that would compare
  // equal to it.
  if (!button) return -1;
  const auto found = std::find(buttons.begin(), buttons.end(), button);
  return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

// Passes `true` so that a reserved variable is accepted. The value is an int, so the variable must
// be of type INT or the write is refused.
void SetSelection(int value) { ScriptHost::VariableSetValue(Environment::SELECTION, value, true); }

void Pause(bool on) {
  if (ScriptHost* host = ScriptHost::Running()) host->InternalPause(on);
}

/// A click on a shown selector's button: the choice, from 1, and then the selector goes, which resumes the script.
template <class Selector>
void OnSelected(const Ref<Button>& button) {
  if (!ScriptHost::Running()) return;
  // The third button has index 2 and gives 3. A button that is not in the list gives -1 + 1 = 0,
  // which writes nothing, yet the selector still goes.
  const int index = Selector::CheckButtonId(button) + 1;
  if (index > 0) {
    SetSelection(index);
    CoreDebug::Log("[VazararovSelector] _SELECTION = " + std::to_string(index), "cyan");
  }
  Selector::EndAndDestroy();
}

}  // namespace

DESCRIBE(VazararovSelector) { FIELDS(selectButtons); }

int VazararovSelector::CheckButtonId(const Ref<Button>& button) { return I ? IndexIn(I->selectButtons, button) : -1; }

void VazararovSelector::EndAndDestroy() {
  if (I) I->Owner().Destroy();
}

void VazararovSelector::OnCreate() { I = this; }

void VazararovSelector::OnStart() {
  for (const Ref<Button>& button : selectButtons) {
    if (!button) continue;
    // Drops handlers from before, so that one click does not run them along with the one added
    // here.
    button->OnClick().RemoveAll();
    button->OnClick().Add(this, [button] { OnSelected<VazararovSelector>(button); });
  }
  SetSelection(0);
  Pause(true);
}

// Repeated on every update, so a pause that something else lifts comes back while the selector is
// up.
void VazararovSelector::OnUpdate() { Pause(true); }

void VazararovSelector::OnDestroy() {
  Pause(false);
  // A newer selector may have taken `I` already, and it must stay reachable.
  if (I.Get() == this) I = nullptr;
}

DESCRIBE(VazararovSelectorDefault) {
  REQUIRED_FIELDS(buttonClone);
  FIELDS(posTopLeft, padding, amountRowX);
}

Ref<VazararovSelectorDefault> VazararovSelectorDefault::Create(int selectionNum, const Ref<GameObject>& parent) {
  ScriptHost* host = ScriptHost::Running();
  // Without a running host nothing is loaded, and the call ends in the error below with a null
  // result.
  const Shared<Asset> loaded = host ? host->VazararovResourcesLoad(templatePath, "", StoryAssetType::Prefab) : nullptr;
  const Shared<Prefab> prefab = loaded.As<Prefab>();
  if (!prefab) {
    CoreDebug::LogError("[VazararovSelectorDefault] can't find : " + std::string(templatePath), "red");
    return nullptr;
  }
  const Ref<VazararovSelectorDefault> selector = Instantiate<VazararovSelectorDefault>(prefab, parent);
  if (!selector) {
    CoreDebug::LogError("[VazararovSelectorDefault] can't find : " + std::string(templatePath), "red");
    return nullptr;
  }
  selector->Init(selectionNum);
  return selector;
}

int VazararovSelectorDefault::CheckButtonId(const Ref<Button>& button) {
  return I ? IndexIn(I->selectButtons, button) : -1;
}

void VazararovSelectorDefault::EndAndDestroy() {
  if (I) I->Owner().Destroy();
}

void VazararovSelectorDefault::Init(int selectionNum) {
  if (!buttonClone) {
    CoreDebug::LogError("[VazararovSelectorDefault] button to clone is NULL!!", "red");
  } else {
    // At least 1, because the grid below divides by it and takes the remainder.
    const int perRow = std::max(1, amountRowX);
    const Vec2 size = buttonClone->GetTransform().SizeDelta();
    for (int i = 0; i < selectionNum; ++i) {
      const Ref<Button> button = Clone(buttonClone, GetObject());
      button->Owner().SetName("BUTTON[" + std::to_string(i) + "]");
      // Set explicitly, as a clone may copy the inactive state that `OnStart` gives the template.
      button->SetActive(true);
      if (const Ref<GameObject> label = button->Owner().Find("Text")) {
        if (const Ref<Text> text = label->GetComponent<Text>()) text->SetText("select=" + std::to_string(i + 1));
      }
      button->OnClick().Add(this, [button] { OnSelected<VazararovSelectorDefault>(button); });
      // Fills rows from left to right and goes down by lowering y. With 3 per row, a button size
      // of 100 by 40 and a padding of 10, button 4 is in column 1 of row 1, at 110 to the right of
      // and 50 below the top left position.
      button->GetTransform().SetLocalPosition(Vec3(posTopLeft.x + static_cast<float>(i % perRow) * (size.x + padding),
                                                   posTopLeft.y - static_cast<float>(i / perRow) * (size.y + padding),
                                                   posTopLeft.z));
      // The order of insertion decides the number that a click reports, and it matches the
      // "select=" labels.
      selectButtons.push_back(button);
    }
  }
  SetSelection(0);
}

void VazararovSelectorDefault::OnCreate() { I = this; }

void VazararovSelectorDefault::OnStart() {
  // Hides the template, which is not in `selectButtons` and so stands for no choice.
  if (buttonClone) buttonClone->SetActive(false);
  Pause(true);
}

void VazararovSelectorDefault::OnUpdate() { Pause(true); }

void VazararovSelectorDefault::OnDestroy() {
  Pause(false);
  if (I.Get() == this) I = nullptr;
}

}  // namespace tunora
