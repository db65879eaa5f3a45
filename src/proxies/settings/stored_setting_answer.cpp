/*
 * Turns the two callbacks of a background write into one Answer, true from the first and false
 * from the second.
 */
#include "proxies/settings/stored_setting_answer.h"

#include "records/settings/stored_setting.h"

namespace tunora {

Answer<bool> StoreSetting(IMasterWriter& writer, const std::string& key, const std::string& json) {
  Answer<bool> stored;
  const auto give = stored.Setter();
  StoredSetting::WriteInBackground(writer, key, json, [give] { give(true); }, [give] { give(false); });
  return stored;
}

}  // namespace tunora
