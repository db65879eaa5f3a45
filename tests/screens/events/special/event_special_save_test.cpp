/*
 * Checks how the order of characters in a special event is saved on the device and read back.
 * Three kinds of value are kept: a list of event codes, a record for each event with its sort
 * mode, and a map from character to place in Base64. CreateSaveData ties them together: it reuses
 * a saved order that names the same characters, makes a new one otherwise, and then also forgets
 * events that are over. The tests run it against an in-memory store, so that a second opening
 * reads what the first one left.
 */
#include "screens/events/special/event_special_save.h"

#include <gtest/gtest.h>

#include "foundation/codecs/base64.h"
#include "foundation/codecs/codec_error.h"
#include "records/event/event_master_dto.h"
#include "screens/events/special/event_special_save_map.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Map = std::map<std::string, int>;
// Times are in seconds, so a day is 24 * 60 * 60 = 86400.
constexpr int64_t DAY = 86400;
constexpr int64_t NOW = 1'800'000'000;

/// The device's key and value store in memory, beside the event masters.
class Store : public IMasterFinder, public IMasterWriter {
 public:
  /// Held from a day ago to `days` from now.
  void AddEvent(const std::string& code, int64_t days) {
    // A negative `days` gives an event that is over: -1 puts the end of its results a day before
    // NOW.
    events.Add(EventMasterVO{.code = code, .start_at = NOW - DAY, .result_end_at = NOW + days * DAY});
  }
  std::string Value(const std::string& key) { return EventSpecialSave::GetWritableMaster(*this, key); }
  void Put(const std::string& key, const std::string& value) {
    EventSpecialSave::SetWritableMaster(*this, *this, key, value);
  }
  // Reads the map from the store itself, so a test sees what was really written and not just what
  // the opened object holds.
  Map SavedMap(const std::string& event) { return EventSpecialSave::LoadDict(*this, "EventSpecialSave_Dict" + event); }

  // Kept apart from m_values, so a test can replace all event masters while the saved values stay.
  FakeMasters events;

 private:
  Shared<BaseMasterDTO> FindRecord(const MasterKind& kind, const std::string& code) override {
    // Only event masters come from `events`. Every other kind is looked up by code alone among the
    // written values, and a missing one gives null.
    if (kind.type == typeid(EventMasterDTO)) return events.FindMaster<EventMasterDTO>(code);
    const auto found = m_values.find(code);
    return found == m_values.end() ? nullptr : found->second;
  }
  std::vector<Shared<BaseMasterDTO>> FindRecords(const MasterKind&, const std::optional<Column>&, bool) override {
    return {};
  }
  int CountRecords(const MasterKind&) override { return static_cast<int>(m_values.size()); }
  bool WriteRecord(const KeptValue&, const MasterKind&, const Shared<BaseMasterDTO>& record, const BaseMasterVO&,
                   std::shared_ptr<const BaseMasterVO>, Action<>) override {
    // The record's code is the key, so writing the same key again replaces the old value.
    m_values[record->Code()] = record;
    return true;
  }

  std::map<std::string, Shared<BaseMasterDTO>> m_values;
};

// The store is passed twice, as finder and as writer. The time is fixed at NOW, so whether an
// event is over depends only on the days given to AddEvent.
Shared<EventSpecialSaveDataList> Open(Store& store, const std::vector<std::string>& characters,
                                      const std::string& event = "E1") {
  return EventSpecialSave::CreateSaveData(store, store, characters, event, NOW);
}

TEST(SavedListOrder, FirstOpeningStoresTheCharactersOwnOrderAsTheOrderOfRecentChoice) {
  Store store;
  store.AddEvent("E1", 10);
  const auto index = Open(store, {"c1", "c2", "c3"});
  EXPECT_TRUE(index->EventSaveData->isSort());
  EXPECT_EQ(ParseJson(store.Value("EventSpecialSaveList")), ParseJson(R"({"m_SaveEventCode": "E1,"})"));
  const std::string record = store.Value("EventSpecialSaveE1");
  EXPECT_EQ(ParseJson(record), ParseJson(R"({"m_IsSort": 1, "m_EventCode": "E1"})"));
  // The order of the two fields matters here too, so it is checked on the raw text.
  EXPECT_LT(record.find("m_IsSort"), record.find("m_EventCode"));
  // Places count from 0 in the order in which the characters were passed in.
  EXPECT_EQ(store.SavedMap("E1"), (Map{{"c1", 0}, {"c2", 1}, {"c3", 2}}));
}

