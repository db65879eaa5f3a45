#pragma once

#include "server/database/kept_value.h"
#include "server/proxy/base_proxy.h"

namespace tunora {

class IMasterFinder;
class IMasterWriter;
class MasterProxy;

/// The base of the feature proxies: a proxy that can also reach the master data and the two key/value stores.
class MasterUsableProxy : public BaseProxy {
 public:
  void SetMasterProxy(MasterProxy& masterProxy);

  IMasterFinder& MasterFinder() const;
  IMasterWriter& MasterWriter() const;

  /// Values that are deleted together with the master data. A key that was never written reads as "".
  std::string GetWritableMaster(const std::string& key) const;
  /// A value that the storage does not take comes to what `kept` declares (see KeptValue). Gives whether it was
  /// stored.
  bool SetWritableMaster(const KeptValue& kept, const std::string& key, const std::string& value);

  /// None for a key that was never written.
  template <class T>
  Shared<T> LoadWritableClass(const std::string& key) const {
    const std::string text = GetWritableMaster(key);
    return text.empty() ? nullptr : MakeShared<T>(FromJsonText<T>(text));
  }

  template <class T>
  bool SaveWritableClass(const KeptValue& kept, const std::string& key, const T& record) {
    return SetWritableMaster(kept, key, ToJsonText(record));
  }

  /// Values that last until the user's data is deleted.
  std::string GetPersistentUserDefault(const std::string& key) const;
  bool SetPersistentUserDefault(const KeptValue& kept, const std::string& key, const std::string& value);

 protected:
  /// For what the finder and the writer do not offer, such as DropMasterTable.
  MasterProxy& Masters() const;

 private:
  Ref<MasterProxy> m_masterProxy;
};

}  // namespace tunora
