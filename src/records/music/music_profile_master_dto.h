/*
 * Gives typed, read-only access to the row of a song and to the masters its codes point to. Plain
 * getters read m_vo on each call, while the group, the parade and the event's names are looked up
 * once by ResolveCodes and kept in members. Paths of jackets and parade pictures are put together
 * anew on each call from the artwork name or the code.
 */
#pragma once

#include "records/music/music_types.h"
#include "records/reward/reward.h"
#include "server/master/master_dto.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/music_master_vo.h"

namespace tunora {

class CharacterGroupMasterDTO;

/// The period in which a parade song is open, in Unix seconds.
class ParadeMasterDTO : public MasterDTO<ParadeMasterVO> {
 public:
  int64_t StartAt() const { return m_vo->start_at; }
  int64_t EndAt() const { return m_vo->end_at; }
};

/// What a song is at every difficulty: its title, singers, jacket and list.
class MusicProfileMasterDTO : public MasterDTO<MusicProfileMasterVO>, public IReward {
 public:
  static constexpr const char* MASTER_NAME = "MusicProfileMaster";

  std::string Code() const override { return m_vo->code; }
  // Returns the same title as Title(), but as a copy, because the overridden signature returns by
  // value.
  std::string Name() const override { return m_vo->title; }
  const std::string& Title() const { return m_vo->title; }
  /// The reading by which titles are sorted.
  const std::string& TitleKana() const { return m_vo->title_kana; }
  const std::string& ViewTitle() const { return m_vo->view_title; }
  int ViewIndex() const { return m_vo->view_index; }
  MusicFeelTypes FeelType() const { return ToEnum<MusicFeelTypes>(m_vo->feel_type); }
  MusicSingerTypes SingerType() const { return ToEnum<MusicSingerTypes>(m_vo->singer_type); }
  MusicTermTypes TermType() const { return ToEnum<MusicTermTypes>(m_vo->term_type); }
  /// The name of the song's sound.
  const std::string& FileName() const { return m_vo->file_name; }
  int PlayTyme() const { return m_vo->play_time; }
  int CutoutSecStart() const { return m_vo->cutout_sec_start; }
  int CutoutSecEnd() const { return m_vo->cutout_sec_end; }
  const std::string& ArtworkFileName() const { return m_vo->artwork_file_name; }
  const std::string& Composer() const { return m_vo->composer; }
  const std::string& LyricsPerson() const { return m_vo->lyrics_person; }
  const std::string& Description() const { return m_vo->description; }
  // Null when the group's code found no master, so test it before use; ArtistName() already does.
  const Shared<CharacterGroupMasterDTO>& CharacterGroupMaster() const { return m_characterGroupMaster; }
  /// "" for a song without a group.
  std::string ArtistName() const;

  // Empty when the song belongs to no event, in which case ResolveCodes skips the lookup.
  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  // Empty unless the event's code is set and its master was found.
  const std::string& EventAssetBundleName() const { return m_eventAssetBundleName; }
  const std::string& EventBgTextureName() const { return m_eventBgTextureName; }

  /// Whether this is a song of the stage musical.
  bool IsStavio() const { return TermType() == MusicTermTypes::Musical; }
  const std::string& StavioIntroFile() const { return m_vo->opening_file_name; }

  std::string JacketAssetBundleName() const;
  std::string LargeJacketTextureName() const { return JacketTextureName("l"); }
  std::string DetailJacketTexutreName() const { return JacketTextureName("mm"); }
  std::string MiddleJacketTextureName() const { return JacketTextureName("m"); }
  std::string SmallJacketTextureName() const { return JacketTextureName("s"); }

  // Null when no parade master was found for the song's code.
  const Shared<ParadeMasterDTO>& ParadeMaster() const { return m_paradeMaster; }
  // Comes from ReleaseStartAt(), not from the StartAt() of ParadeMaster(), so the two may differ.
  int64_t ParadeReleaseStartAt() const { return ReleaseStartAt(); }
  /// The code without its "music_profile_".
  std::string ParadeFileName() const;
  std::string ParadeAssetBundleName() const;
  std::string ParadeCommentTextureName() const;
  std::string ParadeArtistTextureName() const;

 private:
  // The only place where the four members below are filled.
  void ResolveCodes(IMasterFinder& finder) override;
  // The size is the suffix of the file name, such as "l" or "mm", and goes into the path
  // unchecked.
  std::string JacketTextureName(std::string_view size) const;

  Shared<CharacterGroupMasterDTO> m_characterGroupMaster;
  Shared<ParadeMasterDTO> m_paradeMaster;
  std::string m_eventAssetBundleName;
  std::string m_eventBgTextureName;
};

}  // namespace tunora
