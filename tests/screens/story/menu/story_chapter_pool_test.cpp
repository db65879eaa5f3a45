#include "screens/story/menu/story_chapter_pool.h"

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "tests/support/engine_test.h"

// The pool of rows of the event chapter list.

namespace tunora {
namespace {

constexpr float STEP = 100;
constexpr int POOL = 12;

class StoryChapterPoolTest : public engine::EngineTest {
 protected:
  /// A pool over `count` chapters, each row placed and drawn as the page does.
  void Build(int count) {
    root = GameObject::Create("List");
    std::vector<Ref<Transform>> rows;
    for (int i = 0; i < std::min(POOL, count); ++i) {
      const Ref<GameObject> row = GameObject::Create("Row", root);
      row->GetTransform().SetAnchoredPosition({0, -static_cast<float>(i) * STEP});
      rows.push_back(&row->GetTransform());
      shown[&row->GetTransform()] = i;
    }
    pool.Init(rows, count, STEP, POOL, [this](const Ref<Transform>& row, int index) {
      shown[&*row] = index;
      ++draws;
    });
  }

  /// Every row shows the chapter of its place, top to bottom without a gap.
  void ExpectRowsInPlace(const std::string& when) {
    int expected = -1;
    for (const Ref<Transform>& row : pool.Nodes()) {
      const int place = static_cast<int>(std::lround(-row->AnchoredPosition().y / STEP));
      EXPECT_EQ(shown[&*row], place) << when;
      if (expected >= 0) EXPECT_EQ(place, expected) << when << ": the rows are in order";
      expected = place + 1;
    }
    EXPECT_EQ(expected - 1, pool.Index()) << when << ": the index is the bottom row's";
  }

  Ref<GameObject> root;
  StoryChapterPool pool;
  std::map<const Transform*, int> shown;
  int draws = 0;
};

TEST_F(StoryChapterPoolTest, FewerChaptersThanThePoolNeverShift) {
  Build(5);
  EXPECT_EQ(pool.Nodes().size(), 5u);
  for (const float position : {0.f, 250.f, 1000.f, 5000.f, -300.f, 0.f}) pool.Recycle(position);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(pool.Index(), 4);
  ExpectRowsInPlace("after scrolling");
}

TEST_F(StoryChapterPoolTest, ScrollingDownMovesTheTopRowsToTheBottomSeveralInAFrame) {
  Build(40);
  pool.Recycle(STEP * 4);  // not past a third of the pool yet
  EXPECT_EQ(draws, 0);
  pool.Recycle(STEP * 4 + 1);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(pool.Index(), POOL);
  ExpectRowsInPlace("one row on");

  pool.Recycle(STEP * 10 + 1);  // six rows in one frame
  EXPECT_EQ(draws, 7);
  EXPECT_EQ(pool.Index(), POOL + 6);
  ExpectRowsInPlace("six more in one frame");
}

TEST_F(StoryChapterPoolTest, ScrollingBackBringsThemBackAndStopsAtEitherEnd) {
  Build(20);
  pool.Recycle(STEP * 1000);  // far past the end
  EXPECT_EQ(pool.Index(), 19) << "the last chapter is the last drawn";
  ExpectRowsInPlace("at the end");

  pool.Recycle(STEP * 9);  // some way back
  EXPECT_LT(pool.Index(), 19);
  ExpectRowsInPlace("on the way back");

  pool.Recycle(-STEP * 1000);  // far past the top
  EXPECT_EQ(pool.Index(), POOL - 1) << "the first chapter is at the top again";
  ExpectRowsInPlace("back at the top");
  EXPECT_EQ(pool.Nodes().size(), static_cast<size_t>(POOL));
}

}  // namespace
}  // namespace tunora
