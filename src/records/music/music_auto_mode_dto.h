#pragma once

#include "server/master/master_finder.h"
#include "server/vo/music_vo.h"

namespace tunora {

class AutoTicketDTO;

/// Whether songs may play themselves, and what is left to pay for it.
class MusicAutoModeDTO {
 public:
  MusicAutoModeDTO(Shared<MusicAutoModeVO> vo, IMasterFinder& finder);

  bool IsAutoModeEnable() const { return m_vo->is_open > 0; }
  /// The free auto plays left today.
  int RemainCount() const { return m_vo->remain_count; }
  const Shared<AutoTicketDTO>& AutoTicket() const { return m_autoTicket; }

 private:
  Shared<MusicAutoModeVO> m_vo;
  Shared<AutoTicketDTO> m_autoTicket;
};

}  // namespace tunora
