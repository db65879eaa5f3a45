#pragma once

#include <string>

#include "engine/core/fwd.h"
#include "server/database/kept_value.h"

namespace tunora {

class IMasterFinder;
class IMasterWriter;

/// What the two settings records share. Each is one JSON text in the store that outlives the master data.
namespace StoredSetting {

struct Text {
  /// "{}" when nothing is stored.
  std::string json;
  /// False when it has yet to be written to the persistent store.
  bool isPersistent;
};

/// Falls back on the cache store, where earlier versions kept the settings.
Text Read(IMasterFinder& finder, const std::string& key);
/// Gives whether it was stored. The settings hold for the run all the same.
bool Write(IMasterWriter& writer, const std::string& key, const std::string& json);
/// Writes happen in the order in which they were asked for. `onFinish` runs on the main thread once the setting is
/// stored. When it cannot be (a full disk), `onFailed` runs there instead, if it is given; otherwise nothing is called.
void WriteInBackground(IMasterWriter& writer, const std::string& key, const std::string& json, Action<> onFinish,
                       Action<> onFailed = {});

inline float Volume(int percent, bool isMuted) { return isMuted ? 0 : static_cast<float>(percent) / 100; }

}  // namespace StoredSetting
}  // namespace tunora
