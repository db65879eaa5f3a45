/*
 * Builds the readable type names and the exception for empty references, with a stack trace on
 * standard error when the environment variable is set.
 */
#include "engine/core/null_reference.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

namespace engine {

void ThrowNullReference(const std::type_info& pointerType) {
  if (std::getenv("TUNORA_BACKTRACE")) {
    std::array<void*, 24> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
  }
  throw NullReference("Null reference: " + TypeName(pointerType));
}

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free; on failure it is null and the
  // raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (std::string_view prefix : {"engine::", "tunora::", "(anonymous namespace)::"}) {
    for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
  }
  return name;
}

}  // namespace engine
