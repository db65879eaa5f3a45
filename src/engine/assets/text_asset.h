#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// A text or any other bytes, as they were in their source file.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  const std::vector<uint8_t>& Bytes() const { return m_bytes; }
  std::string Text() const { return {m_bytes.begin(), m_bytes.end()}; }

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace engine
