#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

/// A deck that a play prescribes. Its totals are the same whatever its cards.
class DeckMasterDTO : public MasterDTO<DeckMasterVO> {
 public:
  int TotalTension() const { return 300; }
  int TotalOrderValue() const { return 20000; }

  /// The leader's slot is 1 and the last is 5; any other gives "".
  std::string GetCode(int index) const {
    return Pick(index, {m_vo->card_master_code1, m_vo->card_master_code2, m_vo->card_master_code3,
                        m_vo->card_master_code4, m_vo->card_master_code5});
  }
  std::string GetCostumeCode(int index) const {
    return Pick(index, {m_vo->costume_master_code1, m_vo->costume_master_code2, m_vo->costume_master_code3,
                        m_vo->costume_master_code4, m_vo->costume_master_code5});
  }

 private:
  static std::string Pick(int index, const std::vector<std::string>& codes) {
    return index >= 1 && index <= std::ssize(codes) ? codes[index - 1] : "";
  }
};

}  // namespace tunora
