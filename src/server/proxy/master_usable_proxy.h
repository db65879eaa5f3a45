#pragma once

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
  void SetWritableMaster(const std::string& key, const std::string& value);

  /// None for a key that was never written.
  template <class T>
  Shared<T> LoadWritableClass(const std::string& key) const {
    const std::string text = GetWritableMaster(key);
    return text.empty() ? nullptr : MakeShared<T>(FromJsonText<T>(text));
  }

  template <class T>
  void SaveWritableClass(const std::string& key, const T& record) {
    SetWritableMaster(key, ToJsonText(record));
  }

  /// Values that last until the user's data is deleted.
  std::string GetPersistentUserDefault(const std::string& key) const;
  void SetPersistentUserDefault(const std::string& key, const std::string& value);

 protected:
  /// For what the finder and the writer do not offer, such as DropMasterTable.
  MasterProxy& Masters() const;

 private:
  Ref<MasterProxy> m_masterProxy;
};

}  // namespace tunora
