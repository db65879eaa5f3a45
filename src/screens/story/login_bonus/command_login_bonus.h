#pragma once

#include "engine/core/component.h"

namespace tunora {

/// "loginBonusShowTitle", "loginBonusHideTitle", "loginBonusShowTapOnTitle", "loginBonusShowReward".
class CommandLoginBonus : public Component {
  COMPONENT(CommandLoginBonus, Component);

 public:
  /// An instance of the template as the last child of the base object; none when either is missing.
  static Ref<GameObject> ShowPrefab(const Ref<GameObject>& baseObject, const std::string& prefabPath);

 protected:
  void OnStart() override;
};

}  // namespace tunora
