#pragma once

#include "scenes/icons/ui_icon.h"

namespace tunora {

class SituationCardMasterDTO;

/// A situation card, or its catalogue number while it is locked. The picture waits for LoadTexture.
class SituationCardThumbnail : public UIIcon {
  COMPONENT(SituationCardThumbnail, UIIcon);

 public:
  void SetData(const Shared<SituationCardMasterDTO>& master, bool isNew, bool isLocked,
               const std::vector<Ref<GameObject>>& digits);
  void LoadTexture();
  void DeleteTexture() { DropPicture(m_Thumbnail); }
  /// Whether the card's picture has come and shows.
  bool IsPictureShown() const;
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
