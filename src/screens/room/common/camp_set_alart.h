#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

/// A one-line alert over the room: why an object cannot go where it stands, or what a floor or wall change does.
class CampSetAlart : public BaseView {
  COMPONENT(CampSetAlart, BaseView);

 public:
  /// 0 outside the room, 1 inside, 2 too large for the area; anything else leaves the text empty.
  void SetupObject(int alertType, bool isWall);
  void SetupWall(bool isOutside);
  void SetupCellLimitMessage();
  void SetupLevelupObjectMessage();
  void SetupWallMessage();
  void SetupFloorMessage();
  /// Why the character setting refuses: the last character cannot leave, or nobody was numbered.
  void SetupCharacter(bool batch);

 private:
  void SetKey(const std::string& key);

  Ref<Text> m_AlartText;
};

}  // namespace tunora
