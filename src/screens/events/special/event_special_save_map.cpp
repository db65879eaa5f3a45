/*
 * Packs a map of codes and positions into Base64 text and unpacks it again. Serialize appends to
 * one byte buffer, and Deserialize walks the decoded bytes with a Reader that only moves forward,
 * so both must handle the fields in the same order.
 */
#include "screens/events/special/event_special_save_map.h"

#include "foundation/codecs/base64.h"
#include "foundation/codecs/codec_error.h"

namespace tunora::EventSpecialSaveMap {
namespace {

/// Says that a string-to-number map follows.
constexpr std::string_view TAG = "SI1";

// Lowest byte first: 258 becomes 2, 1, 0, 0.
void PutNumber(Bytes& bytes, uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(number >> shift));
}

// Keeps a reference to the bytes, which must outlive it.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : m_bytes(bytes) {}

  uint32_t Number() {
    Need(4);
    uint32_t number = 0;
    // Widened to unsigned before the shift, so that a high top byte cannot run into an int's sign
    // bit.
    for (int i = 0; i < 4; ++i) number |= uint32_t{m_bytes[m_at++]} << (8 * i);
    return number;
  }
  std::string Text(size_t length) {
    Need(length);
    std::string text(m_bytes.begin() + static_cast<ptrdiff_t>(m_at),
                     m_bytes.begin() + static_cast<ptrdiff_t>(m_at + length));
    m_at += length;
    return text;
  }
  size_t Left() const { return m_bytes.size() - m_at; }

 private:
  void Need(size_t count) const {
    // Compared with what is left rather than by adding to m_at, so a huge length cannot overflow
    // the check.
    if (Left() < count) throw CodecError("The saved order ends early.");
  }

  const Bytes& m_bytes;
  size_t m_at = 0;
};

}  // namespace

std::string Serialize(const std::map<std::string, int>& map) {
  Bytes bytes = ToBytes(TAG);
  PutNumber(bytes, static_cast<uint32_t>(map.size()));
  for (const auto& [key, position] : map) {
    PutNumber(bytes, static_cast<uint32_t>(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    PutNumber(bytes, static_cast<uint32_t>(position));
  }
  return Base64::Encode(bytes);
}

std::map<std::string, int> Deserialize(std::string_view text) {
  const Bytes bytes = Base64::Decode(text);
  Reader reader(bytes);
  if (reader.Text(TAG.size()) != TAG) throw CodecError("The saved order is of another kind.");
  const uint32_t count = reader.Number();
  // Each entry takes eight bytes at least, so a count beyond what is left is no map.
  if (count > reader.Left() / 8) throw CodecError("The saved order ends early.");
  std::map<std::string, int> map;
  for (uint32_t i = 0; i < count; ++i) {
    // The key needs its own statement: an assignment evaluates its right side first and would read
    // the position before the key.
    std::string key = reader.Text(reader.Number());
    map[std::move(key)] = static_cast<int>(reader.Number());
  }
  return map;
}

}  // namespace tunora::EventSpecialSaveMap
