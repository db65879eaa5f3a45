#pragma once

#include "engine/core/object.h"

namespace tunora {

class LoginDTO;

/// The funds that the room shows and that its shop, works and level-ups spend: the gold and the gems, as the login
/// user's record has them or as a request's answer changed them. A value that the scene keeps.
class CampFunds {
 public:
  /// The login user, whose record the funds come from and whose gold a change writes back; `shown` shows the funds
  /// changed (the main menu's and the header's).
  void Setup(Shared<LoginDTO> login, Action<> shown);

  int Gold() const { return m_gold; }
  int Gems() const { return m_gems; }
  /// The login user's funds, without showing them.
  void Reload();
  /// Keeps and shows the funds, and writes the gold into the login user.
  void Change(int gold, int gems);
  /// The login user's funds, kept and shown.
  void ChangeToLogin();

 private:
  Shared<LoginDTO> m_login;
  Action<> m_shown;
  int m_gold = 0;
  int m_gems = 0;
};

}  // namespace tunora
