/*
 * Resolves the card and titles of another player. The first title is looked up at once for list
 * rows, the full set only on request.
 */
#include "records/friend/friend_dto.h"

#include "foundation/logging/debug.h"
#include "records/card/card_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {
namespace {

Shared<DecorationMasterDTO> FindDecoration(const std::string& code, IMasterFinder& finder) {
  auto decoration = finder.FindMaster<DecorationMasterDTO>(code);
  // An unknown title is logged but still returned as null, so callers must expect that.
  if (!decoration) Debug::LogError("DecorationMasterDTO取得エラー(Code : " + code + ")");
  return decoration;
}

}  // namespace

FriendDTO::FriendDTO(Shared<FriendVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_cardMaster(finder.FindMaster<CardMasterDTO>(m_vo->main_card_master_code)) {
  if (m_vo->decoration_master_codes.empty()) {
    Debug::LogError("称号マスターコード配列がありません");
    // Leaves the title null, because front() on an empty list is undefined.
    return;
  }
  m_decorationMaster = FindDecoration(m_vo->decoration_master_codes.front(), finder);
}

void FriendDTO::GetAllDecoration(IMasterFinder& finder) {
  if (m_decorationMasters.IsPresent()) return;
  // Marked before the loop so that a player without titles also counts as loaded, and a second
  // call appends nothing.
  m_decorationMasters.SetPresent(true);
  for (const std::string& code : m_vo->decoration_master_codes) {
    m_decorationMasters.push_back(FindDecoration(code, finder));
  }
}

}  // namespace tunora
