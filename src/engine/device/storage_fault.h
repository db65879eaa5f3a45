#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Why the device's storage took no write.
enum class StorageFault {
  /// It has no space left.
  Full,
  /// It may only be read, or not by this program.
  ReadOnly,
};

/// The error of a store on the device, which may say that the storage took no write.
class StorageError : public std::runtime_error {
 public:
  StorageError(const std::string& message, std::optional<StorageFault> fault)
      : std::runtime_error(message), m_fault(fault) {}

  std::optional<StorageFault> Fault() const { return m_fault; }

 private:
  std::optional<StorageFault> m_fault;
};

/// The fault behind the error, where it is one: a StorageError's, or that of a system error's code.
std::optional<StorageFault> StorageFaultOf(const std::exception& error);

/// Runs a write that the storage may refuse: one that it does not take is logged as a warning, which says what could
/// not be kept, and passed over. Other errors go on. Gives the fault passed over, none where it was written, so that a
/// caller that cannot do without the write may tell the player or remember it.
std::optional<StorageFault> PassOverStorageFault(std::string_view what, const std::function<void()>& write);

}  // namespace engine
