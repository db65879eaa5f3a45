/*
 * Separates errors that mean the storage is full or not writable from all others.
 * PassOverStorageFault runs a write, asks StorageFaultOf about whatever std::exception it throws,
 * and swallows only those errors.
 */
#include "engine/device/storage_fault.h"

#include <cerrno>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::optional<StorageFault> StorageFaultOf(const std::exception& error) {
  if (const auto* storage = dynamic_cast<const StorageError*>(&error)) return storage->Fault();
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  if (!system) return std::nullopt;
  const std::error_category& category = system->code().category();
  // Only in these two categories is the code compared with errno values; the same number means
  // something else in another category.
  if (category != std::generic_category() && category != std::system_category()) return std::nullopt;
  switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT: return StorageFault::Full;
    case EROFS:
    case EACCES:
    case EPERM: return StorageFault::ReadOnly;
    default: return std::nullopt;
  }
}

std::optional<StorageFault> PassOverStorageFault(std::string_view what, const std::function<void()>& write) {
  try {
    write();
    return std::nullopt;
  } catch (const std::exception& error) {
    const auto fault = StorageFaultOf(error);
    // A bare throw passes on the original exception with its own type.
    if (!fault) throw;
    Log::Warning("{} could not be kept: {}", what, error.what());
    return fault;
  }
}

}  // namespace engine
