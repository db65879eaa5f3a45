/*
 * Answers platform, version and locale queries with constants, and only UDIDForVendor asks the
 * engine. DeviceInfo calls these through a base pointer, so a subclass can replace any of them.
 */
#pragma once

#include <string>

namespace tunora {

/// The provider of device facts, with the fixed answers of a desktop run.
class DeviceInfoImpl {
 public:
  // Virtual because DeviceInfo deletes its provider through a pointer to this class.
  virtual ~DeviceInfoImpl() = default;

  virtual std::string UDIDForVendor(const std::string& path, const std::string& secretKey, bool external) const;
  virtual std::string Platform() const { return "orvex_editor"; }
  virtual std::string Device() const { return "OrvexEditor"; }
  virtual std::string DeviceName() const { return "OrvexEditor"; }
  virtual std::string OSVersion() const { return "1.0.0"; }
  virtual std::string AppVersionName() const { return "1.0.0"; }
  virtual std::string AppVersionCode() const { return "1.0.0"; }
  virtual std::string PackageName() const { return "jp.mervk.orvex.editor"; }
  virtual std::string TimeZone() const { return "Asia/Tokyo"; }
  // Language and region together, whereas CountryCode gives the region alone.
  virtual std::string LanguageCode() const { return "ja_JP"; }
  virtual std::string CountryCode() const { return "JP"; }
};

}  // namespace tunora
