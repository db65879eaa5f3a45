#include "local_server/core/framing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tunora::local {
namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEADERS_END = "\r\n\r\n";

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

/// Where to look for `mark` again when the search up to `searched` found nothing: it may have begun in the bytes
/// before, but not before `floor`.
size_t SearchFrom(size_t searched, std::string_view mark, size_t floor) {
  return std::max(floor, searched < mark.size() ? 0 : searched - (mark.size() - 1));
}

}  // namespace

void RequestFraming::Arrived(std::string_view bytes) {
  if (m_isWhole) return;
  if (!m_bodyStart) {
    const size_t end = bytes.find(HEADERS_END, SearchFrom(m_searched, HEADERS_END, 0));
    // Headers past the limit are so whether their end came in the same bytes or has yet to come.
    if (end == std::string_view::npos ? bytes.size() > MAX_HEADER_BYTES : end + HEADERS_END.size() > MAX_HEADER_BYTES) {
      m_flaw = Flaw::LONG_HEADERS;
      m_isWhole = true;
      return;
    }
    if (end == std::string_view::npos) {
      m_searched = bytes.size();
      return;
    }
    ReadHeaders(bytes.substr(0, end + LINE_END.size()));
    m_bodyStart = end + HEADERS_END.size();
    m_searched = m_chunkAt = *m_bodyStart;
    if (m_isWhole) return;
  }
  if (bytes.size() > MAX_HEADER_BYTES + MAX_BODY_BYTES) {
    m_isWhole = true;
  } else if (m_isChunked) {
    m_isWhole = ReadChunks(bytes);
  } else {
    m_isWhole = bytes.size() - *m_bodyStart >= m_length.value_or(0);
  }
}

bool RequestFraming::IsOneLength(const std::vector<std::string_view>& lengths) {
  const auto isDigits = [](std::string_view length) {
    return !length.empty() && std::ranges::all_of(length, [](char letter) { return letter >= '0' && letter <= '9'; });
  };
  return std::ranges::all_of(lengths,
                             [&](std::string_view length) { return isDigits(length) && length == lengths[0]; });
}

void RequestFraming::ReadHeaders(std::string_view headers) {
  std::vector<std::string_view> lengths;
  bool isEncoded = false;
  // After the request line, up to the end of the last header.
  for (size_t at = headers.find(LINE_END) + LINE_END.size(); at < headers.size();) {
    const size_t end = headers.find(LINE_END, at);
    const std::string_view line = headers.substr(at, end - at);
    const size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = colon == std::string_view::npos ? "" : Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) lengths.push_back(value);
    if (SameName(name, "Content-Encoding")) isEncoded = true;
    if (SameName(name, "Transfer-Encoding")) m_isChunked = SameName(value, "chunked");
    if (SameName(name, "Expect") && SameName(value, "100-continue")) m_expectation = {at, end + LINE_END.size()};
    at = end + LINE_END.size();
  }
  if (isEncoded || !IsOneLength(lengths)) {
    m_flaw = isEncoded ? Flaw::ENCODED : Flaw::MALFORMED_LENGTH;
    m_isWhole = true;
    return;
  }
  if (m_isChunked || lengths.empty()) return;
  const std::string_view length = lengths[0];
  size_t size = 0;
  // Too long a body, even one whose length is too long for a number, is refused without the body.
  if (std::from_chars(length.data(), length.data() + length.size(), size).ec != std::errc() || size > MAX_BODY_BYTES) {
    m_isWhole = true;
  } else {
    m_length = size;
  }
}

bool RequestFraming::ReadChunks(std::string_view bytes) {
  while (true) {
    if (m_isInTrailers) {
      const size_t end = bytes.find(HEADERS_END, SearchFrom(m_searched, HEADERS_END, m_chunkAt));
      m_searched = bytes.size();
      return end != std::string_view::npos;
    }
    const size_t lineEnd = bytes.find(LINE_END, SearchFrom(m_searched, LINE_END, m_chunkAt));
    if (lineEnd == std::string_view::npos) {
      m_searched = bytes.size();
      return false;
    }
    size_t size = 0;
    if (std::from_chars(bytes.data() + m_chunkAt, bytes.data() + lineEnd, size, 16).ec != std::errc() ||
        size > MAX_BODY_BYTES) {
      return true;
    }
    if (size == 0) {
      // The trailers' empty line may be the one that ends this line.
      m_isInTrailers = true;
      m_searched = m_chunkAt = lineEnd;
      continue;
    }
    m_searched = m_chunkAt = lineEnd + LINE_END.size() + size + LINE_END.size();
    if (m_chunkAt > bytes.size()) return false;
  }
}

}  // namespace tunora::local
