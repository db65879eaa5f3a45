#include "scenes/icons/collection_icons.h"

#include "records/card/situation_card_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/music/music_profile_master_dto.h"

namespace tunora {
namespace {

/// A background's thumbnail has margins above and below its view.
constexpr float BG_PICTURE_HEIGHT_RATIO = 1.7066667f;
constexpr Color LOCKED_GRAY{0.5f, 0.5f, 0.5f, 1};

}  // namespace

DESCRIBE(MusicIcon) { REQUIRED_FIELDS(m_Icon); }
DESCRIBE(CostumeIcon) { REQUIRED_FIELDS(m_Icon, m_Lock, m_New); }
DESCRIBE(VoiceIcon) { REQUIRED_FIELDS(m_IconOn, m_IconOff, m_Lock, m_New); }
DESCRIBE(StoryChapterIcon) { REQUIRED_FIELDS(m_Icon); }
DESCRIBE(BgThumbnail) { REQUIRED_FIELDS(m_Base, m_Thumbnail, m_Lock, m_New, m_Mask, m_bgmIcon, m_screenEffectIcon); }
DESCRIBE(SituationCardThumbnail) { REQUIRED_FIELDS(m_Thumbnail, m_New, m_No, m_Number, m_Mark, m_Original); }

void MusicIcon::SetDataM(const Shared<MusicProfileMasterDTO>& master) {
  LoadPicture(m_Icon, master->MiddleJacketTextureName(), Fit::Frame);
}

void MusicIcon::SetDataS(const Shared<MusicProfileMasterDTO>& master) {
  LoadPicture(m_Icon, master->SmallJacketTextureName(), Fit::Frame);
}

void CostumeIcon::SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock) {
  m_Costume = costume;
  m_New->SetActive(isNew);
  Lock(isLock);
  LoadPicture(m_Icon, costume->IconTextureName(), Fit::Frame);
}

void VoiceIcon::SetData(const Shared<VoiceMasterDTO>& voice, bool isNew, bool isLock) {
  m_Voice = voice;
  m_New->SetActive(isNew);
  m_Lock->SetActive(isLock);
  VoiceOff();
}

void VoiceIcon::SetPlaying(bool isPlaying) {
  m_IconOn->SetActive(isPlaying);
  m_IconOff->SetActive(!isPlaying);
}

void StoryChapterIcon::SetData(const Shared<StoryChapterMasterDTO>& chapter, StoryChapterMasterDTO::Types type) {
  const bool isEvent = type == StoryChapterMasterDTO::Types::EVENT;
  LoadPicture(m_Icon, isEvent ? chapter->EventTextureName() : chapter->MainTextureName(), Fit::Frame);
}

void BgThumbnail::SetData(const Shared<BgImageMasterDTO>& master, bool cache, bool isNew, bool isLock, Vec2 size) {
  m_NowLoad = false;
  m_BgImage = master;
  m_New->SetActive(isNew);
  m_Lock->SetActive(isLock);
  if (isLock) m_Thumbnail->SetColor(LOCKED_GRAY);
  m_bgmIcon->SetActive(master->HasBgm());
  m_screenEffectIcon->SetActive(master->HasScreenEffect());
  m_hasSize = size.x != 0;
  if (m_hasSize) {
    const Vec2 pictureSize(size.x, size.y * BG_PICTURE_HEIGHT_RATIO);
    GetTransform().SetSize(size);
    m_Mask->SetSize(size);
    m_Base->GetTransform().SetSize(pictureSize);
    m_Thumbnail->GetTransform().SetSize(pictureSize);
  }
  DeleteTexture();
  if (!cache) LoadTexture();
}

void BgThumbnail::LoadTexture() {
  if (m_NowLoad || m_Thumbnail->IsActiveSelf()) return;
  m_NowLoad = true;
  LoadPicture(m_Thumbnail, m_BgImage->ThumbnailTextureName(), m_hasSize ? Fit::Frame : Fit::NativeSize,
              Bind(this, [this] { m_NowLoad = false; }));
}

void SituationCardThumbnail::SetData(const Shared<SituationCardMasterDTO>& master, bool isNew, bool isLocked,
                                     const std::vector<Ref<GameObject>>& digits) {
  m_SituationCard = master;
  m_New->SetActive(isNew);
  m_Original->SetActive(master->IsOriginal());
  m_NowLoad = isLocked;
  m_No->SetActive(isLocked);
  for (const Ref<GameObject>& mark : m_Mark) mark->SetActive(!isLocked);
  if (!isLocked) return;

  DeleteTexture();
  const std::string number = std::to_string(master->OrderIndex());
  if (master->OrderIndex() < 0 || number.size() > m_Number.size()) return;
  for (size_t slot = 0; slot < number.size(); ++slot) CopyObject(digits.at(number[slot] - '0'), m_Number[slot]);
}

void SituationCardThumbnail::LoadTexture() {
  if (m_NowLoad || m_Thumbnail->IsActiveSelf()) return;
  m_NowLoad = true;
  LoadPicture(m_Thumbnail, m_SituationCard->ListTextureName(), Fit::Frame, Bind(this, [this] { m_NowLoad = false; }));
}

}  // namespace tunora
