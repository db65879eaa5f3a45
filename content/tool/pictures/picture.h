#pragma once

#include "content/tool/build.h"
#include "content/tool/language/scope.h"
#include "engine/assets/pack_format.h"
#include "engine/graphics/bitmap.h"

namespace tunora::content {

/// A picture whose size is known, though it is drawn only when its file is asked for.
struct Picture {
  /// PNG or JPEG.
  Blob file;
  PackFormat::PictureMeta meta;
  bool mayShareAtlas = true;

  glm::ivec2 PixelSize() const;
  PackedAsset AsAsset(std::string name) const;
};

/// From an SVG template, a PNG or a JPEG. The options (size, scale, border, pivot) override what an SVG declares.
Picture ReadPicture(const Build& build, const std::string& path, const Scope& scope, const Value& options = {});

Bitmap DecodePicture(const Blob& file);
/// The picture as raw pixels behind their header, and encrypted.
Blob EncryptPicture(const Build& build, const Picture& picture);

}  // namespace tunora::content
