/*
 * Creates icons for room objects and backgrounds. Each method copies the template in one holder
 * under the parent and passes the record straight to the new icon's SetData, so the caller gets an
 * icon that is already filled. The shop and warehouse icons in S and M share one private method
 * and differ only in the holder they pass to it.
 */
#include "scenes/icons/room_icon_builder.h"

namespace tunora {

DESCRIBE(RoomIconBuilder) {
  REQUIRED_FIELDS(m_CampShopWarehouseIconS, m_CampShopWarehouseIconM, m_CampRoomOjbectRewardIcon, m_BgImageRewardIcon,
                  m_BgThumbnail);
}

Ref<UIIcon> RoomIconBuilder::CreateRoomObject(const Ref<UICommonIcon>& holder, Parent parent,
                                              const Shared<RoomObjectMasterDTO>& master, int grade, OnLoaded onLoaded) {
  // The icon has to exist before its data is set, because ReportLoaded ties the caller's callback
  // to it.
  const auto icon = Create<UIObjectsIcon>(holder->m_Icon, parent);
  // Grades count from 1 and thumbnails from 0, so grade 1 asks for thumbnail 0.
  icon->SetData(master, grade - 1, ReportLoaded(icon, std::move(onLoaded)));
  return icon;
}

Ref<UIIcon> RoomIconBuilder::CreateRoomObjectS(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                               OnLoaded onLoaded) {
  return CreateRoomObject(m_CampShopWarehouseIconS, parent, master, grade, std::move(onLoaded));
}

Ref<UIIcon> RoomIconBuilder::CreateRoomObjectM(Parent parent, const Shared<RoomObjectMasterDTO>& master, int grade,
                                               OnLoaded onLoaded) {
  return CreateRoomObject(m_CampShopWarehouseIconM, parent, master, grade, std::move(onLoaded));
}

Ref<RoomObjectIcon> RoomIconBuilder::CreateRoomObjectRewardIcon(Parent parent,
                                                                const Shared<RoomObjectMasterDTO>& master, int quantity,
                                                                SizeType size) {
  // Here the quantity is a count to show, not a grade, and nothing reports when the picture is in.
  const auto icon = Create<RoomObjectIcon>(m_CampRoomOjbectRewardIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<BgImageIcon> RoomIconBuilder::CreateBgImageRewardIcon(Parent parent, const Shared<BgImageMasterDTO>& master,
                                                          int quantity, SizeType size) {
  const auto icon = Create<BgImageIcon>(m_BgImageRewardIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<BgThumbnail> RoomIconBuilder::CreateBgThumbnail(Parent parent, const Shared<BgImageMasterDTO>& master, bool cache,
                                                    bool isNew, bool isLock, Vec2 size) {
  // With `cache` set the thumbnail comes back without its picture, and the caller starts the load
  // through LoadTexture.
  const auto icon = Create<BgThumbnail>(m_BgThumbnail->m_Icon, parent);
  icon->SetData(master, cache, isNew, isLock, size);
  return icon;
}

}  // namespace tunora
