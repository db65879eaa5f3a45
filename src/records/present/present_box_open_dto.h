#pragma once

#include "records/reward/reward_dto.h"

namespace tunora {

struct PresentBoxOpenAllVO;
struct PresentBoxOpenVO;
struct UserParamVO;
class LoginDTO;

/// The answer to receiving one present.
class PresentBoxOpenDTO {
 public:
  explicit PresentBoxOpenDTO(const Shared<PresentBoxOpenVO>& vo);

  /// Why a present could not be received.
  const std::string& ErrorMessage() const { return m_errorMessage; }
  bool HasErrorMessage() const { return !m_errorMessage.empty(); }
  void UpdateUser(LoginDTO& login, IMasterFinder& finder) const;

 protected:
  PresentBoxOpenDTO(Shared<UserParamVO> user, const std::string& outOfTermError, const std::string& receiveError);

 private:
  Shared<UserParamVO> m_user;
  std::string m_errorMessage;
};

/// The answer to receiving several. Some may have been received in spite of an error.
class PresentBoxOpenAllDTO : public PresentBoxOpenDTO {
 public:
  PresentBoxOpenAllDTO(const Shared<PresentBoxOpenAllVO>& vo, IMasterFinder& finder);

  int ReceiveCount() const { return m_receiveCount; }
  const Rewards& RewardsDTO() const { return m_rewards; }

 private:
  int m_receiveCount;
  Rewards m_rewards;
};

}  // namespace tunora
