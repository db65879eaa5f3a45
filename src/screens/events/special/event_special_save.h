#pragma once

#include <map>

#include "engine/core/record.h"
#include "server/master/master_finder.h"

namespace tunora {

/// How one event's character list is ordered on this device: the order mode, and the order of recent choice.
struct EventSpecialSaveData {
  EventSpecialSaveData() = default;
  /// In the given order, showing the order of recent choice.
  EventSpecialSaveData(const std::vector<std::string>& characterCodes, std::string eventCode);

  /// Whether the list shows the order of recent choice.
  bool isSort() const { return m_IsSort > 0; }
  void isSort(bool value) { m_IsSort = value ? 1 : 0; }
  const std::string& EventCode() const { return m_EventCode; }
  const std::map<std::string, int>& SortData() const { return m_SortList; }
  void SetSortData(std::map<std::string, int> map) { m_SortList = std::move(map); }

  /// Puts the character first; those before it move back by one, those behind it stay.
  void Replace(const std::string& characterCode);
  /// Codes and positions, first position first.
  std::vector<std::pair<std::string, int>> Sort() const;

  int m_IsSort = 1;
  std::string m_EventCode;
  RECORD_FIELDS(m_IsSort, m_EventCode)

 private:
  /// By character master code, 0 for the most recent choice. Stored under a key of its own.
  std::map<std::string, int> m_SortList;
};

/// The events that have a saved order on this device, and the one being shown.
struct EventSpecialSaveDataList {
  /// Each code followed by a comma. The piece after the last comma is empty and names no event.
  std::vector<std::string> GetCodeList() const;
  bool CheckCode(const std::string& code) const;
  /// Makes the record the shown one and lists its event, whether listed already or not.
  void AddList(Shared<EventSpecialSaveData> record);
  void DeleteList(const std::string& code);
  void InitData(Shared<EventSpecialSaveData> record) { EventSaveData = std::move(record); }

  std::string m_SaveEventCode;
  RECORD_FIELDS(m_SaveEventCode)

  Shared<EventSpecialSaveData> EventSaveData;
};

/// The saved orders of the special and valentine character lists in the device's key and value store.
namespace EventSpecialSave {

inline constexpr char LIST_KEY[] = "EventSpecialSaveList";
inline constexpr char RECORD_KEY[] = "EventSpecialSave";
inline constexpr char DICT_KEY[] = "EventSpecialSave_Dict";

/// None without a saved index; the index has no record when the event has none.
Shared<EventSpecialSaveDataList> Load(IMasterFinder& finder, const std::string& eventCode);
/// The index, the shown record and its order, in this order.
void Save(IMasterFinder& finder, IMasterWriter& writer, const EventSpecialSaveDataList& index);
/// Forgets the events that are no longer held at `now`; one that the finder does not know is kept.
Shared<EventSpecialSaveDataList> DateDelete(IMasterFinder& finder, IMasterWriter& writer,
                                            Shared<EventSpecialSaveDataList> index, int64_t now);

/// The saved order of a list of these characters, in their own order: the stored one while it names exactly them,
/// else a new one in their own order, which is stored at once.
Shared<EventSpecialSaveDataList> CreateSaveData(IMasterFinder& finder, IMasterWriter& writer,
                                                const std::vector<std::string>& characterCodes,
                                                const std::string& eventCode, int64_t now);

std::map<std::string, int> LoadDict(IMasterFinder& finder, const std::string& key);
void SaveDict(IMasterFinder& finder, IMasterWriter& writer, const std::string& key,
              const std::map<std::string, int>& map);

/// "" for a key never written.
std::string GetWritableMaster(IMasterFinder& finder, const std::string& key);
void SetWritableMaster(IMasterFinder& finder, IMasterWriter& writer, const std::string& key, const std::string& value);

/// `fallback` for an empty value.
template <class T>
Shared<T> GetObject(IMasterFinder& finder, const std::string& key, Shared<T> fallback = nullptr) {
  const std::string text = GetWritableMaster(finder, key);
  return text.empty() ? fallback : MakeShared<T>(FromJsonText<T>(text));
}
/// None writes an empty value.
template <class T>
void SetObject(IMasterFinder& finder, IMasterWriter& writer, const std::string& key, const T* object) {
  SetWritableMaster(finder, writer, key, object ? ToJsonText(*object) : "");
}

}  // namespace EventSpecialSave

}  // namespace tunora
