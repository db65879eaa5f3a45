/*
 * Builds one button of a tool's list from a template, which itself stays as it was.
 */
#include "devtools/list_button.h"

#include "engine/core/game_object.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace tunora {

Ref<GameObject> AddListButton(const Ref<engine::Button>& button, const Ref<GameObject>& list, const std::string& label,
                              Action<> onPress) {
  const Ref<engine::Button> added = Clone(button, list);
  // The template may be inactive, and its clone would be too.
  added->Owner().SetActive(true);
  added->Owner().SetName(label);
  // The search includes inactive children, so a hidden label is filled as well; a button without
  // any text is still added.
  if (const Ref<Text> text = added->GetComponentInChildren<Text>(Search::IncludeInactive)) text->SetText(label);
  added->OnClick().Add(std::move(onPress));
  return added->GetObject();
}

}  // namespace tunora
