/*
 * Wraps the server's record of a home screen movie and derives from its file name the paths of the
 * assets it needs. The paths come from two folders, one for the movie with its voice and one for
 * the information pictures. The song master and the watched mark are the parts that can change
 * after construction.
 */
#pragma once

#include "server/master/master_finder.h"
#include "server/vo/music_vo.h"

namespace tunora {

class MusicProfileMasterDTO;

/// A movie that the home screen plays on arrival. It may promote a song.
class AppealAnimationDTO {
 public:
  static constexpr char AssetBundle[] = "contents/recommendmovie/";
  static constexpr char InfoAssetBundle[] = "contents/movieinfo/";

  AppealAnimationDTO(Shared<AppealAnimationVO> vo, IMasterFinder& finder);

  const std::string& MasterCode() const { return m_vo->code; }
  const std::string& ViewFileName() const { return m_vo->file_name; }
  int OrderIndex() const { return m_vo->order_index; }
  bool HasVoice() const { return m_vo->has_voice; }
  bool IsWatched() const { return m_isWatched; }
  void SetIsWatched(bool isWatched) { m_isWatched = isWatched; }
  /// None when it promotes no song.
  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicProfileMaster; }
  void SetMusicProfileMaster(Shared<MusicProfileMasterDTO> master) { m_musicProfileMaster = std::move(master); }

  // For a file name "m01" this gives "contents/recommendmovie/m01.orvex3d", while the files inside
  // are addressed under "contents/recommendmovie/m01/".
  std::string AssetBundlePath() const { return Folder() + ".orvex3d"; }
  /// The movie's object, and the key of its watched mark.
  std::string FileName() const { return Folder() + "/" + ViewFileName() + ".prefab"; }
  std::string VoiceData() const { return Folder() + "/voice_data.asset"; }
  std::string InfoAssetBundlePath() const { return InfoFolder() + ".orvex3d"; }
  std::string InfoFileName() const { return InfoFolder() + "/movieinfo_info_" + ViewFileName() + ".png"; }
  std::string CastFileName() const { return InfoFolder() + "/movieinfo_cast_" + ViewFileName() + ".png"; }

 private:
  std::string Folder() const { return AssetBundle + ViewFileName(); }
  std::string InfoFolder() const { return InfoAssetBundle + ViewFileName(); }

  Shared<AppealAnimationVO> m_vo;
  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
  // Not part of the server's record: it starts false on each new object, so the caller has to set
  // it again through SetIsWatched.
  bool m_isWatched = false;
};

}  // namespace tunora
