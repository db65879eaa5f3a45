/*
 * Gives a feature proxy its way to the master data by forwarding to the one MasterProxy it was
 * handed. SetMasterProxy must run before any other call here. The writable values go through
 * records that are found or made and then written, while the persistent ones are passed straight
 * on.
 */
#include "server/proxy/master_usable_proxy.h"

#include "server/master/master_proxy.h"
#include "server/master/writable_master_dto.h"

namespace tunora {

void MasterUsableProxy::SetMasterProxy(MasterProxy& masterProxy) { m_masterProxy = &masterProxy; }

MasterProxy& MasterUsableProxy::Masters() const { return *m_masterProxy; }

IMasterFinder& MasterUsableProxy::MasterFinder() const { return *m_masterProxy; }

IMasterWriter& MasterUsableProxy::MasterWriter() const { return *m_masterProxy; }

std::string MasterUsableProxy::GetWritableMaster(const std::string& key) const {
  // A missing record and a stored empty text read the same.
  const auto record = MasterFinder().FindMaster<WritableMasterDTO>(key);
  return record ? record->Value() : "";
}

bool MasterUsableProxy::SetWritableMaster(const KeptValue& kept, const std::string& key, const std::string& value) {
  if (const auto record = MasterFinder().FindMaster<WritableMasterDTO>(key)) {
    return record->UpdateValue(kept, value, MasterWriter());
  }
  // Even a new record needs a shared owner, since UpdateValue calls shared_from_this on it.
  return MakeShared<WritableMasterDTO>()->UpdateKeyValue(kept, key, value, MasterWriter());
}

std::string MasterUsableProxy::GetPersistentUserDefault(const std::string& key) const {
  return m_masterProxy->GetPersistentUserDefault(key);
}

bool MasterUsableProxy::SetPersistentUserDefault(const KeptValue& kept, const std::string& key,
                                                 const std::string& value) {
  return m_masterProxy->SetPersistentUserDefault(kept, key, value);
}

}  // namespace tunora
