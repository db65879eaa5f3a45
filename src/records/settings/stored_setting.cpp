#include "records/settings/stored_setting.h"

#include "engine/core/workers.h"
#include "server/master/writable_master_dto.h"

namespace tunora::StoredSetting {

Text Read(IMasterFinder& finder, const std::string& key) {
  const auto persistent = finder.FindMaster<PersistentWritableMasterDTO>(key);
  if (persistent && !persistent->Value().empty()) return {persistent->Value(), true};
  const auto cached = finder.FindMaster<WritableMasterDTO>(key);
  return {cached && !cached->Value().empty() ? cached->Value() : "{}", false};
}

void Write(IMasterWriter& writer, const std::string& key, const std::string& json) {
  MakeShared<PersistentWritableMasterDTO>()->UpdateKeyValue(key, json, writer);
}

void WriteInBackground(IMasterWriter& writer, const std::string& key, const std::string& json, Action<> onFinish) {
  // The root proxy waits for the workers before the writer goes.
  Workers::RunInOrder([&writer, key, json] { Write(writer, key, json); }, std::move(onFinish));
}

}  // namespace tunora::StoredSetting
