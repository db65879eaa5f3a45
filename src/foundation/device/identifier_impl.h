#pragma once

#include <string>

namespace tunora {

/// Keeps an app identifier in the settings store, which has no use for the secret or for external storage.
class IdentifierImpl {
 public:
  virtual ~IdentifierImpl() = default;

  virtual std::string GetIdentifier(const std::string& path, const std::string& secretKey, bool external) const;
  /// These two answer false when the store cannot be written.
  virtual bool SetIdentifier(const std::string& path, const std::string& identifier, const std::string& secretKey,
                             bool external);
  virtual bool DeleteIdentifier(const std::string& path, bool external);
  virtual bool HasIdentifier(const std::string& path, bool external) const;
};

}  // namespace tunora
