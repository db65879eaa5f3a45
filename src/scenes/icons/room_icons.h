#pragma once

#include "scenes/icons/counted_icon.h"

namespace tunora {

class BgImageMasterDTO;
class RoomObjectMasterDTO;

/// A background as a reward.
class BgImageIcon : public CountedIcon {
  COMPONENT(BgImageIcon, CountedIcon);

 public:
  void SetData(const Shared<BgImageMasterDTO>& master, int quantity, SizeType size);
};

/// A room object as a reward.
class RoomObjectIcon : public CountedIcon {
  COMPONENT(RoomObjectIcon, CountedIcon);

 public:
  void SetData(const Shared<RoomObjectMasterDTO>& master, int quantity, SizeType size);
};

/// A room object in the room's shop and warehouse.
class UIObjectsIcon : public UIIcon {
  COMPONENT(UIObjectsIcon, UIIcon);

 public:
  void SetData(const Shared<RoomObjectMasterDTO>& master, int gradeIndex, Action<> done);

 private:
  Ref<RawImage> m_ObjectItemIcon;
};

/// A background to choose. With `cache`, the picture waits for LoadTexture.
class BgThumbnail : public UIIcon {
  COMPONENT(BgThumbnail, UIIcon);

 public:
  /// A width of 0 shows the picture at its own size.
  void SetData(const Shared<BgImageMasterDTO>& master, bool cache, bool isNew, bool isLock, Vec2 size);
  void LoadTexture();
  void DeleteTexture() { DropPicture(m_Thumbnail); }
  const Shared<BgImageMasterDTO>& BgImage() const { return m_BgImage; }
  bool IsNew() const { return m_New->IsActiveSelf(); }
  void NewDispOFF() { m_New->SetActive(false); }

 private:
  Ref<Image> m_Base;
  Ref<RawImage> m_Thumbnail;
  Ref<GameObject> m_Lock;
  Ref<GameObject> m_New;
  Ref<Transform> m_Mask;
  Ref<GameObject> m_bgmIcon;
  Ref<GameObject> m_screenEffectIcon;
  Shared<BgImageMasterDTO> m_BgImage;
  bool m_NowLoad = false;
  bool m_hasSize = false;
};

}  // namespace tunora