TEST(SavedListOrder, ChoosingMovesTheCharacterToTheFrontAndOnlyThoseBeforeItBack) {
  struct Case {
    std::vector<std::string> chosen;
    std::vector<std::pair<std::string, int>> order;
  };
  // In the second row, choosing "c3" gives c3, c1, c2, c4. Choosing "c1" then moves it from place
  // 1 to 0 and c3 to 1, while c2 and c4, which were behind it, keep their places.
  const Case cases[] = {
      {{"c3"}, {{"c3", 0}, {"c1", 1}, {"c2", 2}, {"c4", 3}}},
      {{"c3", "c1"}, {{"c1", 0}, {"c3", 1}, {"c2", 2}, {"c4", 3}}},
      {{"c2", "c2"}, {{"c2", 0}, {"c1", 1}, {"c3", 2}, {"c4", 3}}},
      {{"c1"}, {{"c1", 0}, {"c2", 1}, {"c3", 2}, {"c4", 3}}},
  };
  for (const auto& [chosen, order] : cases) {
    EventSpecialSaveData saved({"c1", "c2", "c3", "c4"}, "E1");
    for (const auto& code : chosen) saved.Replace(code);
    // Sort gives pairs in order of place, while SortData, used below, gives a map ordered by code.
    EXPECT_EQ(saved.Sort(), order) << chosen.back();
  }
}

TEST(SavedListOrder, IsKeptWhileItNamesTheSameCharactersAndRebuiltWhenTheyChange) {
  Store store;
  store.AddEvent("E1", 10);
  auto index = Open(store, {"c1", "c2", "c3"});
  index->EventSaveData->Replace("c3");
  index->EventSaveData->isSort(false);
  // Replace and isSort change only the opened object. Without this Save the next opening would
  // find the first order and mode again.
  EventSpecialSave::Save(store, store, *index);

  index = Open(store, {"c1", "c2", "c3"});
  EXPECT_FALSE(index->EventSaveData->isSort()) << "the order mode of the last visit";
  EXPECT_EQ(index->EventSaveData->SortData(), (Map{{"c3", 0}, {"c1", 1}, {"c2", 2}}));

  // A character joins: made anew in the characters' own order, and the event is listed once more.
  index = Open(store, {"c1", "c2", "c3", "c4"});
  EXPECT_TRUE(index->EventSaveData->isSort());
  EXPECT_EQ(store.SavedMap("E1"), (Map{{"c1", 0}, {"c2", 1}, {"c3", 2}, {"c4", 3}}));
  EXPECT_EQ(index->m_SaveEventCode, "E1,E1,");
  // As many characters, one of them another.
  index = Open(store, {"c1", "c2", "c3", "c5"});
  EXPECT_EQ(store.SavedMap("E1"), (Map{{"c1", 0}, {"c2", 1}, {"c3", 2}, {"c5", 3}}));
}

