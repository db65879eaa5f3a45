/*
 * Stores the order of an event's character list as three kinds of text value: an index of event
 * codes, one record per event, and that event's positions under a separate key. CreateSaveData
 * drives the rest: it loads the index with the event's record, drops events that are over, then
 * returns what fits the given characters or builds, lists and saves a new record. Reads and writes
 * pass through GetWritableMaster and SetWritableMaster, where an empty text means that nothing is
 * stored.
 */
#include "screens/events/special/event_special_save.h"

#include "engine/format/strings.h"
#include "foundation/codecs/codec_error.h"
#include "foundation/logging/debug.h"
#include "records/event/event_master_dto.h"
#include "screens/events/special/event_special_save_map.h"
#include "server/master/writable_master_dto.h"

namespace tunora {

// A code's index in the list becomes its position: {"b", "a"} gives b 0 and a 1.
EventSpecialSaveData::EventSpecialSaveData(const std::vector<std::string>& characterCodes, std::string eventCode)
    : m_EventCode(std::move(eventCode)) {
  for (int i = 0; i < std::ssize(characterCodes); ++i) m_SortList[characterCodes[i]] = i;
}

// With a 0, b 1 and c 2, choosing c gives c 0, a 1 and b 2. Distinct positions without gaps stay
// so.
void EventSpecialSaveData::Replace(const std::string& characterCode) {
  // Read before the loop moves anything; at() throws std::out_of_range for an unknown code, where
  // [] would add it.
  const int chosen = m_SortList.at(characterCode);
  for (auto& [code, position] : m_SortList) {
    if (position < chosen) ++position;
  }
  m_SortList[characterCode] = 0;
}

std::vector<std::pair<std::string, int>> EventSpecialSaveData::Sort() const {
  std::vector<std::pair<std::string, int>> pairs(m_SortList.begin(), m_SortList.end());
  // The map iterates by code, so the pairs have to be sorted by position here.
  std::ranges::sort(pairs, {}, &std::pair<std::string, int>::second);
  return pairs;
}

std::vector<std::string> EventSpecialSaveDataList::GetCodeList() const { return Split(m_SaveEventCode, ','); }

bool EventSpecialSaveDataList::CheckCode(const std::string& code) const {
  // Whole pieces are compared, so the code "1" is not found in "12,".
  return std::ranges::count(GetCodeList(), code) > 0;
}

void EventSpecialSaveDataList::AddList(Shared<EventSpecialSaveData> record) {
  m_SaveEventCode += record->EventCode() + ",";
  EventSaveData = std::move(record);
}

// Drops every piece equal to the code, so an event that AddList has listed twice goes in one call.
void EventSpecialSaveDataList::DeleteList(const std::string& code) {
  std::string kept;
  for (const std::string& listed : GetCodeList()) {
    // The empty piece after the last comma is no code, and writing it back would add a comma each time.
    if (!listed.empty() && listed != code) kept += listed + ",";
  }
  m_SaveEventCode = std::move(kept);
}

namespace EventSpecialSave {

std::string GetWritableMaster(IMasterFinder& finder, const std::string& key) {
  const auto record = finder.FindMaster<WritableMasterDTO>(key);
  return record ? record->Value() : "";
}

void SetWritableMaster(IMasterFinder& finder, IMasterWriter& writer, const std::string& key, const std::string& value) {
  static constexpr KeptValue SAVED{"The special event's saved lists"};
  // A key that exists has its record updated; only a new key gets a new record.
  if (const auto record = finder.FindMaster<WritableMasterDTO>(key)) {
    record->UpdateValue(SAVED, value, writer);
    return;
  }
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(SAVED, key, value, writer);
}

std::map<std::string, int> LoadDict(IMasterFinder& finder, const std::string& key) {
  const std::string text = GetWritableMaster(finder, key);
  // An empty text carries no tag and would make Deserialize throw, so it is taken as an empty map
  // first.
  return text.empty() ? std::map<std::string, int>{} : EventSpecialSaveMap::Deserialize(text);
}

void SaveDict(IMasterFinder& finder, IMasterWriter& writer, const std::string& key,
              const std::map<std::string, int>& map) {
  SetWritableMaster(finder, writer, key, EventSpecialSaveMap::Serialize(map));
}

Shared<EventSpecialSaveDataList> Load(IMasterFinder& finder, const std::string& eventCode) {
  const auto index = GetObject<EventSpecialSaveDataList>(finder, LIST_KEY);
  if (!index) return nullptr;
  if (const auto record = GetObject<EventSpecialSaveData>(finder, RECORD_KEY + eventCode)) {
    // The record's own text leaves the positions out, so they are joined to it here. LoadDict can
    // throw on a damaged text, and then no index is returned either.
    record->SetSortData(LoadDict(finder, DICT_KEY + eventCode));
    index->InitData(record);
  }
  return index;
}

void Save(IMasterFinder& finder, IMasterWriter& writer, const EventSpecialSaveDataList& index) {
  SetObject(finder, writer, LIST_KEY, &index);
  const EventSpecialSaveData* record = index.EventSaveData.Get();
  if (!record) return;
  SetObject(finder, writer, RECORD_KEY + record->EventCode(), record);
  SaveDict(finder, writer, DICT_KEY + record->EventCode(), record->SortData());
}

Shared<EventSpecialSaveDataList> DateDelete(IMasterFinder& finder, IMasterWriter& writer,
                                            Shared<EventSpecialSaveDataList> index, int64_t now) {
  // GetCodeList returns a copy, so DeleteList can rewrite the index during the loop. The shortened
  // index stays in memory until Save writes it.
  for (const std::string& code : index->GetCodeList()) {
    if (code.empty()) continue;
    const auto event = finder.FindMaster<EventMasterDTO>(code);
    if (!event || event->IsHeld(now)) continue;
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    SetObject<EventSpecialSaveData>(finder, writer, RECORD_KEY + code, nullptr);
    SetWritableMaster(finder, writer, DICT_KEY + code, "");
    index->DeleteList(code);
  }
  return index;
}

namespace {

// Compares the set of characters, not their order: a stored {a, b, c} fails on size against {a, b}
// and on d against {a, b, d}. The code check also turns away a record that DateDelete has just
// taken off the index while it is still the shown one.
bool Matches(const EventSpecialSaveDataList& index, const std::vector<std::string>& codes,
             const std::string& eventCode) {
  const EventSpecialSaveData* record = index.EventSaveData.Get();
  if (!record || !index.CheckCode(eventCode) || record->SortData().size() != codes.size()) return false;
  return std::ranges::all_of(codes, [&](const std::string& code) { return record->SortData().contains(code); });
}

}  // namespace

Shared<EventSpecialSaveDataList> CreateSaveData(IMasterFinder& finder, IMasterWriter& writer,
                                                const std::vector<std::string>& characterCodes,
                                                const std::string& eventCode, int64_t now) {
  Shared<EventSpecialSaveDataList> index;
  try {
    index = Load(finder, eventCode);
  } catch (const std::exception& error) {
    // A stored order that cannot be read is made anew, as one that no longer fits would be.
    Debug::LogWarning(std::string("The saved character order is unreadable: ") + error.what());
    // Reading the index alone keeps the other events' codes. With no record in it, Matches fails
    // and a new order is made below.
    index = GetObject<EventSpecialSaveDataList>(finder, LIST_KEY);
    if (index) index->EventSaveData = nullptr;
  }
  index = index ? DateDelete(finder, writer, index, now) : MakeShared<EventSpecialSaveDataList>();
  if (Matches(*index, characterCodes, eventCode)) return index;
  index->AddList(MakeShared<EventSpecialSaveData>(characterCodes, eventCode));
  Save(finder, writer, *index);
  return index;
}

}  // namespace EventSpecialSave

}  // namespace tunora
