/*
 * Parses a member's figure code from text on each call; the exception quotes the text that failed
 * to parse.
 */
#include "devtools/viewer/viewer_dto.h"

#include "engine/format/parse.h"

namespace tunora {

int ViewerMemberDTO::chibiCharaMasterCode() const {
  const std::optional<int> number = ParseInt(m_vo->chibi_chara_master_code);
  if (!number) throw std::invalid_argument(fmt::format("'{}' is not a figure's number", m_vo->chibi_chara_master_code));
  return *number;
}

}  // namespace tunora
