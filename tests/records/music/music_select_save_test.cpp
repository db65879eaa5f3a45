/*
 * Checks, against a store held in memory, how the marks that flag music codes as new are loaded,
 * cleared and saved. The store is handed to the code under test twice, as the finder that reads
 * and as the writer that saves, so what one call writes the next one reads. Marks() then parses
 * the stored JSON back into pairs of code and flag. The order of calls within a test matters,
 * since later steps build on the marks that earlier ones left.
 */
#include "records/music/music_select_save.h"

#include <gtest/gtest.h>

#include "server/master/writable_master_dto.h"
#include "server/vo/base_master_vo.h"

namespace tunora {
namespace {

constexpr char KEY[] = "MusicSelectSaveData";

/// The device's own key and value store, in memory.
class WritableStore : public IMasterFinder, public IMasterWriter {
 public:
  // The record reaches m_records through WriteRecord, because the store passes itself as the
  // writer.
  void Put(const std::string& key, const std::string& value) {
    MakeShared<WritableMasterDTO>()->UpdateKeyValue({"A value that the test stores"}, key, value, *this);
  }
  std::string Value() const { return m_records.at(KEY).As<WritableMasterDTO>()->Value(); }

  /// Whether each code, in stored order, is still new.
  std::vector<std::pair<std::string, bool>> Marks() const {
    std::vector<std::pair<std::string, bool>> marks;
    for (const auto& mark : FromJsonText<MusicSelectSaveData>(Value()).m_DataList) {
      marks.emplace_back(mark.m_Code, mark.m_IsDisp);
    }
    return marks;
  }

 private:
  Shared<BaseMasterDTO> FindRecord(const MasterKind&, const std::string& code) override {
    // A code that was never written gives null; the first test starts in that state, with no
    // record at all.
    const auto found = m_records.find(code);
    return found == m_records.end() ? nullptr : found->second;
  }
  std::vector<Shared<BaseMasterDTO>> FindRecords(const MasterKind&, const std::optional<Column>&, bool) override {
    return {};
  }
  int CountRecords(const MasterKind&) override { return static_cast<int>(m_records.size()); }
  // A later write under the same code replaces the record. The trailing Action is never run.
  bool WriteRecord(const KeptValue&, const MasterKind&, const Shared<BaseMasterDTO>& record, const BaseMasterVO&,
                   std::shared_ptr<const BaseMasterVO>, Action<>) override {
    m_records[record->Code()] = record;
    return true;
  }

  std::map<std::string, Shared<BaseMasterDTO>> m_records;
};

using Marks = std::vector<std::pair<std::string, bool>>;

TEST(ParadeMarks, AreStoredInTheirOwnFormWithEachCodeOnce) {
  WritableStore store;
  EXPECT_TRUE(MusicSelectSave::DataLoad({"A", "B", "A"}, store, store));
  EXPECT_EQ(ParseJson(store.Value()), ParseJson(R"({"m_DataList": [{"m_IsDisp": true, "m_Code": "A"},
                                                                   {"m_IsDisp": true, "m_Code": "B"}]})"));
  // The mark comes before the code, as other versions of the game write it.
  EXPECT_LT(store.Value().find("m_IsDisp"), store.Value().find("m_Code"));
}

TEST(ParadeMarks, AreNewOnlyUntilSeenOrDroppedAndNeverAgain) {
  WritableStore store;
  store.Put(KEY, "");
  ASSERT_TRUE(MusicSelectSave::DataLoad({"A", "B"}, store, store));
  // B is not in this list, yet it loses its mark as well.
  MusicSelectSave::DataNewOff({"A"}, store, store);
  EXPECT_EQ(store.Marks(), (Marks{{"A", false}, {"B", false}}));

  EXPECT_TRUE(MusicSelectSave::DataLoad({"A", "B", "C"}, store, store));
  EXPECT_EQ(store.Marks(), (Marks{{"A", false}, {"B", false}, {"C", true}}));
  // C is missing here and so loses its mark; when it returns in the next call it does not become
  // new again.
  EXPECT_FALSE(MusicSelectSave::DataLoad({"A"}, store, store));
  EXPECT_FALSE(MusicSelectSave::DataLoad({"A", "C"}, store, store));
  EXPECT_EQ(store.Marks(), (Marks{{"A", false}, {"B", false}, {"C", false}}));

  // A code that has no mark yet is appended as already seen.
  MusicSelectSave::DataNewOff({"D"}, store, store);
  EXPECT_EQ(store.Marks().back(), (std::pair<std::string, bool>{"D", false}));
  EXPECT_FALSE(MusicSelectSave::DataLoad({}, store, store));
}

}  // namespace
}  // namespace tunora
