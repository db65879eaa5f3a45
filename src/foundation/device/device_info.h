/*
 * Combines facts asked of a DeviceInfoImpl with settings and an app identifier held in memory. The
 * platform, version and locale getters ask the provider at each call and cache nothing.
 * UDIDForVendor also passes the stored path, secret and storage flag along, so the secret has to
 * be set before it is called.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/device/device_info_impl.h"

namespace tunora {

// Signals a missing setup step rather than a device failure: the UDID secret was not set, or has
// the wrong length.
class SecretKeyDoesNotSetException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the server is told about this device and this installation.
class DeviceInfo {
 public:
  // Counted in bytes, as std::string counts, so a character outside ASCII takes up more than one.
  static constexpr int SECRET_KEY_LENGTH = 32;

  static DeviceInfo& Instance();
  // Takes ownership of the provider, which must not be null: the getters dereference it without a
  // check.
  explicit DeviceInfo(std::unique_ptr<DeviceInfoImpl> provider) : m_provider(std::move(provider)) {}

  /// Identifies the installation. Throws SecretKeyDoesNotSetException until a secret of the right length is set.
  std::string UDIDForVendor() const;
  // The reference is to the member itself, so a later SetUDIDPath changes what the holder sees;
  // copy the string to keep the old value.
  const std::string& UDIDPath() const { return m_udidPath; }
  void SetUDIDPath(std::string path) { m_udidPath = std::move(path); }
  const std::string& UDIDSecret() const { return m_udidSecret; }
  // Stores the secret unchecked; a wrong length shows up only when UDIDForVendor is called.
  void SetUDIDSecret(std::string secret) { m_udidSecret = std::move(secret); }
  bool UDIDSaveExternal() const { return m_udidSaveExternal; }
  void SetUDIDSaveExternal(bool save) { m_udidSaveExternal = save; }

  std::string Platform() const { return m_provider->Platform(); }
  std::string Device() const { return m_provider->Device(); }
  std::string DeviceName() const { return m_provider->DeviceName(); }
  std::string OSVersion() const { return m_provider->OSVersion(); }
  std::string AppVersionName() const { return m_provider->AppVersionName(); }
  std::string AppVersionCode() const { return m_provider->AppVersionCode(); }
  std::string PackageName() const { return m_provider->PackageName(); }
  std::string TimeZone() const { return m_provider->TimeZone(); }
  std::string LanguageCode() const { return m_provider->LanguageCode(); }
  std::string CountryCode() const { return m_provider->CountryCode(); }

  /// The app identifier is held in memory only: the server hands it out again at every device registration.
  const std::string& GetIdentifier() const { return m_identifier; }
  bool SetIdentifier(std::string identifier);
  // An empty identifier and a deleted one are the same state, so SetIdentifier("") also makes
  // HasIdentifier false.
  bool DeleteIdentifier() { return SetIdentifier(""); }
  bool HasIdentifier() const { return !m_identifier.empty(); }

  /// Where an IdentifierImpl would keep it.
  const std::string& IdentifierPath() const { return m_identifierPath; }
  // Changing the path, secret or storage flag leaves the identifier in memory as it is.
  void SetIdentifierPath(std::string path) { m_identifierPath = std::move(path); }
  const std::string& IdentifierSecret() const { return m_identifierSecret; }
  void SetIdentifierSecret(std::string secret) { m_identifierSecret = std::move(secret); }
  bool IdentifierSaveExternal() const { return m_identifierSaveExternal; }
  void SetIdentifierSaveExternal(bool save) { m_identifierSaveExternal = save; }

 private:
  std::unique_ptr<DeviceInfoImpl> m_provider;
  std::string m_udidPath = "device_id";
  std::string m_udidSecret;
  bool m_udidSaveExternal = false;
  std::string m_identifierPath = "identifier";
  std::string m_identifierSecret;
  bool m_identifierSaveExternal = false;
  std::string m_identifier;
};

}  // namespace tunora
