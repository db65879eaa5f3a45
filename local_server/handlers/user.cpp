#include "local_server/rules/user.h"

#include "engine/format/strings.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "records/user/tutorial_statuses.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int MAX_COMMENT_LENGTH = 100;
constexpr int TUTORIAL_DONE = static_cast<int>(TutorialStatuses::AllClear);

/// The answer is raised as an event, for the room's bonuses, the event information and the fan club.
LoginVO LogIn(Call& call) {
  Player& player = call.Me();
  player.State<UserState>().lastActiveAt = call.now;
  LoginVO login{.user = MakeShared<UserVO>(User(player)),
                .cards = player.State<CardsState>().cards,
                .characters = player.State<CharactersState>().characters,
                .decks = player.State<DecksState>().decks,
                .user_room_status_up_master_codes = Array<std::string>::Empty(),
                .event_info = MakeShared<EventInfoVO>()};
  Raise(player, login);
  return login;
}

UpdateNameResponseVO Rename(Player& player, const std::string& name) {
  if (std::string error = CheckName(name); !error.empty()) return {.error = std::move(error)};
  UserState& user = player.State<UserState>();
  user.name = name;
  return {.display_code = DisplayCode(player), .name = user.name, .comment = user.comment};
}

/// What is wrong with a comment that a player writes, or "". Other players read the comment as it is written, so its
/// letters are held to a name's. The comment box joins its lines, so a line break is refused too.
std::string CheckComment(const std::string& comment) {
  if (IsLongerThan(comment, MAX_COMMENT_LENGTH)) return "That comment is too long.";
  if (std::string flaw = CheckShownLetters(comment, "comment"); !flaw.empty()) return flaw;
  return "";
}

/// A profile's edit sends back the field it leaves as it stands; only a name or a comment that changes is checked, so
/// one stored under older rules does not refuse an edit of the other.
UpdateNameResponseVO UpdateProfile(Call& call) {
  Player& player = call.Me();
  UserState& user = player.State<UserState>();
  const std::string comment = call.Text("comment");
  if (comment != user.comment) {
    if (std::string flaw = CheckComment(comment); !flaw.empty()) return {.error = std::move(flaw)};
  }
  if (const std::string name = call.Text("name"); name != user.name) {
    if (UpdateNameResponseVO refused = Rename(player, name); !refused.error.empty()) return refused;
  }
  user.comment = comment;
  return {.display_code = DisplayCode(player), .name = user.name, .comment = user.comment};
}

/// Features set their own marks through the event.
NewMarkListVO ListNewMarks(Call& call) {
  NewMarkListVO marks{.new_mark_list = MakeShared<NewMarkVO>()};
  Raise(call.Me(), marks);
  return marks;
}

bool IsTutorialStatus(int status) {
  const std::vector<TutorialStatuses> named = EnumValues<TutorialStatuses>();
  return std::ranges::find(named, static_cast<TutorialStatuses>(status)) != named.end();
}

/// The first step of each lesson, which the tutorial takes up again from there in the lesson's own scene: the first
/// story and its song, the second song and story, the cards, the room, the characters, the name, and the end.
constexpr std::array LESSON_STARTS{TutorialStatuses::UserRegistration,
                                   TutorialStatuses::CardObtaining,
                                   TutorialStatuses::TrainingPointObtaining,
                                   TutorialStatuses::CardInstructionEnd,
                                   TutorialStatuses::CharaRankUpItemUse,
                                   TutorialStatuses::CharaInstructionEnd,
                                   TutorialStatuses::AllClear};

int LessonStart(int status) {
  int start = 0;
  for (const TutorialStatuses lesson : LESSON_STARTS) {
    if (static_cast<int>(lesson) <= status) start = static_cast<int>(lesson);
  }
  return start;
}

/// A lesson resumed at its scene goes through its earlier steps again, and the status follows it back; those steps
/// are answered again but pay nothing twice. A lesson that the player has gone past, with all that it paid, is not
/// taken again, and a finished tutorial, whose end has been paid with the player's name, stays finished. The step is
/// raised as an event, so that the feature that it teaches can answer it.
Json ReportTutorialStep(Call& call) {
  Player& player = call.Me();
  int& status = player.State<UserState>().tutorialStatus;
  int& furthest = player.State<TutorialState>().furthestStatus;
  furthest = std::max(furthest, status);
  TutorialStep step{.status = call.Int("new_status")};
  Require(IsTutorialStatus(step.status), "That is no step of the tutorial.");
  Require(step.status == TUTORIAL_DONE || furthest < TUTORIAL_DONE, "You have finished the tutorial already.");
  Require(step.status >= LessonStart(furthest), "You have finished that lesson already.");
  step.isFirst = step.status > furthest;
  if (step.status == TUTORIAL_DONE) {
    const UpdateNameResponseVO answer = Rename(player, call.Text("name"));
    if (answer.error.empty()) furthest = status = TUTORIAL_DONE;
    return ToJson(answer);
  }
  status = step.status;
  furthest = std::max(furthest, status);
  Raise(player, step);
  return step.answer.is_null() ? ToJson(UserExVO{MakeShared<UserParamVO>(UserParams(player))}) : step.answer;
}

const Routes ROUTES{
    Put("/api/user/login", LogIn),
    Put("/api/user_profile", UpdateProfile),
    Get("/api/user/new_mark_list", ListNewMarks),
    Put("/api/tutorials", ReportTutorialStep),
};

}  // namespace
}  // namespace tunora::local
