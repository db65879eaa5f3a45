#include <stdexcept>

#include "engine/format/date_time.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/items.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/training.h"
#include "local_server/rules/user.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_level_up_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/story/story_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using enum TutorialStatuses;

/// The steps up to the end of the room's lessons, in their order.
constexpr std::array STEPS{MusicClear1,   StoryEnd1,        CardObtaining,          MusicClear2, ResultEnd,
                           StoryEnd2,     CardLevelUp,      TrainingPointObtaining, Training,    CardInstructionEnd,
                           RoomObjectPut, CharaGiftPresent, CharaRankUpItemUse};

/// Where the lesson of each of the steps begins, as an index of the steps: the first story and its song, the second
/// song and story, the cards, the room, the characters.
size_t LessonStart(size_t step) {
  constexpr std::array FIRST_STEPS{MusicClear1, CardObtaining, CardLevelUp, CardInstructionEnd, CharaRankUpItemUse};
  size_t start = 0;
  for (size_t index = 0; index <= step; ++index) {
    if (std::ranges::count(FIRST_STEPS, STEPS[index]) > 0) start = index;
  }
  return start;
}

constexpr char SECOND_STORY[] = "story_20_0001_0002";

/// The steps of the tutorial as the scenes that teach them report them, against the server that pays for them.
class TutorialStepTest : public ProxyTest {
 protected:
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 0);
    LogIn();
  }

  TutorialProxy& Tutorial() { return Proxy<TutorialProxy>(); }
  Shared<UserDTO> User() { return Login()->User(); }

  /// Through the step's own operation, where it has one. Returns how many things the answer says were gained.
  int Report(TutorialStatuses status) {
    switch (status) {
      case StoryEnd1: return static_cast<int>((*Await(Tutorial().UpdateStoryEnd(User())))->Rewards().size());
      case MusicClear2: {
        const auto end = *Await(Tutorial().UpdateMusicResult(User()));
        return end->GainUserPoint().Exp() + end->GainUserPoint().Gold();
      }
      case StoryEnd2: *Await(Tutorial().UpdateStoryEnd2(User(), Login())); return 0;
      case CardLevelUp: *Await(Tutorial().UpdateCardLevelUp(User(), Login())); return 0;
      case CharaGiftPresent:
        return static_cast<int>(
            (*Await(Tutorial().UpdateCharaGiftPresent(Login(), User())))->m_RankUpRewardContents.size());
      case Training: *Await(Tutorial().UpdateTraining(User())); return 0;
      default:
        if (!Await(Tutorial().UpdateTutorialStatus(User(), status))) throw std::runtime_error("the step was refused");
        return 0;
    }
  }

  /// Everything that a step may pay or cost, as the server keeps it.
  Json Books() {
    Json books;
    Server().WithPlayer([&](local::Player& player) {
      local::UserState user = player.State<local::UserState>();
      user.tutorialStatus = 0;
      user.lastActiveAt = 0;
      books = JsonObject{{"user", ToJson(user)},
                         {"items", ToJson(player.State<local::ItemsState>())},
                         {"cards", ToJson(player.State<local::CardsState>())},
                         {"songs", ToJson(player.State<local::SongsState>())},
                         {"stories", ToJson(player.State<local::StoryReadState>())},
                         {"boards", ToJson(player.State<local::TrainingState>())},
                         {"characters", ToJson(player.State<local::CharactersState>())},
                         {"possessions", ToJson(local::RoomObjectPossessions(player))},
                         {"roomCharacters", ToJson(player.State<local::RoomCharactersState>())},
                         {"roomShop", ToJson(player.State<local::RoomShopState>())}};
    });
    return books;
  }

  int StatusOnServer() {
    int status = 0;
    Server().WithPlayer([&](local::Player& player) { status = player.State<local::UserState>().tutorialStatus; });
    return status;
  }
};

