/*
 * Keeps one stored list of marks by song code, and each operation loads it, adds unknown codes,
 * changes marks and writes it all back. Entries are never removed, which is how a song that was
 * once known does not become new again.
 */
#include "records/music/music_select_save.h"

#include "server/master/writable_master_dto.h"

namespace tunora {
namespace {

// Marks already stored are found by this key, so changing it would make each song new again.
constexpr char STORE_KEY[] = "MusicSelectSaveData";

using Mark = MusicSelectSaveData::SaveData;

MusicSelectSaveData LoadWith(const std::vector<std::string>& codes, IMasterFinder& finder) {
  MusicSelectSaveData data = MusicSelectSaveData::Load(finder);
  for (const std::string& code : codes) {
    // A new entry starts with m_IsDisp true. Counting in the growing list also keeps a code given
    // twice from being added twice.
    if (std::ranges::count(data.m_DataList, code, &Mark::m_Code) == 0) data.m_DataList.push_back({.m_Code = code});
  }
  return data;
}

}  // namespace

MusicSelectSaveData MusicSelectSaveData::Load(IMasterFinder& finder) {
  const auto row = finder.FindMaster<WritableMasterDTO>(STORE_KEY);
  if (!row || row->Value().empty()) return {};
  return FromJsonText<MusicSelectSaveData>(row->Value());
}

void MusicSelectSaveData::Save(IMasterWriter& writer, const MusicSelectSaveData& data) {
  static constexpr KeptValue MARKS{"The songs' new marks"};
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(MARKS, STORE_KEY, ToJsonText(data), writer);
}

bool MusicSelectSave::DataLoad(const std::vector<std::string>& codes, IMasterFinder& finder, IMasterWriter& writer) {
  MusicSelectSaveData data = LoadWith(codes, finder);
  for (Mark& mark : data.m_DataList) {
    // With A marked as new and a list of B and C, A is switched off, B and C are added as new, and
    // the result is true.
    if (std::ranges::count(codes, mark.m_Code) == 0) mark.m_IsDisp = false;
  }
  MusicSelectSaveData::Save(writer, data);
  return std::ranges::any_of(data.m_DataList, &Mark::m_IsDisp);
}

void MusicSelectSave::DataNewOff(const std::vector<std::string>& codes, IMasterFinder& finder, IMasterWriter& writer) {
  MusicSelectSaveData data = LoadWith(codes, finder);
  for (Mark& mark : data.m_DataList) mark.m_IsDisp = false;
  MusicSelectSaveData::Save(writer, data);
}

}  // namespace tunora
