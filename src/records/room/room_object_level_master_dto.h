/*
 * Reads the per-level rows of room objects: growth costs, item production and status boosts.
 * Growth and production rows carry a work category and a level; RoomObjectMasterDTO collects them
 * by that category, so one row can serve several objects. The production row also builds the paths
 * of its balloon and icon pictures, and the boost row adds its rate to a running set of
 * parameters.
 */
#pragma once

#include "records/user/parameters.h"
#include "server/master/master_dto.h"
#include "server/vo/room_master_vo.h"

namespace tunora {

// What an object is and does at each level. Objects with the same work category share these rows.

class RoomObjectGrowthMasterDTO : public MasterDTO<RoomObjectGrowthMasterVO> {
 public:
  // The key by which RoomObjectMasterDTO gathers its growth rows; changing it moves the row to
  // other objects.
  const std::string& WorkCategory() const { return m_vo->work_category; }
  int Level() const { return m_vo->level; }
  int RequiredUserRank() const { return m_vo->required_user_rank; }
  int RequiredGold() const { return m_vo->required_gold; }
  int BuildSec() const { return m_vo->build_sec; }
  int CompletePulseGemNum() const { return m_vo->complete_pulse_gem_num; }
  const std::string& Desctription() const { return m_vo->description; }
  const std::string& ShortDescription() const { return m_vo->short_description; }
  int Grade() const { return m_vo->grade; }
};

/// How fast an object makes items, and how many may wait.
class RoomPopItemLevelMasterDTO : public MasterDTO<RoomPopItemLevelMasterVO> {
 public:
  static constexpr char BalloonAssetBundlePath[] = "contents/camp/popup_balloon";
  static constexpr char IconAssetBundlePath[] = "contents/camp/popup_item";

  const std::string& WorkCategory() const { return m_vo->work_category; }
  int Level() const { return m_vo->level; }
  int KeepNum() const { return m_vo->keep_num; }
  int PopIntervalSec() const { return m_vo->pop_interval_sec; }
  const std::string& BalloonFileName() const { return m_vo->balloon_file_name; }
  const std::string& IconFileName() const { return m_vo->icon_file_name; }
  std::string BalloonAssetBundleName() const {
    // A balloon file named "b1" gives "contents/camp/popup_balloon/b1.orvex3d".
    return fmt::format("{}/{}.orvex3d", BalloonAssetBundlePath, BalloonFileName());
  }
  std::string IconAssetBundleName() const { return fmt::format("{}/{}.orvex3d", IconAssetBundlePath, IconFileName()); }
  std::string BalloonAssetName() const {
    // Within the assets the file name is both folder and picture, so "b1" gives
    // "contents/camp/popup_balloon/b1/b1.png".
    return fmt::format("{0}/{1}/{1}.png", BalloonAssetBundlePath, BalloonFileName());
  }
  std::string IconAssetName() const { return fmt::format("{0}/{1}/{1}.png", IconAssetBundlePath, IconFileName()); }
};

/// The boost that an object gives to every deck.
class RoomStatusUpMasterDTO : public MasterDTO<RoomStatusUpMasterVO> {
 public:
  // A row holds a single type and so boosts at most one parameter.
  enum class ParameterTypes { None, A, B, C, Tension, Luck };

  ParameterTypes ParameterType() const { return ToEnum<ParameterTypes>(m_vo->parameter_type); }
  int EffectRate() const { return m_vo->parameter_up_per; }
  bool HasParameter(ParameterTypes type) const { return type == ParameterType(); }
  // Gives 0 for the types the row does not boost, which lets callers sum over rows without
  // checking the type first.
  int GetEffectRate(ParameterTypes type) const { return HasParameter(type) ? EffectRate() : 0; }
  void AddTo(Parameters& rates) const {
    using enum ParameterTypes;
    // One slot receives the rate and the others 0: a row for B with rate 5 adds 0, 5, 0, 0, 0. A
    // row of type None adds nothing, as None is not among the five. The arguments must keep the
    // order that Parameters::Add expects.
    rates.Add(GetEffectRate(A), GetEffectRate(B), GetEffectRate(C), GetEffectRate(Tension), GetEffectRate(Luck));
  }
};

}  // namespace tunora
