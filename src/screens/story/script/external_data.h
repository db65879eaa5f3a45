#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "screens/story/script/csv_pack.h"

namespace engine {
class Font;
class Prefab;
class Sprite;
}  // namespace engine

namespace tunora {

/// A resource that a scene registers under a tag for its scripts, which look it up when the scene's resources have
/// nothing under a command's path.
class ExternalData {
 public:
  enum class eTYPE { BINARY = 0, TEXSPRITE = 1, PREFAB = 2, FONT = 3, CSVPACK = 4, AUDIO = 5 };

  static Shared<ExternalData> CreateBinary(std::string tagname, std::vector<uint8_t> byteData);
  static Shared<ExternalData> CreateTextureSprite(std::string tagname, Shared<engine::Sprite> texSprite);
  static Shared<ExternalData> CreatePrefab(std::string tagname, Shared<engine::Prefab> loadObj);
  static Shared<ExternalData> CreateFont(std::string tagname, Shared<engine::Font> objFont);
  static Shared<ExternalData> CreateCSV(std::string tagname, csvPack pack);

  static const char* TypeName(eTYPE type);

  /// The assets that a script names, by a scan of its commands: sprites, object templates, fonts, speech tables and
  /// sounds, each list in order of first appearance and without repeats.
  static std::vector<struct ExternalDataInfo> CheckResourceInsideScript(std::span<const uint8_t> scriptInBinary);

  eTYPE dataType = eTYPE::BINARY;
  std::string tagname;
  std::vector<uint8_t> dataBin;
  Shared<engine::Sprite> dataSprite;
  Shared<engine::Prefab> dataLoadPrefab;
  Shared<engine::Font> dataFont;
  csvPack dataCsv;

  /// Not for use: records come from the factories. Logs as much.
  ExternalData();

  class Key {
    friend class ExternalData;
    Key() = default;
  };
  ExternalData(Key, eTYPE type, std::string tag) : dataType(type), tagname(std::move(tag)) {}
};

/// One asset that a script names.
struct ExternalDataInfo {
  ExternalData::eTYPE dataType = ExternalData::eTYPE::BINARY;
  std::string dataPath;

  std::string ToString() const { return std::string(ExternalData::TypeName(dataType)) + ":: " + dataPath; }
  bool operator==(const ExternalDataInfo&) const = default;
};

}  // namespace tunora
