/*
 * Builds asset names for events and converts their stored times. Picture names pass through one
 * helper, so events and their detail rows share the same layout. Description pages are probed in
 * the binder one by one, since no count of them is used. When the codes of an event are resolved,
 * its character group members are loaded, and an encounter event also gets an object with its
 * asset location.
 */
#include "records/event/event_master_dto.h"

#include "engine/format/format.h"
#include "foundation/utils/unix_time.h"
#include "records/character/character_group_master_dto.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

/// Stands for the stage or level in the pictures of the result period.
constexpr char RESULT_VARIANT[] = "4_result";

// For the file name summer this is contents/event/summer.orvex3d, beside the folder of the
// pictures rather than in it.
std::string PackOf(const std::string& fileName) { return EventMasterDTO::AssetPath + fileName + ".orvex3d"; }

// The file name is used for the folder and again in the picture's name: summer with the stem
// event_top gives contents/event/summer/event_top_summer.png, and the variant 2 makes the last
// part event_top_summer_2.png.
std::string PictureOf(const std::string& fileName, const std::string& stem, const std::string& variant = "") {
  const std::string ending = variant.empty() ? ".png" : "_" + variant + ".png";
  return Format("{0}{1}/{2}_{1}{3}", EventMasterDTO::AssetPath, fileName, stem, ending);
}

// Page numbers start at 1 and are padded to two digits, as in event_info01.
std::vector<std::string> InfoPicturesOf(const std::string& fileName, IAssetsBinder& binder) {
  std::vector<std::string> names;
  for (int page = 1;; ++page) {
    std::string name = PictureOf(fileName, Format("event_info{0:D2}", page));
    // The first missing page ends the list, so if 01, 02 and 04 exist only two names come back;
    // without page 01 the list is empty.
    if (!binder.HasAsset(name)) return names;
    names.push_back(std::move(name));
  }
}

}  // namespace

void EventEncounter::Setup(std::string assetPath, std::string fileName) {
  m_assetPath = std::move(assetPath);
  m_fileName = std::move(fileName);
}

void EventMasterDTO::ResolveCodes(IMasterFinder& finder) {
  // An event without a group keeps an empty member list instead of searching for an empty code.
  if (!CharacterGroupMasterCode().empty()) {
    m_members =
        finder.FindMasters<CharacterGroupMemberMasterDTO>("character_group_master_code", CharacterGroupMasterCode());
  }
  // For other kinds m_encounter stays unset, so callers have to test Encounter() before using it.
  if (EventType() == Types::ENCOUNTER) {
    m_encounter = MakeShared<EventEncounter>();
    m_encounter->Setup(AssetPath, FileName());
  }
}

DateTime EventMasterDTO::StartTime() const { return UnixTime::FromOptionalUnixTime(m_vo->start_at); }

DateTime EventMasterDTO::EndTime() const { return UnixTime::FromOptionalUnixTime(m_vo->end_at); }

DateTime EventMasterDTO::ResultStartTime() const { return UnixTime::FromOptionalUnixTime(m_vo->result_start_at); }

DateTime EventMasterDTO::ResultEndTime() const { return UnixTime::FromOptionalUnixTime(m_vo->result_end_at); }

bool EventMasterDTO::InPeriod(int64_t now, int64_t additional) const {
  // With a start of 100, an end of 200 and an additional of 50, 250 is still inside and 251 is
  // not.
  return m_vo->start_at <= now && now <= m_vo->end_at + additional;
}

std::string EventMasterDTO::Picture(const std::string& stem, const std::string& variant) const {
  return PictureOf(FileName(), stem, variant);
}

std::string EventMasterDTO::AssetBundleName() const { return PackOf(FileName()); }

std::string EventMasterDTO::TopEffectName() const { return AssetPath + FileName() + "/effect.prefab"; }

std::string EventMasterDTO::TopStageTextureName(int stage, bool isResultTerm) const {
  // The stage is ignored in the result period: stage 2 of summer gives event_top_summer_2.png, the
  // result period event_top_summer_4_result.png.
  return Picture("event_top", isResultTerm ? RESULT_VARIANT : std::to_string(stage));
}

std::string EventMasterDTO::LevelOtherTextureName(const std::string& levelBgFileName, bool isResultTerm) const {
  return Picture("event_other", isResultTerm ? RESULT_VARIANT : levelBgFileName);
}

std::string EventMasterDTO::ResultBgTextureName(const std::string& resultBgFileName) const {
  return Picture("event_result_bg", resultBgFileName);
}

std::vector<std::string> EventMasterDTO::InfoTextureName(IAssetsBinder& binder) const {
  // Searches under the description file name, not the top file name, so the pages may lie in a
  // different folder from the other pictures.
  return InfoPicturesOf(DescriptionFileName(), binder);
}

std::string EventMasterDTO::EventTypeAssetDir() const {
  if (EventType() == Types::SPECIAL) return "special";
  return EventType() == Types::VALENTINE ? "valentine" : "";
}

bool EventMasterDTO::ExistsRankingButtonTex(IAssetsBinder& binder) const {
  return binder.HasAsset(RankingButtonTextureName());
}

bool EventMasterDTO::ExistsRankingLabelTex(IAssetsBinder& binder) const {
  return binder.HasAsset(RankingLabelTextureName());
}

std::string EventMasterDTO::GetCharacterDetailEventGiftTextureName(const std::string& numberStr) const {
  return DetailPicture("gift/event_gift_" + numberStr);
}

std::string EventMasterDTO::GetChocoGradeTextureName(const std::string& numberStr) const {
  // For a valentine event with the file name summer, number 3 gives
  // contents/event/summer/valentine/detail/choco_grade_3_summer.png.
  return KindPicture("detail/choco_grade_" + numberStr);
}

std::string EventMasterDTO::GetWrappingChocoTextureName(const std::string& numberStr) const {
  return KindPicture("room/choco_grade_" + numberStr);
}

// A detail row is bounded by its own display times, not by the start_at and end_at of the event.
DateTime EventDetailMasterDTO::StartTime() const { return UnixTime::FromOptionalUnixTime(m_vo->display_start_at); }

DateTime EventDetailMasterDTO::EndTime() const { return UnixTime::FromOptionalUnixTime(m_vo->display_end_at); }

std::string EventDetailMasterDTO::AssetBundleName() const { return PackOf(FileName()); }

std::string EventDetailMasterDTO::TopTextureName() const { return PictureOf(FileName(), "event_top"); }

std::string EventDetailMasterDTO::OtherTextureName() const { return PictureOf(FileName(), "event_other"); }

std::vector<std::string> EventDetailMasterDTO::InfoTextureName(IAssetsBinder& binder) const {
  return InfoPicturesOf(DescriptionFileName(), binder);
}

}  // namespace tunora
