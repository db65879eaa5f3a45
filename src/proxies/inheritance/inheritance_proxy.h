#pragma once

#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class InheritanceDTO;

/// Moves an account to another device by a code and a password. `onError` is given the server's refusal.
class InheritanceProxy : public MasterUsableProxy {
 public:
  using TextCallback = Action<const std::string&>;

  void IssueInheritanceCode(const std::string& password, TextCallback onSuccess, TextCallback onError);
  /// The code is empty when none has been issued.
  void GetInheritanceCode(TextCallback onSuccess);
  /// On success the caller goes on with RootProxy::Inherit.
  void RequestInheritance(const std::string& uniqueId, const std::string& code, const std::string& password,
                          Action<Shared<InheritanceDTO>> onSuccess, TextCallback onError);
};

}  // namespace tunora
