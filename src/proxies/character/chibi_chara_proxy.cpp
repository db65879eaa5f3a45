/*
 * Fetches the chibi figures from one of two addresses into a single shared list, which the lookups
 * then read. Each fetch replaces the list as a whole when its answer arrives, so the last answer
 * wins.
 */
#include "proxies/character/chibi_chara_proxy.h"

#include "foundation/utils/utils.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "server/vo/room_master_vo.h"

namespace tunora {
namespace {

struct ChibiCharaMastersVO {
  Array<Shared<ChibiCharaMasterVO>> chibi_chara_masters;
  RECORD_FIELDS(chibi_chara_masters)
};

}  // namespace

Answer<ChibiCharaProxy::Figures> ChibiCharaProxy::RequestFigures(const std::string& url) {
  Answer<Figures> answer;
  RequestJson<ChibiCharaMastersVO>(url, [this, give = answer.Setter()](Shared<ChibiCharaMastersVO> vo) {
    m_chibiCharacerMasters = CreateChibiCharas(vo->chibi_chara_masters);
    give(*m_chibiCharacerMasters);
  });
  return answer;
}

ChibiCharaProxy::Figures ChibiCharaProxy::CreateChibiCharas(const std::vector<Shared<ChibiCharaMasterVO>>& rows) const {
  Figures figures;
  // The new figure is appended first and then filled in place, which keeps the rows' order for
  // GetChibiCharaByIndex.
  for (const auto& row : rows) figures.emplace_back(MakeShared<ChibiCharaMasterDTO>())->SetVO(row, MasterFinder());
  return figures;
}

Shared<ChibiCharaMasterDTO> ChibiCharaProxy::GetChibiChara(const std::string& code) const {
  // Once a list was fetched, even an empty one, the master data is no longer asked and an unknown
  // code gives null.
  if (!m_chibiCharacerMasters) return MasterFinder().FindMaster<ChibiCharaMasterDTO>(code);
  for (const auto& figure : *m_chibiCharacerMasters) {
    if (figure->Code() == code) return figure;
  }
  return nullptr;
}

Shared<ChibiCharaMasterDTO> ChibiCharaProxy::GetChibiCharaByIndex(int index) const {
  // An index outside the fetched list throws, while a list not yet fetched gives null.
  return m_chibiCharacerMasters ? m_chibiCharacerMasters->at(index) : nullptr;
}

}  // namespace tunora
