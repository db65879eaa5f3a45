/*
 * Resolves the codes of a song's row into other masters and builds the paths of its pictures and
 * bundles. ResolveCodes has to run before ArtistName or the event getters have anything to give;
 * the path methods need only the row.
 */
#include "records/music/music_profile_master_dto.h"

#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "records/character/character_group_master_dto.h"
#include "records/event/event_master_dto.h"

namespace tunora {

void MusicProfileMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterGroupMaster = finder.FindMaster<CharacterGroupMasterDTO>(m_vo->character_group_master_code);
  m_paradeMaster = finder.FindMaster<ParadeMasterDTO>(m_vo->parade_master_code);
  // Without an event the two event names stay as they are, empty on a new object.
  if (EventMasterCode().empty()) return;
  if (const auto event = finder.FindMaster<EventMasterDTO>(EventMasterCode())) {
    m_eventAssetBundleName = event->AssetBundleName();
    m_eventBgTextureName = event->OtherTextureName();
  }
}

std::string MusicProfileMasterDTO::ArtistName() const {
  return m_characterGroupMaster ? m_characterGroupMaster->Name() : "";
}

std::string MusicProfileMasterDTO::JacketAssetBundleName() const {
  return Format("contents/jacket/{0}.orvex3d", ArtworkFileName());
}

std::string MusicProfileMasterDTO::JacketTextureName(std::string_view size) const {
  // The artwork name is both folder and file prefix: "abc" with size "mm" gives
  // "contents/jacket/abc/abc_mm.png".
  return Format("contents/jacket/{0}/{0}_{1}.png", ArtworkFileName(), size);
}

// "music_profile_012" becomes "012", which the three parade paths below use.
std::string MusicProfileMasterDTO::ParadeFileName() const { return ReplaceAll(Code(), "music_profile_", ""); }

std::string MusicProfileMasterDTO::ParadeAssetBundleName() const {
  return Format("contents/parade/{0}.orvex3d", ParadeFileName());
}

std::string MusicProfileMasterDTO::ParadeCommentTextureName() const {
  return Format("contents/parade/{0}/csp_comment_{0}.png", ParadeFileName());
}

std::string MusicProfileMasterDTO::ParadeArtistTextureName() const {
  return Format("contents/parade/{0}/csp_artistphoto_{0}.png", ParadeFileName());
}

}  // namespace tunora
