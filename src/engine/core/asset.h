#pragma once

#include <string>

#include "engine/core/shared.h"

namespace engine {

/// Something loaded from a pack or the built-in resources: a picture, a clip, a font, a layout. Held by Shared<T>.
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

 private:
  std::string m_name;
};

}  // namespace engine
