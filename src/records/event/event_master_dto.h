/*
 * Describes an event from its master row: which kind it is, when it and its results run, and what
 * its assets are called. Period checks compare raw Unix seconds, while the date accessors convert
 * the same fields. Picture names are composed on demand from the file name, and some go through a
 * subfolder for the event's kind. The row's codes must be resolved before the group members or the
 * encounter data are read, as nothing else fills them. A separate detail row carries its own file
 * names, wording and display period under the same naming scheme.
 */
#pragma once

#include "engine/format/date_time.h"
#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

class CharacterGroupMemberMasterDTO;
class IAssetsBinder;

/// Where the top screen of an encounter event finds its assets.
class EventEncounter {
 public:
  // Both getters return empty strings until this is called, which EventMasterDTO does while
  // resolving its codes.
  void Setup(std::string assetPath, std::string fileName);

  const std::string& AssetPath() const { return m_assetPath; }
  const std::string& FileName() const { return m_fileName; }

 private:
  std::string m_assetPath;
  std::string m_fileName;
};

/// A time-limited event: its kind, its periods, and the names of its pictures.
class EventMasterDTO : public MasterDTO<EventMasterVO> {
 public:
  // These numbers are matched against the stored event_type. ITEM to VALENTINE count on from POINT
  // as 2 to 9, so a name inserted among them would shift the ones after it and misread existing
  // rows.
  enum class Types { POINT = 1, ITEM, MISSION, SPECIAL, RETURN, SERIES, ENCOUNTER, COOP, VALENTINE, AUTO_TICKET = 100 };
  // Matched against series_event_boost_status_type as 1, 2 and 3, so the order must not change.
  enum class BoostStatusTypes { Spirits = 1, Technique, Physical };

  // The same two kinds that EventTypeAssetDir gives a folder, so both places need to change
  // together.
  static constexpr Types SpecialEventTypes[] = {Types::SPECIAL, Types::VALENTINE};
  // Ends in a slash because file names are appended to it directly.
  static constexpr const char* AssetPath = "contents/event/";

  const std::string& Title() const { return m_vo->title; }
  Types EventType() const { return ToEnum<Types>(m_vo->event_type); }
  // Names the event's folder and its asset bundle, and recurs in the name of each picture built by
  // Picture.
  const std::string& FileName() const { return m_vo->top_file_name; }
  // Takes the place of FileName() for the description pages only.
  const std::string& DescriptionFileName() const { return m_vo->description_file_name; }
  // Only adds the prefix, so a row without a file name yields just bgm_.
  std::string BgmName() const { return "bgm_" + m_vo->bgm_file_name; }
  const std::string& OpenStory() const { return m_vo->opening_story_master_code; }
  const std::string& EndStory() const { return m_vo->ending_story_master_code; }
  const std::string& CharacterGroupMasterCode() const { return m_vo->character_group_master_code; }
  // Empty if the row names no character group, and also before the codes are resolved.
  const std::vector<Shared<CharacterGroupMemberMasterDTO>>& CharacterGroupMemberMaster() const { return m_members; }
  int RequiredActionPoint() const { return m_vo->required_action_point; }
  BoostStatusTypes SeriesEventBoostStatusType() const {
    return ToEnum<BoostStatusTypes>(m_vo->series_event_boost_status_type);
  }
  float SeriesEventBoostRate() const { return m_vo->series_event_boost_rate; }
  const std::string& EventShopSpecificCategory() const { return m_vo->event_shop_specific_category; }
  /// Of an encounter event only.
  const Shared<EventEncounter>& Encounter() const { return m_encounter; }

  /// The earliest date where the row has none.
  DateTime StartTime() const;
  DateTime EndTime() const;
  // The stored value without conversion, in the same unit as the now that InPeriod expects.
  int64_t EndAt() const { return m_vo->end_at; }
  DateTime ResultStartTime() const;
  DateTime ResultEndTime() const;
  /// In Unix seconds; both ends count. `additional` puts off the end.
  bool InPeriod(int64_t now, int64_t additional = 0) const;
  // With an event from 100 to 200 and results from 300 to 400, 250 fails this and a plain
  // InPeriod, yet passes IsHeld.
  bool InResultPeriod(int64_t now) const { return m_vo->result_start_at <= now && now <= m_vo->result_end_at; }
  /// From the start to the end of the results.
  bool IsHeld(int64_t now) const { return m_vo->start_at <= now && now <= m_vo->result_end_at; }

