#pragma once

#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/room_icons.h"

namespace tunora {

/// Room objects, and the backgrounds of the home screen.
class RoomIconBuilder : public IconFamily {
  COMPONENT(RoomIconBuilder, IconFamily);

 public:
  /// In the room's shop and warehouse: 70, and 100 for M. They report when their pictures are in.
  Ref<UIIcon> CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);
  Ref<UIIcon> CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);

  // As rewards, by size: M 70, L 100, 2L 150, 3L 250. A negative quantity shows no count.
  Ref<RoomObjectIcon> CreateRoomObjectRewardIcon(Parent parent, const Shared<RoomObjectMasterDTO>& master, int quantity,
                                                 SizeType size);
  Ref<BgImageIcon> CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master, int quantity,
                                           SizeType size);

  /// The picture is drawn 1.7067 times as high as `size` and cut to it: make it square, with the view in its middle.
  Ref<BgThumbnail> CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache, bool isNew,
                                     bool isLock, Vec2 size);

 private:
  Ref<UIIcon> CreateRoomObject(const Ref<UICommonIcon>& holder, Parent parent,
                               const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded);

  Ref<UICommonIcon> m_CampShopWarehouseIconS, m_CampShopWarehouseIconM, m_CampRoomOjbectRewardIcon;
  Ref<UICommonIcon> m_BgImageRewardIcon, m_BgThumbnail;
};

}  // namespace tunora
