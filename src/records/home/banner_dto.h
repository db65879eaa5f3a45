#pragma once

#include "engine/format/date_time.h"
#include "server/vo/home_vo.h"

namespace tunora {

/// An advertisement on the home screen or in the song selection, and where a tap on it leads.
class BannerDTO {
 public:
  enum class Types { SCENE = 1, URL, Notice, NOT };

  static constexpr char AssetPath[] = "contents/banner/";

  /// The placeholder, which links to the game's web site.
  BannerDTO();
  /// No record gives an empty banner.
  explicit BannerDTO(Shared<BannerVO> vo);

  static std::string DateText(const DateTime& dateTime);

  std::string AssetBundleName() const { return Folder() + ".orvex3d"; }
  std::string HomeFileName() const { return Folder() + "/bnr_home_" + m_vo->file_name + ".png"; }
  std::string MusicFileName() const { return Folder() + "/bnr_music_" + m_vo->file_name + ".png"; }
  Types LinkType() const { return static_cast<Types>(m_vo->link_type); }
  const std::string& LinkTarget() const { return m_vo->link_target; }
  const std::string& LinkParam() const { return m_vo->link_param; }
  int ViewCategory() const { return m_vo->view_category; }
  int ViewPriority() const { return m_vo->view_priority; }
  bool IsEmpty() const { return m_vo->file_name.empty(); }

  bool HasEndPeriod() const { return m_vo->period_end_at > 0; }
  /// A banner without an end is always in its period, even before its start.
  bool IsDuringPeriod(int64_t now) const;
  std::string PeriodText() const { return DateText(m_start) + "〜" + DateText(m_end); }

 private:
  std::string Folder() const { return AssetPath + m_vo->file_name; }

  Shared<BannerVO> m_vo;
  DateTime m_start;
  DateTime m_end;
};

}  // namespace tunora
