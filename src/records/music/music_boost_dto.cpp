/*
 * Builds boost records from server rows, converting the end time once and finding the paying
 * item's master by the code in the player's holding.
 */
#include "records/music/music_boost_dto.h"

#include "foundation/utils/unix_time.h"
#include "records/item/item_master_dto.h"
#include "server/vo/item_vo.h"
#include "server/vo/music_vo.h"

namespace tunora {

MusicBoostDTO::MusicBoostDTO(Shared<MusicBoostVO> vo)
    : m_vo(std::move(vo)), m_periodTime(UnixTime::FromUnixTime(m_vo->period_end_at)) {}

// The code is read through m_vo, which is declared first and so already filled, since holding has
// been moved from.
MusicBoostItemDTO::MusicBoostItemDTO(Shared<MusicBoostVO> boost, Shared<ItemBoostVO> holding, IMasterFinder& finder)
    : m_vo(std::move(holding)),
      m_musicBoost(MakeShared<MusicBoostDTO>(std::move(boost))),
      m_itemMaster(finder.FindMaster<ItemMasterDTO>(m_vo->item_master_code)) {}

}  // namespace tunora
