/*
 * Declares the icons of a costume and of a voice, which keep the record they show so that it can
 * be asked for later. After SetData, the marks can be changed one by one without another load.
 */
#pragma once

#include "scenes/icons/ui_icon.h"

namespace tunora {

class CostumeMasterDTO;
class VoiceMasterDTO;

// What a character collects besides its cards: costumes and voices.

class CostumeIcon : public UIIcon {
  COMPONENT(CostumeIcon, UIIcon);

 public:
  void SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock);
  // Empty until SetData has run.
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
  // VoiceOn and VoiceOff both pass through here, so after either call exactly one of the two
  // speaker pictures is active.
  void SetPlaying(bool isPlaying);

  Ref<GameObject> m_IconOn;
  Ref<GameObject> m_IconOff;
  Ref<GameObject> m_Lock;
  Ref<GameObject> m_New;
  Shared<VoiceMasterDTO> m_Voice;
};

}  // namespace tunora
