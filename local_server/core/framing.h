#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tunora::local {

/// Where a request that arrives in pieces ends: its headers, then a body of the length that they give, or in chunks.
/// Each byte is looked at once however the request is spread, so a large body sent slowly costs no more than one
/// sent at once.
class RequestFraming {
 public:
  static constexpr size_t MAX_HEADER_BYTES = 64 << 10;
  static constexpr size_t MAX_BODY_BYTES = 16 << 20;

  /// Why a request is refused as soon as its headers show it, before any of its body is read.
  enum class Flaw {
    NONE,
    /// The request line and headers go past MAX_HEADER_BYTES, whether their end has come or not: only as much of them
    /// as the limit allows is read.
    LONG_HEADERS,
    /// A Content-Length that is not a number of digits, or two that differ.
    MALFORMED_LENGTH,
    /// A Content-Encoding, whatever it names: neither the game nor its server compresses a request, and a compressed
    /// body is never inflated.
    ENCODED,
  };

  /// Whether the values of a request's Content-Length lines give it one length: digits alone, and no second value that
  /// differs. None at all is as good.
  static bool IsOneLength(const std::vector<std::string_view>& lengths);

  /// Takes `bytes`, all that has arrived so far: what was given before and more after it.
  void Arrived(std::string_view bytes);

  /// Nothing more is waited for: the request is whole, or is to be refused as it stands. A flawed request, a body over
  /// the limit or chunks that cannot be read are not waited for: the reader of the request refuses them.
  bool IsWhole() const { return m_isWhole; }
  Flaw FlawFound() const { return m_flaw; }
  /// Where the line "Expect: 100-continue" is, from its start to past its end, once the headers are in.
  std::optional<std::pair<size_t, size_t>> Expectation() const { return m_expectation; }

 private:
  void ReadHeaders(std::string_view bytes);
  /// Returns whether the chunks have ended, or cannot be read.
  bool ReadChunks(std::string_view bytes);

  bool m_isWhole = false;
  Flaw m_flaw = Flaw::NONE;
  std::optional<std::pair<size_t, size_t>> m_expectation;
  /// Where the search for the end of what is being read goes on.
  size_t m_searched = 0;
  /// Past the empty line that ends the headers, once it has come.
  std::optional<size_t> m_bodyStart;
  std::optional<size_t> m_length;
  bool m_isChunked = false;
  /// Where the line that gives the next chunk's size begins.
  size_t m_chunkAt = 0;
  /// The last chunk, of size 0, has come: the trailers follow, up to an empty line.
  bool m_isInTrailers = false;
};

}  // namespace tunora::local
