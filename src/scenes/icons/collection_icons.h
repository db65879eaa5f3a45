#pragma once

#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

class BgImageMasterDTO;
class CostumeMasterDTO;
class MusicProfileMasterDTO;
class SituationCardMasterDTO;
class VoiceMasterDTO;

/// A song's jacket.
class MusicIcon : public UIIcon {
  COMPONENT(MusicIcon, UIIcon);

 public:
  void SetDataM(const Shared<MusicProfileMasterDTO>& master);
  void SetDataS(const Shared<MusicProfileMasterDTO>& master);

 private:
  Ref<RawImage> m_Icon;
};

class CostumeIcon : public UIIcon {
  COMPONENT(CostumeIcon, UIIcon);

 public:
  void SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock);
  const Shared<CostumeMasterDTO>& CostumeData() const { return m_Costume; }
  void NewOff() { m_New->SetActive(false); }
  void Lock(bool isLock) { m_Lock->SetActive(isLock); }

 private:
  Ref<RawImage> m_Icon;
  Ref<GameObject> m_Lock;
  Ref<GameObject> m_New;
  Shared<CostumeMasterDTO> m_Costume;
};

/// A speaker that lights up while its voice plays.
class VoiceIcon : public UIIcon {
  COMPONENT(VoiceIcon, UIIcon);

 public:
  void SetData(const Shared<VoiceMasterDTO>& voice, bool isNew, bool isLock);
  const Shared<VoiceMasterDTO>& VoiceMaster() const { return m_Voice; }
  void VoiceOn() { SetPlaying(true); }
  void VoiceOff() { SetPlaying(false); }
  void NewOff() { m_New->SetActive(false); }

 private:
  void SetPlaying(bool isPlaying);

  Ref<GameObject> m_IconOn;
  Ref<GameObject> m_IconOff;
  Ref<GameObject> m_Lock;
  Ref<GameObject> m_New;
  Shared<VoiceMasterDTO> m_Voice;
};

class StoryChapterIcon : public UIIcon {
  COMPONENT(StoryChapterIcon, UIIcon);

 public:
  void SetData(const Shared<StoryChapterMasterDTO>& chapter, StoryChapterMasterDTO::Types type);

 private:
  Ref<RawImage> m_Icon;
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

/// A situation card, or its catalogue number while it is locked. The picture waits for LoadTexture.
class SituationCardThumbnail : public UIIcon {
  COMPONENT(SituationCardThumbnail, UIIcon);

 public:
  void SetData(const Shared<SituationCardMasterDTO>& master, bool isNew, bool isLocked,
               const std::vector<Ref<GameObject>>& digits);
  void LoadTexture();
  void DeleteTexture() { DropPicture(m_Thumbnail); }
  const Shared<SituationCardMasterDTO>& SituationCard() const { return m_SituationCard; }
  bool GetNew() const { return m_New->IsActiveSelf(); }
  void NewOff() { m_New->SetActive(false); }

 private:
  Ref<RawImage> m_Thumbnail;
  Ref<GameObject> m_New;
  Ref<GameObject> m_No;
  std::vector<Ref<GameObject>> m_Number;
  std::vector<Ref<GameObject>> m_Mark;
  Ref<GameObject> m_Original;
  Shared<SituationCardMasterDTO> m_SituationCard;
  /// Stays set for a locked card, whose picture must not be loaded.
  bool m_NowLoad = false;
};

}  // namespace tunora
