#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// What the profile's two grids of icons, the decorations and the cards, do alike: their pooled icons go back to the
// pool's holder, an icon carries a selection mark, and only the icons in view hold their pictures.
namespace tunora {

/// Hides every pooled icon (the member `icon` of each element) and puts it back under `holder`.
template <class Element, class Icon>
void DetachIcons(const std::map<std::string, Element>& pool, Ref<Icon> Element::* icon, const Ref<GameObject>& holder) {
  for (const auto& [key, element] : pool) {
    const Ref<Icon>& shown = element.*icon;
    if (!shown) continue;
    shown->SetActive(false);
    shown->Owner().SetParent(holder);
  }
}

/// Shows or hides the mark named `markName` on an icon; the mark is cloned from `prefab` the first time it shows.
inline void ShowSelectedMark(const Component& icon, const char* markName, const Ref<GameObject>& prefab,
                             bool isSelected) {
  Ref<GameObject> mark = icon.Owner().Find(markName);
  if (!mark) {
    if (!isSelected) return;
    mark = prefab->Clone(icon.GetObject());
  }
  mark->SetActive(isSelected);
}

/// Lets each icon of a scrolled grid hold its picture while it is within a cell of the view, and drops it otherwise.
/// `load` loads one icon's picture.
template <class Icon, class Load>
void LoadIconsInView(const std::vector<Ref<Icon>>& icons, const Transform& content, const Transform& view,
                     float cellHeight, Load load) {
  const float c = content.AnchoredPosition().y;
  const float h = cellHeight;
  const float v = view.Size().y;
  for (const Ref<Icon>& icon : icons) {
    if (!icon) continue;
    const float y = icon->GetTransform().AnchoredPosition().y;
    if (y + c - h > 0 || v + y + c + h < 0) {
      icon->DeleteCardTexture();
    } else {
      load(*icon);
    }
  }
}

}  // namespace tunora
