/*
 * Moves whole byte sequences through standard streams, turning a failed stream state into an
 * exception.
 */
#include "foundation/codecs/streams.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace tunora {

Bytes ReadToEnd(std::istream& input) {
  if (!input) throw std::ios::failure("Cannot read the stream");
  // Reads from the current position; buffer iterators keep white space, which formatted reading
  // would skip.
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void WriteAll(std::ostream& output, ByteView bytes) {
  // Flushing makes a failure to write buffered bytes show up here.
  if (!(output << AsText(bytes) << std::flush)) throw std::ios::failure("Cannot write the stream");
}

}  // namespace tunora
