#pragma once

#include "foundation/async/answer.h"
#include "records/system/remove_new_mark_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;

/// Clears the "new" marks of what the player has collected.
class CollectionProxy : public MasterUsableProxy {
 public:
  /// A character's own mark goes too, once the server says so.
  Answer<> RequestRemoveNewMark(RemoveNewMarkDTO::Category category, const std::string& masterCode,
                                Shared<LoginDTO> login);
};

}  // namespace tunora
