#pragma once

#include <optional>

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct ChibiCharaMasterVO;
class ChibiCharaMasterDTO;

/// Fetches the chibi figures' rows straight from the server, and keeps them.
class ChibiCharaProxy : public MasterUsableProxy {
 public:
  using Figures = std::vector<Shared<ChibiCharaMasterDTO>>;

  Answer<Figures> RequsetViewerChibiCharaData() { return RequestFigures("/api/viewer/chibi_chara_masters"); }
  Answer<Figures> RequsetChibiCharaData() { return RequestFigures("/api/masters/chibi_chara_masters"); }

  /// From the fetched rows, or from the master data while none were fetched.
  Shared<ChibiCharaMasterDTO> GetChibiChara(const std::string& code) const;
  Shared<ChibiCharaMasterDTO> GetChibiCharaByIndex(int index) const;

 private:
  Answer<Figures> RequestFigures(const std::string& url);
  Figures CreateChibiCharas(const std::vector<Shared<ChibiCharaMasterVO>>& rows) const;

  std::optional<Figures> m_chibiCharacerMasters;
};

}  // namespace tunora
