#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Thrown by going through an empty Ref or Shared. The frame loop logs it and goes on.
class NullReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A type's name without "engine::" and "tunora::": "Button", "AppFw::Page".
std::string TypeName(const std::type_info& type);

}  // namespace engine
