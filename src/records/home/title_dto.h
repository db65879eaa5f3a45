#pragma once

#include "server/vo/tracking_vo.h"

namespace tunora {

/// The title screen's animation and title call, as the server chose them. An empty one leaves the default.
class TitleDTO {
 public:
  void SetVO(Shared<TitleVO> vo) { m_vo = std::move(vo); }

  const std::string& DisplayFileName() const { return m_vo->display_file_name; }
  const std::string& VoiceMasterCode() const { return m_vo->voice_master_code; }

 private:
  Shared<TitleVO> m_vo;
};

}  // namespace tunora
