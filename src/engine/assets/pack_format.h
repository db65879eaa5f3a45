#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/record.h"

/// What the content build and the engine agree on.
namespace engine::PackFormat {

constexpr char INDEX_FILE[] = "index.json";
constexpr char RESOURCES_FILE[] = "resources.pack";
constexpr std::string_view SCENE_FOLDER = "_scenes/";

struct IndexEntry {
  std::string name;
  std::string type;
  Json meta;
  bool hidden = false;
  RECORD_FIELDS(name, type, meta, hidden)
};

/// The meta of a "picture", whose bytes are a PNG or JPEG file, or of a "sprite", which is an area of an atlas.
struct PictureMeta {
  /// Pixels for each layout unit.
  float scale = 1;
  /// Left, top, right and bottom, in layout units.
  Vec4 border{0};
  Vec2 pivot{0.5f};
  /// In layout units.
  Vec2 size{0};
  std::string atlas;
  /// In pixels: x, y, width and height.
  Vec4 area{0};
  RECORD_FIELDS(scale, border, pivot, size, atlas, area)
};

/// The form in which names are compared.
std::string Key(std::string_view name);
/// Where the zip keeps an asset's bytes.
std::string FileOf(std::string_view name);

}  // namespace engine::PackFormat
