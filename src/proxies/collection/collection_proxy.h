#pragma once

#include "records/system/remove_new_mark_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;

/// Clears the "new" marks of what the player has collected.
class CollectionProxy : public MasterUsableProxy {
 public:
  /// A character's own mark goes too, once the server says so.
  void RequestRemoveNewMark(RemoveNewMarkDTO::Category category, const std::string& masterCode, Shared<LoginDTO> login,
                            Action<> onFinish);
};

}  // namespace tunora
