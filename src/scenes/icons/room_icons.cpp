/*
 * Fills the icons of room objects and backgrounds. The two reward icons choose a texture name and
 * leave the rest to their base, and UIObjectsIcon loads the thumbnail of one grade. BgThumbnail
 * also sets its marks and sizes, and it can put off its picture until LoadTexture is called.
 */
#include "scenes/icons/room_icons.h"

#include "records/item/bg_image_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/room/room_object_master_dto.h"

namespace tunora {
namespace {

/// A background's thumbnail has margins above and below its view.
constexpr float BG_PICTURE_HEIGHT_RATIO = 1.7066667f;
constexpr Color LOCKED_GRAY{0.5f, 0.5f, 0.5f, 1};

}  // namespace

DESCRIBE(BgImageIcon) {}
DESCRIBE(RoomObjectIcon) {}
DESCRIBE(UIObjectsIcon) { REQUIRED_FIELDS(m_ObjectItemIcon); }
DESCRIBE(BgThumbnail) { REQUIRED_FIELDS(m_Base, m_Thumbnail, m_Lock, m_New, m_Mask, m_bgmIcon, m_screenEffectIcon); }

void BgImageIcon::SetData(const Shared<BgImageMasterDTO>& master, int quantity, SizeType size) {
  // A background without an icon file of its own borrows the picture of its reward icon's item
  // master. Room objects below do the same.
  const bool hasOwn = !master->IconFileName().empty();
  Show(hasOwn ? master->BgImageRewardIconTextureName(size) : master->RewardIconMaster()->TextureName(size), quantity,
       size);
}

void RoomObjectIcon::SetData(const Shared<RoomObjectMasterDTO>& master, int quantity, SizeType size) {
  const bool hasOwn = !master->IconFileName().empty();
  Show(hasOwn ? master->RoomObjectRewardIconTextureName(size) : master->RewardIconMaster()->TextureName(size), quantity,
       size);
}

void UIObjectsIcon::SetData(const Shared<RoomObjectMasterDTO>& master, int gradeIndex, Action<> done) {
  LoadPicture(m_ObjectItemIcon, master->GetThumbnailTextureName(gradeIndex), Fit::Frame, std::move(done));
}

void BgThumbnail::SetData(const Shared<BgImageMasterDTO>& master, bool cache, bool isNew, bool isLock, Vec2 size) {
  // Forgets a load begun for an earlier background; otherwise LoadTexture would turn back below.
  m_NowLoad = false;
  m_BgImage = master;
  m_New->SetActive(isNew);
  m_Lock->SetActive(isLock);
  if (isLock) m_Thumbnail->SetColor(LOCKED_GRAY);
  m_bgmIcon->SetActive(master->HasBgm());
  m_screenEffectIcon->SetActive(master->HasScreenEffect());
  // Only the width decides. At 0 the sizes stay as they are, and LoadTexture later uses the
  // picture's native size.
  m_hasSize = size.x != 0;
  if (m_hasSize) {
    // For a size of 100 by 100 the picture is about 100 by 170.67, while the mask stays 100 by 100
    // and cuts off the margins.
    const Vec2 pictureSize(size.x, size.y * BG_PICTURE_HEIGHT_RATIO);
    GetTransform().SetSize(size);
    m_Mask->SetSize(size);
    m_Base->GetTransform().SetSize(pictureSize);
    m_Thumbnail->GetTransform().SetSize(pictureSize);
  }
  // The old picture goes before the new load, since LoadTexture does nothing while the thumbnail
  // is active.
  DeleteTexture();
  if (!cache) LoadTexture();
}

void BgThumbnail::LoadTexture() {
  // Lets a list call this repeatedly without starting a second load.
  if (m_NowLoad || m_Thumbnail->IsActiveSelf()) return;
  m_NowLoad = true;
  LoadPicture(m_Thumbnail, m_BgImage->ThumbnailTextureName(), m_hasSize ? Fit::Frame : Fit::NativeSize,
              Bind(this, [this] { m_NowLoad = false; }));
}

}  // namespace tunora