TEST(SavedListOrder, OpeningAnotherListForgetsTheEventsThatAreOverAndKeepsUnknownOnes) {
  Store store;
  store.AddEvent("E1", 10);
  store.AddEvent("E2", 10);
  Open(store, {"c1", "c2"}, "E1");
  store.Put("EventSpecialSaveList", R"({"m_SaveEventCode": "GONE,E1,"})");

  // Swaps the masters so that "E1" can come back with an end in the past. What was saved for it
  // stays in the store until the next opening.
  store.events = {};
  store.AddEvent("E1", -1);  // its results ended yesterday
  store.AddEvent("E2", 10);
  // "E2" has no saved order yet, so a new list is made, and this is when the old codes are looked
  // through. "GONE,E1," loses E1 and gains E2, giving "GONE,E2,".
  const auto index = Open(store, {"c1", "c2"}, "E2");
  // A forgotten value reads as an empty string.
  EXPECT_EQ(store.Value("EventSpecialSaveE1"), "");
  EXPECT_EQ(store.Value("EventSpecialSave_DictE1"), "");
  EXPECT_EQ(index->m_SaveEventCode, "GONE,E2,") << "a code without its master stays, and no empty piece is written";
  EXPECT_EQ(ParseJson(store.Value("EventSpecialSaveList")), ParseJson(R"({"m_SaveEventCode": "GONE,E2,"})"));
}

TEST(SavedListOrder, TheTrailingEmptyPieceNamesNoEvent) {
  EventSpecialSaveDataList index;
  index.m_SaveEventCode = "A,B,";
  // Every code is followed by a comma, so splitting "A,B," gives a third, empty piece. Code that
  // goes through the list has to expect it.
  EXPECT_EQ(index.GetCodeList(), (std::vector<std::string>{"A", "B", ""}));
  EXPECT_FALSE(index.CheckCode("C"));
  index.DeleteList("A");
  // Deleting a code that is no longer listed changes nothing, and the comma after the last code
  // stays.
  index.DeleteList("A");
  EXPECT_EQ(index.m_SaveEventCode, "B,");
}

TEST(SavedListOrderMap, ReadsBackWhatItWroteAlsoWithZeroBytesAfterIt) {
  // Covers an empty key, a key with a letter outside ASCII and a place of 0, none of which may be
  // lost on the way.
  const Map map{{"chara_0101", 2}, {"", 0}, {"chara_ä", 1}};
  EXPECT_EQ(EventSpecialSaveMap::Deserialize(EventSpecialSaveMap::Serialize(map)), map);
  Bytes padded = Base64::Decode(EventSpecialSaveMap::Serialize(map));
  // The reader has to stop after the last entry and not take the 13 zero bytes for more of them.
  padded.resize(padded.size() + 13, 0);
  EXPECT_EQ(EventSpecialSaveMap::Deserialize(Base64::Encode(padded)), map);
  EXPECT_EQ(EventSpecialSaveMap::Deserialize(EventSpecialSaveMap::Serialize({})), Map{});
}

TEST(SavedListOrderMap, RefusesWhatIsNoSuchMap) {
  const std::string whole = EventSpecialSaveMap::Serialize({{"chara_0101", 2}});
  Bytes cut = Base64::Decode(whole);
  cut.resize(cut.size() - 2);
  Bytes huge = ToBytes("SI1");
  // Nothing follows these four bytes, so the text ends before any entry.
  huge.insert(huge.end(), {0xff, 0xff, 0xff, 0x7f});
  for (const std::string& text :
       {Base64::Encode(cut), Base64::Encode(huge), Base64::Encode("XY1\0\0\0\0"), std::string("not base64!")}) {
    // Data cut short, a wrong start and text that is not Base64 all have to raise the same
    // CodecError, so a caller needs to catch only one type.
    EXPECT_THROW(EventSpecialSaveMap::Deserialize(text), CodecError) << text;
  }
}

TEST(SavedListOrder, AnUnreadableStoredOrderIsMadeAnew) {
  Store store;
  store.AddEvent("E1", 10);
  Open(store, {"c1", "c2"});
  // This is proper Base64 that holds no such map, so decoding the text works and reading the map
  // fails. The failure must not leave CreateSaveData.
  store.Put("EventSpecialSave_DictE1", Base64::Encode("garbage"));
  const auto index = Open(store, {"c1", "c2"});
  EXPECT_EQ(index->EventSaveData->SortData(), (Map{{"c1", 0}, {"c2", 1}}));
  // The new order also replaces the unreadable one in the store, not only in the opened object.
  EXPECT_EQ(store.SavedMap("E1"), (Map{{"c1", 0}, {"c2", 1}}));
}

}  // namespace
}  // namespace tunora
