/*
 * Covers two small pieces of room logic that need no scene: cutting chocolate strips out of a
 * texture and telling one-shot objects from looping ones.
 */
#include <gtest/gtest.h>

#include "screens/events/event_room/event_room.h"
#include "screens/events/valentine/valentine_room.h"

namespace tunora {
namespace {

TEST(ValentineRoomPictures, TheChocolatesAreCutFromTheTopStripDown) {
  const ChocoRect rect{.x = 8, .width = 48, .height = 64};
  const auto right = ValentineRoom::ChocoStrips(256, rect, 2);
  ASSERT_EQ(right.size(), 2u);
  // Counted from the bottom these are the strips at 192 and 128; a PixelRect counts from the top.
  EXPECT_EQ(right[0], (PixelRect{8, 0, 48, 64}));
  EXPECT_EQ(right[1], (PixelRect{8, 64, 48, 64}));
  // With a height of 128 the first strip still starts at 0, because the offset is counted from the
  // top and doesn't depend on the texture's height.
  EXPECT_EQ(ValentineRoom::ChocoStrips(128, rect, 1), (std::vector<PixelRect>{{8, 0, 48, 64}}));
}

TEST(EventRoomObjects, AnActionWithoutAStartOrLoopIsOneShotForGood) {
  ObjectInfo desk;
  desk.SetAnimationNames({"m_h1004_00_00_r_start", "m_h1004_00_00_r_loop", "m_h1004_00_00_r_end"});
  EXPECT_FALSE(desk.IsOneShot());
  // The name "none" marks a missing start and loop, which turns the object into a one-shot. Later
  // names replace the stored list but not that flag, so the order of these calls matters.
  desk.SetAnimationNames({"none", "none", "m_h1004_00_00_r"});
  EXPECT_TRUE(desk.IsOneShot());
  desk.SetAnimationNames({"a", "b", "c"});
  EXPECT_TRUE(desk.IsOneShot()) << "it is never cleared";
  EXPECT_EQ(desk.AnimationNames(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace tunora
