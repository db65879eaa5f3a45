/*
 * Checks the claims on shots with real files in temporary folders: who gets a shot, which claims
 * may be taken over, how a build is named, and what the two clearing functions delete. Builds are
 * mostly played by plain strings, since claims compare them as text; one test replaces a real file
 * to check ProgramOf itself. The clearing tests go through SavedShots, which claims a shot and
 * then writes it. Within a test the calls build on each other, so their order matters.
 */
#include "tests/journeys/rig/shot_claims.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <latch>
#include <memory>
#include <thread>

#include "tests/support/temp_folder.h"

namespace tunora::journey {
namespace {

using testing::Optional;

const std::string PROGRAM = "this build";

TEST(shot_claims, a_shot_is_the_first_journeys_and_any_other_journey_that_saves_it_is_told_whose_it_is) {
  const engine::TempFolder claims;
  const auto claim = [&](const std::string& shot, const std::string& journey) {
    return ClaimShot(claims.Path(), shot, journey, PROGRAM);
  };
  EXPECT_EQ(claim("Home/list.png", "home.a"), std::nullopt);
  EXPECT_EQ(claim("Home/list.png", "home.a"), std::nullopt) << "a journey may save its own shot again";
  EXPECT_THAT(claim("Home/list.png", "home.b"), Optional(std::string("home.a")));
  EXPECT_EQ(claim("Home/list_of_b.png", "home.b"), std::nullopt);
  EXPECT_EQ(claim("Shop/list.png", "home.b"), std::nullopt) << "the same name in another scene is another file";
  EXPECT_THAT(claim("Home/list_of_b.png", "home.a"), Optional(std::string("home.b")));
  EXPECT_THAT(claim("Home/list.png", "home.b"), Optional(std::string("home.a"))) << "a refusal claims nothing";
  // The claim on Home/list.png lies at Home/list.claim, with the journey on its first line.
  std::ifstream file(claims.Path() / "Home/list.claim");
  std::string owner;
  EXPECT_TRUE(std::getline(file, owner) && owner == "home.a") << "a claim is a text that names its journey";
  EXPECT_FALSE(std::filesystem::exists(claims.Path() / "Home/list.png")) << "and is no picture";
}

TEST(shot_claims, a_claim_of_another_build_or_left_empty_by_a_kill_is_taken_over) {
  const engine::TempFolder claims;
  ASSERT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.renamed_since", "the build before"), std::nullopt);
  // The stored program differs from PROGRAM, so the claim is overwritten; the next call finds
  // PROGRAM stored and refuses home.renamed_since.
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.new", PROGRAM), std::nullopt);
  EXPECT_THAT(ClaimShot(claims.Path(), "Home/list.png", "home.renamed_since", PROGRAM),
              Optional(std::string("home.new")));
  // A run of the build before that goes on after this build was made: its claims are as old as its names.
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.renamed_since", "the build before"), std::nullopt);
  // A takeover works in both directions: the claim went back to the earlier build just above, and
  // this build takes it again.
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/list.png", "home.new", PROGRAM), std::nullopt);

  std::filesystem::create_directories(claims.Path() / "Home");
  // An empty file plays the killed write: ReadClaim gets no program from it, and that differs from
  // PROGRAM.
  std::ofstream(claims.Path() / "Home/killed.claim").close();
  EXPECT_EQ(ClaimShot(claims.Path(), "Home/killed.png", "home.other", PROGRAM), std::nullopt);
  EXPECT_THAT(ClaimShot(claims.Path(), "Home/killed.png", "home.killed", PROGRAM), Optional(std::string("home.other")));
}

TEST(shot_claims, a_running_program_keeps_its_build_when_a_new_build_replaces_its_file) {
  const engine::TempFolder folder;
  const std::filesystem::path program = folder.Path() / "program";
  std::ofstream(program) << "the build before";
  // A process's link to its open file leads where the link to its program does, to the file it opened.
  const int opened = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(opened, 0);
  // The pointer only carries the descriptor to its deleter, which closes it when the test ends,
  // also when an assertion returns early. The descriptor must stay open until the last
  // ProgramOf(running), whose path goes through it.
  const std::unique_ptr<const int, void (*)(const int*)> closed(&opened, [](const int* file) { close(*file); });
  const std::filesystem::path running = fmt::format("/proc/self/fd/{}", opened);
  const std::string built = ProgramOf(running);
  EXPECT_EQ(ProgramOf(program), built);

  // As a linker writes its program: beside it, then over it.
  std::ofstream(folder.Path() / "program.new") << "this build";
  // The rename puts another inode under the name. The open descriptor keeps the old inode in use,
  // so its number cannot pass to the new file, and the two builds must get different names.
  std::filesystem::rename(folder.Path() / "program.new", program);
  EXPECT_NE(ProgramOf(program), built);
  EXPECT_EQ(ProgramOf(running), built) << "the running program's file is gone, and it is still the build before";
  EXPECT_THROW(ProgramOf(folder.Path() / "none"), std::system_error);
}

TEST(shot_claims, of_journeys_that_save_the_same_shots_at_once_each_shot_is_one_journeys) {
  constexpr int JOURNEYS = 8;
  constexpr int SHOTS = 200;
  const engine::TempFolder claims;
  // Each thread writes only its own row, and each bool is an object of its own, so the threads
  // need no lock here.
  std::array<std::array<bool, SHOTS>, JOURNEYS> taken{};
  std::latch start(JOURNEYS);
  std::vector<std::jthread> journeys;
  for (int journey = 0; journey < JOURNEYS; ++journey) {
    journeys.emplace_back([&, journey] {
      // The eight threads wait for each other here, so that they go for the same shots together
      // instead of one after another.
      start.arrive_and_wait();
      for (int shot = 0; shot < SHOTS; ++shot) {
        // ClaimShot returns nothing on success, so true means that this journey got the shot.
        taken[journey][shot] = !ClaimShot(claims.Path(), fmt::format("Home/{}.png", shot),
                                          fmt::format("home.journey_{}", journey), PROGRAM);
      }
    });
  }
  // Destroying the jthreads joins them, and only after that may the results be read.
  journeys.clear();
  for (int shot = 0; shot < SHOTS; ++shot) {
    int owners = 0;
    for (int journey = 0; journey < JOURNEYS; ++journey) owners += taken[journey][shot];
    // A count of 0 would mean that every journey was refused, and 2 or more that the lock let
    // several through.
    EXPECT_EQ(owners, 1) << "shot " << shot;
  }
}

/// A folder of shots, each saved as a journey saves it: claimed, then written.
class SavedShots {
 public:
  std::filesystem::path Path() const { return m_shots.Path(); }
  void Save(const std::string& shot, const std::string& journey, const std::string& program) const {
    // A refused claim leaves Save before the picture is written; the calling test runs on with the
    // failure recorded.
    ASSERT_EQ(ClaimShot(ClaimsOf(Path()), shot, journey, program), std::nullopt);
    Write(shot);
  }
  // Makes no claim, so that a test can place unclaimed pictures, failures' pictures, or files
  // among the claims.
  void Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file) << "a picture";
  }
  bool Has(const std::string& shot) const { return std::filesystem::exists(Path() / shot); }
  bool HasClaim(const std::string& shot) const {
    return std::filesystem::exists((ClaimsOf(Path()) / shot).replace_extension(".claim"));
  }

