#include "local_server/core/framing.h"

// A request as the server's reader takes it from the line, in pieces of any sizes: the first byte chooses them, the
// rest is the request. Wherever the pieces end, the reader that has taken them one by one must say what one that
// took them all at once says, of its end and of a flaw that refuses it, and a go-ahead that it finds must be a line
// of the request.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  if (size == 0) return 0;
  uint32_t pieces = static_cast<unsigned char>(data[0]);
  const std::string_view request(data + 1, size - 1);
  tunora::local::RequestFraming framing;
  for (size_t arrived = 0; arrived < request.size() && !framing.IsWhole();) {
    pieces = pieces * 1103515245 + 12345;
    arrived = std::min(request.size(), arrived + 1 + (pieces >> 16) % 64);
    const std::string_view bytes = request.substr(0, arrived);
    framing.Arrived(bytes);

    tunora::local::RequestFraming atOnce;
    atOnce.Arrived(bytes);
    if (atOnce.IsWhole() != framing.IsWhole() || atOnce.Expectation() != framing.Expectation() ||
        atOnce.FlawFound() != framing.FlawFound()) {
      std::abort();
    }
    if (const auto expectation = framing.Expectation()) {
      const auto [start, end] = *expectation;
      if (start >= end || end > bytes.size() || !bytes.substr(0, end).ends_with("\r\n")) std::abort();
    }
  }
  return 0;
}
