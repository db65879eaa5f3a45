#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class InheritanceDTO;

/// Moves an account to another device by a code and a password. An answer's `error` is the server's refusal, to be
/// shown; it is empty when the server agreed.
class InheritanceProxy : public MasterUsableProxy {
 public:
  struct Issued {
    std::string code;
    std::string error;
  };
  struct Moved {
    Shared<InheritanceDTO> account;
    std::string error;
  };

  Answer<Issued> IssueInheritanceCode(const std::string& password);
  /// The code is empty when none has been issued.
  Answer<std::string> GetInheritanceCode();
  /// On success the caller goes on with RootProxy::Inherit.
  Answer<Moved> RequestInheritance(const std::string& uniqueId, const std::string& code, const std::string& password);
};

}  // namespace tunora