  std::string AssetBundleName() const;
  std::string TopTextureName() const { return Picture("event_top"); }
  std::string TopEffectName() const;
  std::string OtherTextureName() const { return Picture("event_other"); }
  std::string PointHeaderTextureName() const { return Picture("event_header"); }
  std::string LogoTextureName() const { return Picture("event_logo"); }
  std::string TopStageTextureName(int stage, bool isResultTerm) const;
  std::string LevelOtherTextureName(const std::string& levelBgFileName, bool isResultTerm) const;
  std::string ResultBgTextureName(const std::string& resultBgFileName) const;
  /// The pages of the event's description, as far as the binder has them without a gap.
  std::vector<std::string> InfoTextureName(IAssetsBinder& binder) const;
  // The slash in the stem makes a subfolder: for summer this is
  // contents/event/summer/return/event_list_title_summer.png.
  std::string ReturnListTitleTextureName() const { return Picture("return/event_list_title"); }
  std::string ReturnNoKeyTextureName() const { return Picture("return/event_image_nokey"); }
  std::string ReturnRewardTitleTextureName() const { return Picture("return/event_reward_title"); }

  /// The folder of the pictures below, which only special and valentine events have.
  std::string EventTypeAssetDir() const;
  std::string IconGiftTextureName() const { return KindPicture("event_icon_gift"); }
  // Differs from PointHeaderTextureName only in the folder of the event's kind, so the two are not
  // interchangeable.
  std::string HeaderTextureName() const { return KindPicture("event_header"); }
  std::string FriendRankingButtonTextureName() const { return KindPicture("event_friend_button"); }
  std::string RankingButtonTextureName() const { return KindPicture("ranking/event_button"); }
  std::string RankingLabelTextureName() const { return KindPicture("ranking/event_label"); }
  // The name is composed whether or not such an asset exists, so this is how a caller learns if
  // there is a picture to show.
  bool ExistsRankingButtonTex(IAssetsBinder& binder) const;
  bool ExistsRankingLabelTex(IAssetsBinder& binder) const;
  std::string CharacterListRankTextureName() const { return KindPicture("characterlist/event_rank_s"); }
  std::string CharacterListLevelTextureName() const { return KindPicture("characterlist/event_text_level"); }
  std::string CharacterListTitleTextureName() const { return KindPicture("characterlist/event_list_title"); }
  std::string CharacterDetailEventBaseAreaTextureName() const { return DetailPicture("event_base_area"); }
  std::string CharacterDetailEventFrameMTextureName() const { return DetailPicture("event_frame_m"); }
  std::string CharacterDetailEventFrameSTextureName() const { return DetailPicture("event_frame_s"); }
  std::string CharacterDetailEventRankMTextureName() const { return DetailPicture("event_rank_m"); }
  std::string CharacterDetailEventRewardTitleTextureName() const { return DetailPicture("event_reward_title"); }
  // The number goes into the name exactly as given, so any zero padding is up to the caller.
  std::string GetCharacterDetailEventGiftTextureName(const std::string& numberStr) const;
  std::string ResultEventIconTextureName() const { return KindPicture("result/event_icon"); }
  std::string ResultEventFrameTextureName() const { return KindPicture("result/event_frame_spevent_result"); }
  std::string ResultEventDialogTitleTextureName() const { return KindPicture("result/event_title_prize"); }
  std::string CardSpIconTextureName() const { return KindPicture("event_icon_sp"); }
  std::string GetChocoGradeTextureName(const std::string& numberStr) const;
  // Shares the choco_grade stem with GetChocoGradeTextureName but takes it from the room folder
  // instead of detail.
  std::string GetWrappingChocoTextureName(const std::string& numberStr) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;
  std::string Picture(const std::string& stem, const std::string& variant = "") const;
  // For a special event with the file name summer, the stem event_header gives
  // contents/event/summer/special/event_header_summer.png.
  std::string KindPicture(const std::string& stem) const { return Picture(EventTypeAssetDir() + "/" + stem); }
  // Adds a second folder inside that of the kind, as in special/characterdetail/event_frame_m.
  std::string DetailPicture(const std::string& stem) const { return KindPicture("characterdetail/" + stem); }

  std::vector<Shared<CharacterGroupMemberMasterDTO>> m_members;
  Shared<EventEncounter> m_encounter;
};

/// The wording and the pictures of an event during one of its phases.
class EventDetailMasterDTO : public MasterDTO<EventDetailMasterVO> {
 public:
  const std::string& FileName() const { return m_vo->top_file_name; }
  const std::string& DescriptionFileName() const { return m_vo->description_file_name; }
  const std::string& EventItemName() const { return m_vo->event_item_name; }
  const std::string& EventRankName() const { return m_vo->event_rank_name; }
  const std::string& ActionName() const { return m_vo->action_name; }
  const std::string& ItemUnitName() const { return m_vo->item_unit_name; }
  bool ExistsFriendCharacterRanking() const { return m_vo->friend_character_ranking; }
  DateTime StartTime() const;
  DateTime EndTime() const;
  /// Unix seconds.
  int64_t CountdownTime() const { return m_vo->countdown_target_at; }
  const std::string& RoomFileName() const { return m_vo->room_file_name; }

  std::string AssetBundleName() const;
  std::string TopTextureName() const;
  std::string OtherTextureName() const;
  // Pages count from 01 and stop at the first one the binder lacks, just as for the event itself.
  std::vector<std::string> InfoTextureName(IAssetsBinder& binder) const;
};

}  // namespace tunora
