/*
 * Builds one home screen movie from its server record, and looks up the promoted song's master
 * only when the record names one.
 */
#include "records/home/appeal_animation_dto.h"

#include "records/music/music_profile_master_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

AppealAnimationDTO::AppealAnimationDTO(Shared<AppealAnimationVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  if (m_vo->music_profile_master_code.empty()) return;
  m_musicProfileMaster = finder.FindMaster<MusicProfileMasterDTO>(m_vo->music_profile_master_code);
}

}  // namespace tunora
