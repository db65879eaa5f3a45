#pragma once

#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

/// One icon for each owned card, made once for a scene. The card picker borrows them.
class OrderIconManager {
 public:
  /// Idle icons wait under `parent`, hidden.
  void CreateCardIcons(const Ref<UIIconBuilder>& builder, const Ref<GameObject>& parent,
                       const std::vector<Shared<CardDTO>>& cards);
  void UpdateCardIcon(const CardDTO& card, const Shared<IAssetsBinder>& binder);
  void DetachAll();
  /// None for a card that has no icon.
  Ref<SceneCardIcon> Find(const CardDTO& card) const;

 private:
  std::map<int64_t, Ref<SceneCardIcon>> m_icons;
  Ref<GameObject> m_parent;
};

}  // namespace tunora
