#pragma once

#include "server/master/master_dto.h"
#include "server/vo/local_master_vo.h"

namespace tunora {

/// A text that the client keeps under a key. It must be held by a Shared.
template <class Row>
class WritableRecord : public MasterDTO<Row>, public std::enable_shared_from_this<WritableRecord<Row>> {
 public:
  const std::string& Value() const { return this->m_vo->value; }

  /// Gives whether it was stored (see IMasterWriter::WriteMaster).
  bool UpdateValue(const KeptValue& kept, const std::string& value, IMasterWriter& writer) {
    this->m_vo->value = value;
    return writer.WriteMaster(kept, Shared<WritableRecord>(this->shared_from_this()), *this->m_vo);
  }

  /// For a record that has no row yet.
  bool UpdateKeyValue(const KeptValue& kept, const std::string& key, const std::string& value, IMasterWriter& writer) {
    this->m_vo = MakeShared<Row>(Row{.code = key});
    return UpdateValue(kept, value, writer);
  }
};

/// Deleted together with the master data.
using WritableMasterDTO = WritableRecord<WritableMasterVO>;
/// Kept until the user's data is deleted.
using PersistentWritableMasterDTO = WritableRecord<PersistentWritableMasterVO>;

}  // namespace tunora
