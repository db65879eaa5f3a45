/*
 * Checks how rows of the motion and expression table are parsed from text and turned into the
 * labels that a list shows.
 */
#include <gmock/gmock.h>

#include "devtools/motion_tester/motion_exp_data.h"

namespace tunora {
namespace {

// A title of the row's own wins. Otherwise motion and expression are joined by "+", and an unknown
// code is shown raw: motion 9999 becomes the full name 19_0101_9999, and "smile" stays as it is.
TEST(MotionExpDataTest, ARowIsLabelledByItsIdAndItsOwnOrItsComposedTitle) {
  const struct {
    MotionExpItemData row;
    std::string label;
  } cases[] = {
      {{.id = 7, .motion = "2005", .motionType = "0101", .exp = "003"}, "7)腕を組む+怒りの表情"},
      {{.id = 2, .motion = "9999", .motionType = "0101", .exp = "smile"}, "2)19_0101_9999+smile"},
      {{.id = 3, .motion = "2001", .motionType = "0101", .exp = "512", .title = "Hello"}, "3)Hello"},
      {{.id = 4, .motion = "2001", .motionType = "0101", .exp = "418"}, "4)腕を下ろす+固有1-18"},
  };
  for (const auto& c : cases) EXPECT_EQ(RowLabel(c.row), c.label);
  // The type 0002 is shown as "B", while 0402 has no such short form and appears as its code.
  EXPECT_EQ(SplitRowLabel({.id = 5, .motion = "3016", .motionType = "0002"}), "5)B驚く");
  EXPECT_EQ(SplitRowLabel({.id = 6, .motion = "3016", .motionType = "0402"}), "6)0402驚く");
}

TEST(MotionExpDataTest, TheExpressionListRunsThroughItsFourRanges) {
  const auto& codes = ExpressionCodes();
  // The first range ends at index 14 and the second fills 15 to 29, so 67 - 30 = 37 codes remain
  // from 401 onwards.
  ASSERT_EQ(codes.size(), 67);
  EXPECT_EQ(codes.front(), "001");
  EXPECT_EQ(codes[14], "015");
  EXPECT_EQ(codes[15], "301");
  EXPECT_EQ(codes[30], "401");
  EXPECT_EQ(codes.back(), "517");
  EXPECT_EQ(ExpressionTitle("517"), "固有2-17");
  EXPECT_EQ(ExpressionTitle("315"), "打球時２（表情差分）(汗なし)");
}

// The third row fails on "Maybe", which is neither True nor False. The fourth is well formed but
// is dropped too, because reading stops at the first bad line instead of skipping it.
TEST(MotionExpDataTest, ATableKeepsTheRowsBeforeTheFirstLineThatDoesNotRead) {
  const auto rows = ParseMotionExpTable(
      "id,motion,motionType,exp,scale,physics,x,y,playAfterMotionId,mouthOpen,title,zeroFade\n"
      "1,2001,0101,001,1.5,True,10,-20,0,0.25,,False\n"
      "2,2002,0101,002,1,False,0,0,1,0,Wave,True\n"
      "3,2003,0101,003,1,Maybe,0,0,0,0,,False\n"
      "4,2004,0101,004,1,False,0,0,0,0,,False\n");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].scale, 1.5f);
  EXPECT_TRUE(rows[0].physics);
  EXPECT_EQ(rows[0].pos, Vec2(10, -20));
  EXPECT_EQ(rows[0].mouthOpen, 0.25f);
  EXPECT_EQ(rows[0].FullMotionName(), "19_0101_2001");
  EXPECT_EQ(rows[1].playAfterMotionId, 1);
  EXPECT_EQ(rows[1].title, "Wave");
  EXPECT_TRUE(rows[1].zeroFade);
  EXPECT_TRUE(ParseMotionExpTable("header only\n").empty());
  EXPECT_EQ(ParseMotionExpTable("h\n1,2001,0101,001,1,False,0,0,0,0,,False\n").size(), 1) << "the final line feed";
}

}  // namespace
}  // namespace tunora