TEST_F(TutorialStepTest, EachStepPaysOnceAndAResumedLessonMayReportItsStepsAgain) {
  ASSERT_EQ(User()->TutorialStatus(), UserRegistration);
  std::vector<Json> booksAfter;
  for (size_t index = 0; index < STEPS.size(); ++index) {
    Report(STEPS[index]);
    booksAfter.push_back(Books());
    // As the lesson does when it is resumed at its scene: its steps again from its start, up to this one. The end of
    // the first story even begins before it.
    for (size_t again = LessonStart(index); again <= index; ++again) {
      SCOPED_TRACE(EnumName(STEPS[index]) + ", then " + EnumName(STEPS[again]));
      EXPECT_EQ(Report(STEPS[again]), 0) << "an answer that gains nothing";
      EXPECT_EQ(User()->TutorialStatus(), STEPS[again]);
      EXPECT_EQ(StatusOnServer(), static_cast<int>(STEPS[again])) << "the status follows the lesson back";
      EXPECT_EQ(Books(), booksAfter.back());
    }
  }
  EXPECT_NE(booksAfter[1], booksAfter[0]) << "the first story pays";
  EXPECT_NE(booksAfter[3], booksAfter[2]) << "the second song pays";
  EXPECT_NE(booksAfter[6], booksAfter[5]) << "the level-up costs points";
  EXPECT_NE(booksAfter[8], booksAfter[7]) << "the training opens a node";
  EXPECT_NE(booksAfter[9], booksAfter[8]) << "the way into the room brings a gift";
  EXPECT_NE(booksAfter[10], booksAfter[9]) << "the room's chair is bought";
  EXPECT_NE(booksAfter[11], booksAfter[10]) << "the gift raises the lessons' character";
  EXPECT_NE(booksAfter[12], booksAfter[11]) << "the room's other characters come in";
}

TEST_F(TutorialStepTest, TheFirstStoryAndTheSecondSongAnswerWithWhatTheyGave) {
  Report(MusicClear1);
  EXPECT_GT(Report(StoryEnd1), 0);
  Report(StoryEnd1);
  Report(CardObtaining);
  const int goldBefore = Login()->User()->Gold();
  EXPECT_GT(Report(MusicClear2), 0);
  Restart();
  EXPECT_GT(Login()->User()->Gold(), goldBefore);
  EXPECT_EQ(Report(MusicClear2), 0);
}

TEST_F(TutorialStepTest, TheSecondSongIsTheOnlyOneListedForItAndNoEventCountsIt) {
  // While the sample's encounter event runs, a cleared play would meet a partner.
  Server().SetTime(DateTime::Local(2027, 1, 5, 12).UnixSeconds());
  Restart();
  const auto listed = [&] {
    MusicSelectProxy& songs = Proxy<MusicSelectProxy>();
    EXPECT_TRUE(Await(songs.RequestMusicsSelect()));
    std::vector<std::string> codes;
    for (const auto& profile : songs.GetAllMusicProfiles()) codes.push_back(profile->Code());
    return codes;
  };
  for (const TutorialStatuses status : {MusicClear1, StoryEnd1, CardObtaining}) Report(status);
  EXPECT_EQ(listed(), std::vector<std::string>{local::TUTORIAL_SONG_PROFILE});

  const auto end = *Await(Tutorial().UpdateMusicResult(User()));
  ASSERT_TRUE(end->MusicMaster());
  EXPECT_EQ(end->MusicMaster()->Code(), local::TUTORIAL_SONG);
  Server().WithPlayer([](local::Player& player) {
    EXPECT_EQ(local::RecordOf(player, local::TUTORIAL_SONG).playCount, 1);
    EXPECT_EQ(player.State<local::EncounterState>().contacts, 0) << "no partner met";
  });
  Report(ResultEnd);
  const auto after = listed();
  EXPECT_GT(after.size(), 1u) << "the whole list, once the lesson is over";
  EXPECT_THAT(after, testing::Contains(local::TUTORIAL_SONG_PROFILE)) << "the song that the lesson opened";
}

TEST_F(TutorialStepTest, TheSecondStoryIsReadAtItsEndAndBringsTheGrowthPointsThatTheLessonsSpend) {
  EXPECT_EQ(User()->CardGrowthPoint(), 0);
  for (const TutorialStatuses status : {MusicClear1, StoryEnd1, CardObtaining, MusicClear2, ResultEnd}) Report(status);
  // What the second song dropped, which its result scene puts in the login's record.
  int before = 0;
  Server().WithPlayer([&](local::Player& player) { before = player.State<local::UserState>().growthPoints; });
  Report(StoryEnd2);
  EXPECT_EQ(Login()->User()->CardGrowthPoint(), before + 5000);
  const auto gift = Tutorial().CreateGrowthPointReward(Proxy<UserProxy>(), before);
  ASSERT_EQ(gift->Rewards().size(), 1u);
  EXPECT_EQ(gift->Rewards()[0]->GainQuantity(), 5000) << "the gift, not the balance";
  EXPECT_TRUE(Tutorial().CreateGrowthPointReward(Proxy<UserProxy>(), before + 5000)->Rewards().empty());
  Server().WithPlayer([](local::Player& player) {
    EXPECT_TRUE(local::HasReadStory(player, SECOND_STORY));
    EXPECT_FALSE(local::IsNewStory(player, player.world.masters.Get<StoryMasterVO>(SECOND_STORY)));
  });
}

}  // namespace
}  // namespace tunora
