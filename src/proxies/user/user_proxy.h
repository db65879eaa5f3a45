#pragma once

#include "foundation/async/answer.h"
#include "records/user/tutorial_statuses.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;
struct LoginVO;

/// Logs in and keeps the login record; changes the profile's texts; fetches the menus' new marks.
class UserProxy : public MasterUsableProxy {
 public:
  // The marks as last received. A screen may clear its own.
  static inline bool NewMusic = false;
  static inline bool NewCharacter = false;
  static inline bool NewStory = false;
  static inline bool NewRoom = false;
  static inline bool NewFriend = false;
  static inline bool NewCard = false;
  static inline bool NewParade = false;
  static inline bool ShopSale = false;
  static inline bool ShopBonus = false;

  /// None before the first login.
  const Shared<LoginDTO>& LoginInfo() const { return m_loginInfo; }
  bool IsDuringTutorial() const;
  TutorialStatuses TutorialStatus() const;

  Answer<> RequestLogin();
  /// Logs in again, but takes only the user's values from the answer.
  Answer<> RequsetUpdateUser();
  /// Gives the server's reason for a refusal, to be shown, or none when it took the texts; the caller then puts them
  /// into the user record.
  Answer<std::string> RequestUserStatus(const std::string& name, const std::string& comment);
  /// Updates the marks above.
  Answer<> RequestNewList();

 private:
  void CreateLoginData(const Shared<LoginVO>& vo);

  Shared<LoginDTO> m_loginInfo;
};

}  // namespace tunora
