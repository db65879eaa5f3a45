#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

/// The lock button of a room's menu, which shows whether the room is locked against a reset or a copy over it: its
/// mark, its face and its word.
class CampRoomLockButton : public BaseView {
  COMPONENT(CampRoomLockButton, BaseView);

 public:
  void Show(bool isLock);

 private:
  Ref<Text> m_Label;
  Ref<Image> m_Face;
  /// Locked, and not.
  std::vector<Shared<Sprite>> m_Faces;
  std::vector<Ref<GameObject>> m_Marks;
  std::vector<std::string> m_Words;
};

}  // namespace tunora
