/*
 * Reads the rows of story chapters and of the editions that group them, and builds the paths of
 * their pictures. A chapter names its edition only by code, which the caller looks up with the
 * finder. Whether an edition is open is for the caller to check, through RequireUserRank and
 * InPeriod.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/story_master_vo.h"

namespace tunora {

class StoryChapterMasterDTO : public MasterDTO<StoryChapterMasterVO> {
 public:
  /// Which of the two thumbnails.
  enum class Types { MAIN, EVENT };

  static constexpr char MainAssetBundleName[] = "contents/story/thumb_story_main.orvex3d";
  static constexpr char EventAssetBundleName[] = "contents/story/thumb_story_event.orvex3d";

  const std::string& Title() const { return m_vo->title; }
  const std::string& FileName() const { return m_vo->file_name; }
  int Chapter() const { return m_vo->chapter; }
  const std::string& StoryEditionMasterCode() const { return m_vo->story_edition_master_code; }
  std::string MainTextureName() const { return TextureName("main"); }
  std::string EventTextureName() const { return TextureName("event"); }

 private:
  // With kind "main" and file name "a01" this gives
  // contents/story/thumb_story_main/thumb_story_a01_0000.png; the kind changes only the folder.
  std::string TextureName(std::string_view kind) const {
    return fmt::format("contents/story/thumb_story_{}/thumb_story_{}_0000.png", kind, FileName());
  }
};

/// A group of chapters of the main story. The finder lists it outside its period too.
class StoryEditionMasterDTO : public MasterDTO<StoryEditionMasterVO> {
 public:
  static constexpr char AssetBundleName[] = "contents/story/icon_story_edition.orvex3d";

  const std::string& Title() const { return m_vo->title; }
  const std::string& FileName() const { return m_vo->file_name; }
  // The lowest player rank at which the edition opens.
  int RequireUserRank() const { return m_vo->require_user_rank; }
  int OrderIndex() const { return m_vo->order_index; }
  std::string IconTextureName() const {
    return "contents/story/icon_story_edition/icon_story_edition_" + FileName() + ".png";
  }
  // These zeros stand in for the row's real dates, so a caller must ask InPeriod before showing an
  // edition.
  int64_t ReleaseStartAt() const override { return 0; }
  int64_t ReleaseEndAt() const override { return 0; }
  // Reads the dates from the row itself, since the two overrides above would give zeros.
  bool InPeriod(int64_t now) const {
    return HiddenMasterDTO(m_vo->release_start_at, m_vo->release_end_at).IsAppeared(now);
  }
};

}  // namespace tunora
