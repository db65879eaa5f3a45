#pragma once

#include "server/master/master_dto.h"
#include "server/vo/local_master_vo.h"

namespace tunora {

/// One stored value of the play in progress, as JSON text under a key. The client writes these rows itself.
class MusicResumeMasterDTO : public MasterDTO<MusicResumeMasterVO>,
                             public std::enable_shared_from_this<MusicResumeMasterDTO> {
 public:
  template <class T>
  Shared<T> GetVO() const {
    return MakeShared<T>(FromJsonText<T>(m_vo->json));
  }

  /// Gives whether it was stored; `then` is as IMasterWriter::WriteMaster's.
  template <class T>
  bool UpdateVO(const KeptValue& kept, const std::string& code, const T& vo, IMasterWriter& writer,
                Action<> then = {}) {
    return Write(kept, code, ToJsonText(vo), writer, std::move(then));
  }

 private:
  bool Write(const KeptValue& kept, const std::string& code, std::string json, IMasterWriter& writer, Action<> then);
};

}  // namespace tunora
