/*
 * Reduces the answers to receiving one or several presents to a single error message and an
 * optional user update, which the caller applies to the login record through UpdateUser.
 */
#include "records/present/present_box_open_dto.h"

#include "records/user/login_dto.h"
#include "server/vo/present_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

PresentBoxOpenDTO::PresentBoxOpenDTO(const Shared<PresentBoxOpenVO>& vo)
    : PresentBoxOpenDTO(vo->user, vo->present_out_term_error_message, vo->recive_error_message) {}

// The out-of-term message wins when both are set; the other is used only when it is empty. With
// both empty, HasErrorMessage is false.
PresentBoxOpenDTO::PresentBoxOpenDTO(Shared<UserParamVO> user, const std::string& outOfTermError,
                                     const std::string& receiveError)
    : m_user(std::move(user)), m_errorMessage(outOfTermError.empty() ? receiveError : outOfTermError) {}

void PresentBoxOpenDTO::UpdateUser(LoginDTO& login, IMasterFinder& finder) const {
  // An answer without a user leaves the login record as it is.
  if (m_user) login.UpdateUser(m_user, finder);
}

PresentBoxOpenAllDTO::PresentBoxOpenAllDTO(const Shared<PresentBoxOpenAllVO>& vo, IMasterFinder& finder)
    : PresentBoxOpenDTO(vo->user, vo->present_out_term_error_message, vo->recive_error_message),
      m_receiveCount(vo->receive_count),
      m_rewards(CreateRewards(vo->rewards, finder)) {}

}  // namespace tunora
