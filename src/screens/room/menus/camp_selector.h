#pragma once

#include "engine/core/task.h"
#include "scenes/view/base_view.h"
#include "screens/room/common/camp_thumbnail.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class CampDTO;

/// One room of the selector: its picture, name, marks and the rank that opens it. A tap shows that room.
class CampSelectContents : public BaseView {
  COMPONENT(CampSelectContents, BaseView);

 public:
  /// Room `roomIndex` of that record of the rooms; `shown` when it is the room on screen.
  void Initialize(Shared<CampDTO> camp, int roomIndex, bool shown, RoomPictureOf pictureOf);
  void UpdateContent();

 private:
  int m_ContentIndex = -1;
  Ref<Image> m_Thumnail;
  Ref<Text> m_MySpaceName;
  Ref<GameObject> m_ButtonModal;
  Ref<GameObject> m_MainTag;
  Ref<GameObject> m_MainModal;
  Ref<GameObject> m_IsLock;
  Ref<GameObject> m_IsMain;
  Ref<Text> m_UnlockUserRank;
  Ref<Button> m_Button;
  int m_RoomIndex = 0;
  bool m_shown = false;
  Shared<CampDTO> m_camp;
  RoomPictureOf m_PictureOf;
};

/// The fold-out list of the player's ten rooms at the top of the room, under the current room's name.
class CampSelector : public Component {
  COMPONENT(CampSelector, Component);

 public:
  static constexpr float ANIMATION_SECONDS = 0.1f;
  /// A frame at least this high is unfolded.
  static constexpr float UNFOLDED_HEIGHT = 600;  // pixels of the 1280 x 720 canvas

  /// Makes the ten rows of that record of the rooms, which show the rooms' pictures that `pictureOf` gives, and shows
  /// the name of the room shown (from 1).
  void Initialize(Shared<CampDTO> camp, int shownRoom, RoomPictureOf pictureOf);
  void UpdateMySpaceName(int roomIndex);
  void SetShowState(bool show);
  /// Folds at once.
  void SetHide();
  void UpdateContent(int roomIndex);
  /// Bound to the header.
  void ListShowSwicher();
  bool IsUnfolded() const { return m_MySpaceList && m_MySpaceList->IsActiveSelf(); }

 private:
  Task Animate(Vec2 target, Action<> done);
  void SetCovers(bool shown);

  std::vector<Ref<Text>> m_MainMySpaceNames;
  Ref<GameObject> m_MySpaceList;
  Ref<Transform> m_BaseFrame;
  Vec2 m_BaseFrameMinSize;
  Vec2 m_BaseFrameMaxSize;
  Ref<Transform> m_MainFrame;
  Vec3 m_MainFrameMinSize{1, 1, 1};
  Ref<Transform> m_ContentsParent;
  Ref<CampSelectContents> m_BaseContent;
  std::vector<Ref<GameObject>> m_SettingMenuModals;
  Ref<Button> m_settingMenuButton;
  TaskHandle m_ListCoroutine;
  std::vector<Ref<CampSelectContents>> m_Contents;
  Shared<CampDTO> m_camp;
  int m_shownRoom = 0;
};

}  // namespace tunora