 private:
  engine::TempFolder m_shots;
};

TEST(shot_claims, a_journey_that_has_run_through_clears_the_shots_that_it_saved_in_a_build_before_alone) {
  const SavedShots shots;
  shots.Save("Home/list.png", "home.a", "the build before");
  shots.Save("Home/list.2.png", "home.a", "the build before");
  shots.Save("Home/gone.png", "home.a", "the build before");
  shots.Save("Home/other.png", "home.b", "the build before");
  // Saving again rewrites the program in the claim, which is what keeps this shot from the
  // clearing below.
  shots.Save("Home/list.png", "home.a", PROGRAM);

  ClearOldShots(shots.Path(), "home.a", PROGRAM);
  EXPECT_TRUE(shots.Has("Home/list.png") && shots.HasClaim("Home/list.png")) << "saved again in this build";
  for (const char* old : {"Home/list.2.png", "Home/gone.png"}) {
    EXPECT_FALSE(shots.Has(old)) << old;
    EXPECT_FALSE(shots.HasClaim(old)) << old;
  }
  EXPECT_TRUE(shots.Has("Home/other.png") && shots.HasClaim("Home/other.png"))
      << "another journey's shot waits for that journey to run in this build";
}

TEST(shot_claims, a_new_build_clears_the_shots_of_journeys_that_it_no_longer_has_and_those_of_no_journey) {
  const SavedShots shots;
  shots.Save("Home/list.png", "home.renamed_since", "the build before");
  shots.Save("Shop/list.png", "shop.kept", "the build before");
  // These three are written without claiming them: a stray picture, a failure's picture, and a
  // picture among the claims.
  shots.Write("Home/list.3.png");
  shots.Write("failures/shop.kept.png");
  shots.Write(".journeys/Shop/list.png");

  // No stamp exists yet, so the folder is looked through, and a stamp that names PROGRAM is left
  // at the end.
  ClearShotsOfNoJourney(shots.Path(), {"shop.kept"}, PROGRAM);
  EXPECT_FALSE(shots.Has("Home/list.png") || shots.HasClaim("Home/list.png")) << "of a journey no longer there";
  EXPECT_FALSE(shots.Has("Home/list.3.png")) << "of no claim";
  EXPECT_FALSE(shots.Has(".journeys/Shop/list.png")) << "a claim named as claims were once";
  EXPECT_TRUE(shots.Has("Shop/list.png") && shots.HasClaim("Shop/list.png")) << "of a journey still there";
  EXPECT_TRUE(shots.Has("failures/shop.kept.png")) << "a failure is no shot";

  // Each journey of the build runs this; the folder is looked through once.
  shots.Write("Home/list.4.png");
  // The stamp already names PROGRAM, so the call returns before it looks for unclaimed pictures;
  // the new one stays until a call with another program.
  ClearShotsOfNoJourney(shots.Path(), {"shop.kept"}, PROGRAM);
  EXPECT_TRUE(shots.Has("Home/list.4.png"));
  ClearShotsOfNoJourney(shots.Path(), {"shop.kept"}, "a later build");
  EXPECT_FALSE(shots.Has("Home/list.4.png"));
}

}  // namespace
}  // namespace tunora::journey
