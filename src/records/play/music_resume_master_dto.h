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

  template <class T>
  void UpdateVO(const T& vo, IMasterWriter& writer) {
    Write(Code(), ToJsonText(vo), writer);
  }

  template <class T>
  void UpdateVO(const std::string& code, const T& vo, IMasterWriter& writer) {
    Write(code, ToJsonText(vo), writer);
  }

 private:
  void Write(const std::string& code, std::string json, IMasterWriter& writer);
};

}  // namespace tunora
