#include "engine/format/date_time.h"
#include "local_server/rules/rewards.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

/// The server hands out the login-bonus story's pack with one file damaged. Each story logs what is wrong and goes on,
/// or leaves for the login bonus scene; none hangs, and the story's reward is paid once.
namespace tunora::journey {
namespace {

constexpr char PACK[] = "in_game/story/story/login_bonus_story_01.orvex3d";
constexpr char FOLDER[] = "in_game/story/story/login_bonus_story_01/login_bonus_story_01";
constexpr char STORY_GIFT[] = "A present for the first week of spring";
/// What every damaged script ends with when it gets so far: the reward card.
constexpr char REWARD[] = "if login_bonus_story == 1\nloginBonusShowReward\ninput\nendif\n";

class broken_story : public Journey {
 protected:
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
    AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  }

  /// A new player on a device of that name meets the damaged story, and goes on to the home screen.
  void Meet(const std::string& device, const std::map<std::string, std::string>& files,
            const std::vector<std::string>& errors, bool playsOn) {
    SCOPED_TRACE(device);
    std::map<std::string, std::string> damaged;
    for (const auto& [file, text] : files) damaged[FOLDER + file] = text;
    ServeDamaged(Server(), PACK, damaged);
    Play({.device = device}, [&](Player& player) {
      for (const std::string& error : errors) player.ExpectError(error);
      ReachTitle(player);
      player.Tap("StartButton");
      if (playsOn) {
        // A short script whose fault comes before its reward card: the card shows, and its tap leads on.
        ReachScene(player, "LoginBonusStory");
        player.WaitFor("login_bonus_story_reward/Card");
      }
      // One that fails leaves at once, without its card.
      ReachScene(player, "LoginBonus");
      ReachHome(player);
    });
    int gifts = 0;
    Server().WithPlayer([&](local::Player& player) {
      gifts = static_cast<int>(std::ranges::count(local::WaitingPresents(player), STORY_GIFT, &PresentBoxVO::body));
    });
    EXPECT_EQ(gifts, 1);
  }
};

TEST_F(broken_story, damaged_scripts_log_and_go_on_or_leave_for_the_login_bonus) {
  const std::string start = "label: start\n";
  Meet("bad_number", {{".txt", start + "fade duration=half\n" + REWARD}}, {"duration=half"}, true);
  Meet("bad_variable", {{".txt", start + "var int n=x\n" + REWARD}}, {"n=x"}, true);
  Meet("voice_without_sheet",
       {{".txt", start +
                     "live2d name=haru, file=contents/live2d/live2d_0101_01/live2d_0101_01.model.json\n"
                     "live2dSound name=haru, file=sound/voice/0101/cv_26_0101_0112\n" +
                     REWARD}},
       {"has no cue sheet"}, true);
  // The default selector's pack is not in the story's resource list, so no selector is made.
  Meet("selector_without_its_pack", {{".txt", start + "selector num=2\n" + REWARD}},
       {"[VazararovSelectorDefault] can't find"}, true);
  Meet("no_start", {{".txt", "label: begin\n" + std::string(REWARD)}}, {"LABEL not found. 'start'"}, false);
  Meet("unknown_label", {{".txt", start + "goto nowhere\n" + REWARD}}, {"LABEL not found. 'nowhere'"}, false);
  Meet("return_without_gosub", {{".txt", start + "return\n" + REWARD}}, {"return point stack is empty"}, false);
  Meet("duplicate_label", {{".txt", start + "label: start\n" + REWARD}}, {"defined twice"}, false);
}

TEST_F(broken_story, a_speech_table_that_does_not_read_registers_nothing_and_the_story_goes_on) {
  Meet("comma_in_last_column",
       {{"_text.csv", "id,name,text\n1,Haru,Oh, good morning!\n"},
        {".txt", "label: start\ntext name=Msg\ntextSet target=Msg, csv=login_bonus_story_01_text@id::1@text\n" +
                     std::string(REWARD)}},
       {"[csvPack]", "[csvFunc]"}, true);
}

}  // namespace
}  // namespace tunora::journey
