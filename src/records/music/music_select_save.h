#pragma once

#include "engine/core/record.h"
#include "server/master/master_finder.h"

namespace tunora {

/// Which parade songs the player has yet to see, as stored on the device.
struct MusicSelectSaveData {
  struct SaveData {
    bool m_IsDisp = true;
    std::string m_Code;
    RECORD_FIELDS(m_IsDisp, m_Code)
  };

  Array<SaveData> m_DataList = Array<SaveData>::Empty();
  RECORD_FIELDS(m_DataList)

  static MusicSelectSaveData Load(IMasterFinder& finder);
  static void Save(IMasterWriter& writer, const MusicSelectSaveData& data);
};

/// A song is new from the first list that names it until the parade is opened or a list drops it, and never again.
namespace MusicSelectSave {

/// Takes note of a list of parade songs. Returns whether any is new.
bool DataLoad(const std::vector<std::string>& codes, IMasterFinder& finder, IMasterWriter& writer);
/// Marks these and all songs known so far as seen.
void DataNewOff(const std::vector<std::string>& codes, IMasterFinder& finder, IMasterWriter& writer);

}  // namespace MusicSelectSave

}  // namespace tunora
