/*
 * Pins down the rules that pick a chocolate grade, decide whether a character can be chosen for
 * the room, build a costume code and order the choice list. The rules are plain functions over
 * master rows, so each test fills a FakeMasters, reads the rows back as DTOs and passes them in.
 * Row order matters in several rules, and the tables are laid out so that a wrong pick by position
 * gives a different answer.
 */
#include <gtest/gtest.h>

#include "screens/events/valentine/valentine_room_rules.h"

#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Grades = std::vector<Shared<EventCharacterGradeMasterDTO>>;

/// Grade rows in this order, each {grade, reach rank, acts in the room}.
Grades GradeRows(FakeMasters& masters, std::initializer_list<std::tuple<int, int, bool>> rows) {
  for (const auto& [grade, reach, acts] : rows) {
    masters.Add(EventCharacterGradeMasterVO{.code = "g" + std::to_string(grade),
                                            .event_master_code = "event",
                                            .grade = grade,
                                            .reach_rank = reach,
                                            .is_action = acts ? 1 : 0});
  }
  // Reading the rows back by event code gives the rules the same DTO type they take elsewhere;
  // every row above carries that code, so none is dropped.
  return masters.FindMasters<EventCharacterGradeMasterDTO>("event_master_code", "event");
}

TEST(ValentineRoomRules, TheRankPicksTheChocolateOfItsRangeAndTheFirstBelowIt) {
  FakeMasters masters;
  const Grades grades = GradeRows(masters, {{1, 1, false}, {2, 5, true}, {3, 10, true}});
  // A grade holds from its reach rank up to the next one: 4 is still grade 1, 5 opens grade 2 and
  // 10 opens grade 3, which has no upper end. Rank 0 reaches no row and falls back to the first.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {40, 3}};
  for (const auto& [rank, grade] : cases) EXPECT_EQ(ChocolateGradeFor(grades, rank), grade) << rank;
  EXPECT_EQ(ChocolateGradeFor({}, 3), std::nullopt);

  FakeMasters single;
  // With one row the reach rank of 5 has no effect: rank 0 lies below it and still gets grade 4.
  const Grades one = GradeRows(single, {{4, 5, true}});
  for (const int rank : {0, 5, 12}) EXPECT_EQ(ChocolateGradeFor(one, rank), 4) << rank;
}

TEST(ValentineRoomRules, OnlyRanksFromAnActingGradeOnCanBeChosenAndTheFirstRowNeverDecides) {
  FakeMasters masters;
  const Grades grades = GradeRows(masters, {{1, 1, false}, {2, 5, true}, {3, 10, true}});
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {4, false}, {5, true},
                                        {9, true},  {10, true}, {30, true}};
  for (const auto& [rank, choosable] : cases) EXPECT_EQ(IsRoomChoosable(grades, rank), choosable) << rank;

  FakeMasters single;
  // The only row acts and is reached by all three ranks, yet the answer stays false because the
  // first row is never asked.
  const Grades one = GradeRows(single, {{1, 1, true}});
  for (const int rank : {1, 5, 50}) EXPECT_FALSE(IsRoomChoosable(one, rank)) << rank;

  FakeMasters notActing;
  // Rank 4 has reached the second row, which doesn't act, and the acting first row can't make up
  // for it. Rank 6 reaches the third row, which does act.
  const Grades plain = GradeRows(notActing, {{1, 1, true}, {2, 3, false}, {3, 6, true}});
  EXPECT_FALSE(IsRoomChoosable(plain, 4));
  EXPECT_TRUE(IsRoomChoosable(plain, 6));
}

TEST(ValentineRoomRules, ACharactersOwnCostumeWinsOverEveryRowForAll) {
  // Builds costume rows from {set type, character, last part of the costume id} in the given
  // order. Type 1 rows name a character and type 2 rows leave it empty to serve everyone. The
  // masters are returned beside the rows, so they stay alive as long as the caller's binding.
  const auto costumes = [](std::initializer_list<std::tuple<int, std::string, std::string>> rows) {
    auto masters = MakeShared<FakeMasters>();
    int n = 0;
    for (const auto& [type, character, last] : rows) {
      masters->Add(EventChibiCharaCostumeMasterVO{.code = "c" + std::to_string(++n),
                                                  .event_master_code = "event",
                                                  .set_type = type,
                                                  .character_master_code = character,
                                                  .costume_last_id = last});
    }
    return std::pair{masters, masters->FindMasters<EventChibiCharaCostumeMasterDTO>("event_master_code", "event")};
  };
  // The character's own row sits between two rows for all, so neither taking the first row nor
  // taking the last one would give 0007.
  const auto [m1, own] = costumes({{2, "", "0001"}, {1, "chara_0102", "0007"}, {2, "", "0003"}});
  EXPECT_EQ(RoomCostumeCode(own, "chara_0102"), "costume_11_0102_0007");
  EXPECT_EQ(RoomCostumeCode(own, "chara_0101"), "costume_11_0101_0003") << "the last row for all";
  // Even a row that belongs to another character lends only its last part: 0005 comes from the row
  // of chara_0201, while 0101 in the code comes from the character asked for.
  const auto [m2, onlyOthers] = costumes({{1, "chara_0201", "0005"}, {1, "chara_0202", "0006"}});
  EXPECT_EQ(RoomCostumeCode(onlyOthers, "chara_0101"), "costume_11_0101_0005") << "no row for all: the first";
  EXPECT_EQ(RoomCostumeCode({}, "chara_0101"), "");
}

TEST(ValentineRoomRules, TheChoiceListsHighRanksFirstThenMoreExperienceThenTheCharactersOrder) {
  FakeMasters masters;
  const struct {
    std::string code;
    int rank, exp, order;
  } characters[] = {{"a", 3, 10, 2}, {"b", 3, 10, 1}, {"c", 3, 20, 5}, {"d", 5, 0, 9}};
  // Each character differs from its rival in just one deciding key: d leads on rank 5 despite no
  // experience, c beats a and b with 20 against 10, and b passes a only by order index 1 against
  // 2.
  std::vector<Shared<EventCharacterListWithExchangeRewardDTO>> list;
  for (const auto& character : characters) {
    // The order index lives in the character master while rank and experience come from the event
    // record, so the master is added under the same code before the DTO that joins them is made.
    masters.Add(CharacterMasterVO{.code = character.code, .order_index = character.order});
    list.push_back(MakeShared<EventCharacterListWithExchangeRewardDTO>(
        EventCharactertListVO{
            .rank = character.rank, .rank_exp = character.exp, .character_master_code = character.code},
        "", masters));
  }
  SortForRoomSelect(list);
  std::vector<std::string> order;
  for (const auto& character : list) order.push_back(character->CharacterMasterCode());
  EXPECT_EQ(order, (std::vector<std::string>{"d", "c", "b", "a"}));
}

}  // namespace
}  // namespace tunora
