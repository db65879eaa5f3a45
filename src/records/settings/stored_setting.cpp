/*
 * Reads and writes one JSON text per key, with the persistent store as its home and the cache
 * store as a fallback for reading. A background write queues the same write on the workers and
 * carries its outcome back in a shared slot, from which one of the two callbacks is chosen.
 */
#include "records/settings/stored_setting.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "foundation/async/answer.h"
#include "foundation/utils/utils.h"
#include "server/master/writable_master_dto.h"

namespace tunora::StoredSetting {

// An empty value counts as missing in both stores. The flag is false for a cached text as well as
// for "{}", so the caller knows that it still has to write it.
Text Read(IMasterFinder& finder, const std::string& key) {
  const auto persistent = finder.FindMaster<PersistentWritableMasterDTO>(key);
  if (persistent && !persistent->Value().empty()) return {persistent->Value(), true};
  const auto cached = finder.FindMaster<WritableMasterDTO>(key);
  return {cached && !cached->Value().empty() ? cached->Value() : "{}", false};
}

bool Write(IMasterWriter& writer, const std::string& key, const std::string& json) {
  static constexpr KeptValue SETTINGS{"The settings"};
  return MakeShared<PersistentWritableMasterDTO>()->UpdateKeyValue(SETTINGS, key, json, writer);
}

void WriteInBackground(IMasterWriter& writer, const std::string& key, const std::string& json, Action<> onFinish,
                       Action<> onFailed) {
  // The root proxy waits for the workers before the writer goes.
  if (!onFailed)
    return Workers::RunInOrder([&writer, key, json] { Write(writer, key, json); },
                               Answering("a stored setting's write", std::move(onFinish)));
  // Not stored, with why where the store gave another error than a full or read-only storage.
  const auto failure = std::make_shared<std::optional<std::string>>();
  // Key and text are copied because the task runs after this call has returned; the writer is held
  // by reference and must outlive it.
  Workers::RunInOrder(
      [&writer, key, json, failure] {
        // An exception is turned into text here, so that a failed write still reaches `onFailed`.
        // No value means stored, "" means that the write gave false, and other text is the
        // error's.
        try {
          if (!Write(writer, key, json)) *failure = "";
        } catch (const std::exception& error) {
          *failure = error.what();
        }
      },
      Answering("a stored setting's write",
                Action<>([failure, onFinish = std::move(onFinish), onFailed = std::move(onFailed)] {
                  // The slot is read only after the task that fills it, so it needs no lock.
                  if (!*failure) return Utils::Call(onFinish);
                  if (!(*failure)->empty()) Log::Warning("The setting could not be stored: {}", **failure);
                  onFailed();
                })));
}

}  // namespace tunora::StoredSetting
