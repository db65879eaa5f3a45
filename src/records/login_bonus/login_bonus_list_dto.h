#pragma once

#include "records/login_bonus/login_bonus_dto.h"

namespace tunora {

struct LoginBonusListVO;
class BirthdayLoginBonusDTO;

/// What one login has earned. The server has granted it all already; a bonus that was not earned is none or empty.
class LoginBonusListDTO {
 public:
  enum class LoginBonusType { Normal, StartDash, Comeback, LoginBonusStory };

  static std::string Live2dMotionFile() { return "contents/live2d/live2d_mtn_19.orvex3d"; }

  void SetVO(const Shared<LoginBonusListVO>& vo, IMasterFinder& finder);

  const Shared<LoginBonusDTO>& Normal() const { return m_normal; }
  const Shared<LoginBonusDTO>& StartDash() const { return m_startDash; }
  const Shared<LoginBonusDTO>& Comeback() const { return m_comeback; }
  /// Present, though empty, when special sheets were sent and none is valid.
  const Array<Shared<LoginBonusDTO>>& Special() const { return m_special; }
  const Shared<LoginBonusWithStoryDTO>& LoginBonusStory() const { return m_story; }
  const std::vector<Shared<TotalLoginBonusDTO>>& TotalLoginBonus() const { return m_totalLoginBonus; }
  const Shared<BirthdayLoginBonusDTO>& BirthdayLoginBonus() const { return m_birthday; }
  int TotalLoginDays() const { return m_totalLoginDays; }
  void SetTotalLoginDays(int days) { m_totalLoginDays = days; }
  bool IsExist() const;

 private:
  Shared<LoginBonusDTO> m_normal;
  Shared<LoginBonusDTO> m_startDash;
  Shared<LoginBonusDTO> m_comeback;
  Array<Shared<LoginBonusDTO>> m_special;
  Shared<LoginBonusWithStoryDTO> m_story;
  std::vector<Shared<TotalLoginBonusDTO>> m_totalLoginBonus;
  Shared<BirthdayLoginBonusDTO> m_birthday;
  int m_totalLoginDays = 0;
};

}  // namespace tunora
