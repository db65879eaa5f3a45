/*
 * Checks which motion code a character ends up with for each named action, given master rows that
 * compete or do not apply. The fixture registers a left-handed character and one special skill,
 * the tests add rows through the helpers, and TableOf then builds a table for one side. Rows have
 * to be added before TableOf, since the table is built from what the masters hold.
 */
#include "rhythm/stage/motion_table.h"

#include "records/character/character_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/skill_master_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

// The motion expected for a known action when no row matches the side and hand.
constexpr char UNSET[] = "M_H1005_00_00_L_loop";

class MotionTableTest : public EngineTest {
 protected:
  MotionTableTest() {
    m_masters.Add(CharacterMasterVO{.code = "lefty", .hand_type = 1});
    m_masters.Add(SpecialSkillMasterVO{.code = "blow"});
  }

  template <class Row>
  Row Action(const char* action, int side, const char* motion) {
    Row row;
    row.action_code = action;
    row.player_type = side;
    row.motion_code = motion;
    return row;
  }

  void AddByHand(const char* action, int side, int hand, const char* motion) {
    auto row = Action<MusicActionMasterVO>(action, side, motion);
    row.hand_type = hand;
    m_masters.Add(row);
  }

  void AddOwn(const char* action, int side, const char* motion) {
    auto row = Action<MusicCharacterActionMasterVO>(action, side, motion);
    row.character_master_code = "lefty";
    // Rows added by hand leave the face type alone, so a 2 in the table shows that the character's
    // own row was taken.
    row.face_type = 2;
    m_masters.Add(row);
  }

  void AddStep(int type, int index, const char* motion) {
    SpecialSkillMotionMasterVO row;
    row.special_skill_master_code = "blow";
    row.motion_type = type;
    row.motion_index = index;
    row.motion_code = motion;
    m_masters.Add(row);
  }

  MotionTable TableOf(MusicActionPlayerTypes side) {
    // The character is dereferenced at once, so the constructor must have added it.
    return {m_masters, *m_masters.FindMaster<CharacterMasterDTO>("lefty"), side,
            m_masters.FindMaster<SpecialSkillMasterDTO>("blow")};
  }

  FakeMasters m_masters;
};

TEST_F(MotionTableTest, ACharactersOwnRowsBeatThoseOfItsHand) {
  AddByHand("Smash", 1, 1, "left smash");
  AddByHand("Smash", 1, 2, "right smash");
  AddByHand("Serve", 2, 1, "enemy serve");
  AddByHand("Joy", 1, 1, "common joy");
  AddByHand("Unknown", 1, 1, "dropped");
  AddOwn("Joy", 1, "own joy");
  AddOwn("Bow", 1, "own bow");

  const MotionTable table = TableOf(MusicActionPlayerTypes::Player);
  EXPECT_EQ(table.Find("Smash")->MotionCode, "left smash");
  // The row has the right hand but is meant for side 2, so the player's table passes it over.
  EXPECT_EQ(table.Find("Serve")->MotionCode, UNSET);
  EXPECT_EQ(table.Find("Joy")->MotionCode, "own joy");
  EXPECT_EQ(table.Find("Joy")->FaceType, 2);
  // The fixed actions fill indexes 0 to 38. An unlisted action is dropped when it comes from a
  // common row, but a character's own row appends it, as Bow at 39.
  ASSERT_EQ(table.Entries().size(), 40u);
  EXPECT_EQ(table.Entries()[38].first, "SpecialSkillStay");
  EXPECT_EQ(table.Entries()[39].first, "Bow");
}

TEST_F(MotionTableTest, EachSideTakesItsOwnStepsOfTheBlow) {
  AddStep(1, 0, "stance");
  AddStep(1, 3, "strike");
  AddStep(1, 9, "no such step");
  AddStep(2, 3, "left receive");
  AddStep(3, 3, "right receive");

  const MotionTable player = TableOf(MusicActionPlayerTypes::Player);
  // Step 0 goes to the stay action, and a higher step to the action with its number.
  EXPECT_EQ(player.Find("SpecialSkillStay")->MotionCode, "stance");
  EXPECT_EQ(player.Find("SpecialSkill3")->MotionCode, "strike");
  EXPECT_EQ(player.Find("SpecialReceive3")->MotionCode, UNSET);
  const MotionTable enemy = TableOf(MusicActionPlayerTypes::Enemy);
  // The receiving side picks its row by its own hand: type 2 for the left, type 3 for the right.
  EXPECT_EQ(enemy.Find("SpecialReceive3")->MotionCode, "left receive");
  EXPECT_EQ(enemy.Find("SpecialSkillStay")->MotionCode, "none");
}

}  // namespace
}  // namespace tunora
