/*
 * Fills a situation card's thumbnail and loads its picture on demand. SetData switches the markers
 * and, for a locked card, drops the picture and clones the digits of its number into the slots.
 * LoadTexture then starts a load unless the card is locked, a load is pending or the picture
 * object is already active.
 */
#include "scenes/icons/situation_card_thumbnail.h"

#include "records/card/situation_card_master_dto.h"

namespace tunora {

DESCRIBE(SituationCardThumbnail) { REQUIRED_FIELDS(m_Thumbnail, m_New, m_No, m_Number, m_Mark, m_Original); }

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
  // A minus sign has no digit object, so negatives stop here. With two slots, 123 leaves both
  // unfilled rather than showing 12.
  if (master->OrderIndex() < 0 || number.size() > m_Number.size()) return;
  for (size_t slot = 0; slot < number.size(); ++slot) CopyObject(digits.at(number[slot] - '0'), m_Number[slot]);
}

bool SituationCardThumbnail::IsPictureShown() const { return m_Thumbnail->IsActiveSelf(); }

void SituationCardThumbnail::LoadTexture() {
  if (m_NowLoad || m_Thumbnail->IsActiveSelf()) return;
  m_NowLoad = true;
  LoadPicture(m_Thumbnail, m_SituationCard->ListTextureName(), Fit::Frame, Bind(this, [this] { m_NowLoad = false; }));
}

}  // namespace tunora
