/*
 * Pairs server rows with the master records that their codes name. Getters such as Id() read
 * through the stored row, so SetVO has to run before them. ProfileDTO keeps no row of its own,
 * just the objects built from it.
 */
#pragma once

#include <array>

#include "foundation/utils/unix_time.h"
#include "records/profile/decoration_master_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {

class CostumeMasterDTO;

/// A title that the player owns.
class DecorationDTO {
 public:
  void SetVO(Shared<DecorationVO> vo, IMasterFinder& finder);

  int64_t Id() const { return m_vo->id; }
  const std::string& DecorationMasterCode() const { return m_vo->decoration_master_code; }
  DateTime GetAt() const { return UnixTime::FromUnixTime(m_vo->get_at); }
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_master; }

 private:
  Shared<DecorationVO> m_vo;
  Shared<DecorationMasterDTO> m_master;
};

/// The card that a profile shows, and the costume of its character.
class ProfileCardInfoDTO {
 public:
  void SetVO(Shared<ProfileCardInfoVO> vo, IMasterFinder& finder);

  int64_t CardId() const { return m_vo->card_id; }
  // The flag arrives as a number: 0 is false, 1 or more is true.
  bool IsAwake() const { return m_vo->is_awake > 0; }
  const std::string& CostumeMasterCode() const { return m_vo->costume_master_code; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }

 private:
  Shared<ProfileCardInfoVO> m_vo;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

/// The player's own profile.
class ProfileDTO {
 public:
  static constexpr int MAX_SLOT = 5;
  /// An empty slot is none.
  using Slots = std::array<Shared<DecorationDTO>, MAX_SLOT>;

  void SetVO(const Shared<ProfileVO>& vo, IMasterFinder& finder);
  // Rebuilds all the slots and leaves the card and the owned titles as they were.
  void UpdateDecorations(const std::vector<Shared<DecorationVO>>& decorations, IMasterFinder& finder);

  const Shared<ProfileCardInfoDTO>& CardInfo() const { return m_cardInfo; }
  /// Those that are worn.
  const Slots& Decorations() const { return m_decorations; }
  const std::vector<Shared<DecorationDTO>>& AllDecorations() const { return m_allDecorations; }

 private:
  Shared<ProfileCardInfoDTO> m_cardInfo;
  // Test an entry for null before use.
  Slots m_decorations;
  // A title that is also worn has a second DecorationDTO in m_decorations, so match the two by
  // Id(), not by pointer.
  std::vector<Shared<DecorationDTO>> m_allDecorations;
};

}  // namespace tunora
