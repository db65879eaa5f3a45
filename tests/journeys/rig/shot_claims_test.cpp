#include "tests/journeys/rig/shot_claims.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <latch>
#include <thread>

#include "tests/support/temp_folder.h"

namespace tunora::journey {
namespace {

using std::chrono::seconds;
using testing::Optional;

const std::filesystem::file_time_type LONG_AGO = std::filesystem::file_time_type::min();

TEST(shot_claims, a_shot_is_the_first_journeys_and_any_other_journey_that_saves_it_is_told_whose_it_is) {
  const engine::TempFolder claims;
  const auto claim = [&](const std::string& shot, const std::string& journey) {
    return ClaimShot(claims.Path(), shot, journey, LONG_AGO);
  };
  EXPECT_EQ(claim("Home/list.png", "home.a"), std::nullopt);
  EXPECT_EQ(claim("Home/list.png", "home.a"), std::nullopt) << "a journey may save its own shot again";
  EXPECT_THAT(claim("Home/list.png", "home.b"), Optional(std::string("home.a")));
  EXPECT_EQ(claim("Home/list_of_b.png", "home.b"), std::nullopt);
  EXPECT_EQ(claim("Shop/list.png", "home.b"), std::nullopt) << "the same name in another scene is another file";
  EXPECT_THAT(claim("Home/list_of_b.png", "home.a"), Optional(std::string("home.b")));
  EXPECT_THAT(claim("Home/list.png", "home.b"), Optional(std::string("home.a"))) << "a refusal claims nothing";
}

TEST(shot_claims, a_claim_made_before_the_program_was_built_or_left_empty_by_a_kill_is_taken_over) {
  const engine::TempFolder claims;
  ASSERT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.renamed_since", LONG_AGO), std::nullopt);
  const auto built = std::filesystem::file_time_type::clock::now() - seconds(60);
  std::filesystem::last_write_time(claims.Path() / "Home/list.png", built - seconds(1));
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.new", built), std::nullopt);
  EXPECT_THAT(ClaimShot(claims.Path(), "Home/list.png", "home.renamed_since", built),
              Optional(std::string("home.new")));

  std::ofstream(claims.Path() / "Home/killed.png").close();
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/killed.png", "home.other", LONG_AGO), std::nullopt);
  EXPECT_THAT(ClaimShot(claims.Path(), "Home/killed.png", "home.killed", LONG_AGO),
              Optional(std::string("home.other")));
}

TEST(shot_claims, of_journeys_that_save_the_same_shots_at_once_each_shot_is_one_journeys) {
  constexpr int JOURNEYS = 8;
  constexpr int SHOTS = 200;
  const engine::TempFolder claims;
  std::array<std::array<bool, SHOTS>, JOURNEYS> taken{};
  std::latch start(JOURNEYS);
  std::vector<std::jthread> journeys;
  for (int journey = 0; journey < JOURNEYS; ++journey) {
    journeys.emplace_back([&, journey] {
      start.arrive_and_wait();
      for (int shot = 0; shot < SHOTS; ++shot) {
        taken[journey][shot] = !ClaimShot(claims.Path(), fmt::format("Home/{}.png", shot),
                                          fmt::format("home.journey_{}", journey), LONG_AGO);
      }
    });
  }
  journeys.clear();
  for (int shot = 0; shot < SHOTS; ++shot) {
    int owners = 0;
    for (int journey = 0; journey < JOURNEYS; ++journey) owners += taken[journey][shot];
    EXPECT_EQ(owners, 1) << "shot " << shot;
  }
}

}  // namespace
}  // namespace tunora::journey
