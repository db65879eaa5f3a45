/*
 * Checks that the limited-time effect of the piece in hand is decided by the clock at the moment
 * of asking, and that the answer is both returned and written into the piece's record. A case sets
 * the clock, builds the record, moves the clock and then asks. The work component reaches the
 * piece through a callback that reads the fixture's m_hand, so changing that field changes what it
 * sees.
 */
#include "screens/room/world/objects/camp_object_work.h"

#include "engine/core/time.h"
#include "screens/room/world/objects/camp_object.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

constexpr int64_t START = 1'700'000'000;
constexpr int64_t END = START + 1000;

/// The works of a room with one piece in hand, whose record was set up before the clock moved.
class CampObjectWorkTest : public EngineTest {
 protected:
  CampObjectWorkTest() {
    CampObjectWork::Objects objects;
    objects.inHand = [this] { return m_hand; };
    m_work->Setup(std::move(objects));
  }
  ~CampObjectWorkTest() override { m_root->DestroyImmediate(); }

  /// A piece of a record set up at `madeAt` and taken into hand.
  Shared<CampObjectData> TakeIntoHand(int64_t start, int64_t end, int64_t madeAt) {
    // The clock goes first, so that anything the setup below reads from it belongs to madeAt and
    // not to the later check.
    Time::SetSteppedDate(madeAt);
    const auto data = RecordOf({.code = "machine", .work_start_at = start, .work_end_at = end});
    m_hand = GameObject::Create("Machine", m_root)->AddComponent<CampObject>();
    m_hand->SetObjectData(data);
    return data;
  }

  // Declared ahead of m_work, whose initializer already needs it as a parent.
  Ref<GameObject> m_root = GameObject::Create("Objects");
  Ref<CampObjectWork> m_work = GameObject::Create("Work", m_root)->AddComponent<CampObjectWork>();
  Ref<CampObject> m_hand;
};

TEST_F(CampObjectWorkTest, TheLimitedEffectOfThePieceInHandIsCheckedByTheClockNowAndTheRecordTakesIt) {
  struct Case {
    const char* what;
    int64_t start, end, madeAt, now;
    bool works;
  };
  for (const Case& c : {
           // Made at START - 10 and asked at START + 10: an answer kept from the setup would still
           // be false here.
           Case{"begun since the record was set up", START, END, START - 10, START + 10, true},
           Case{"over since then", START, END, START + 10, END + 10, false},
           Case{"not begun yet", START, END, START - 20, START - 10, false},
           Case{"no limited effect", 0, 0, START, START + 10, false},
       }) {
    const Shared<CampObjectData> data = TakeIntoHand(c.start, c.end, c.madeAt);
    Time::SetSteppedDate(c.now);
    EXPECT_EQ(m_work->CheckLimitedWorkState(), c.works) << c.what;
    EXPECT_EQ(data->isLimitedEffectActive, c.works) << c.what;
  }
  // The last case leaves its machine in hand, so it has to be cleared first.
  m_hand = nullptr;
  EXPECT_FALSE(m_work->CheckLimitedWorkState()) << "nothing in hand";
}

}  // namespace
}  // namespace tunora
