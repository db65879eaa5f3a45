#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tunora {

// The server's address and every key, as read from a settings file such as config/local.json.
struct Settings {
  // Written in the file as hexadecimal text.
  struct CipherKey {
    std::vector<uint8_t> key;
    std::vector<uint8_t> iv;
  };

  std::string apiHost;
  int apiPort = 0;  // 443 means HTTPS, any other port plain HTTP
  CipherKey apiKey;
  int deviceId = 0;  // takes part in the response signature
  std::string clientVersionHash;

  std::string udidSecret;
  std::string identifierSecret;
  std::string databaseKey;
  CipherKey assetsKey;

  std::string storeKey;
  std::string attributionDeveloperKey;
  std::string pushApplicationId;
  std::string pushCredentialId;
  std::string pushSenderId;
  std::string webSiteUrl;  // the game's public site

  // Throws std::runtime_error, naming the file and the entry but never a value, when one is missing or malformed.
  static Settings Load(const std::filesystem::path& file);

  // The settings of this process: those of DefaultFile() until others are set, which is done before threads start.
  static const Settings& Current();
  static void SetCurrent(Settings settings);

  // config/local.json of the source tree that the running program was built in.
  static std::filesystem::path DefaultFile();
};

}  // namespace tunora
