#include <gmock/gmock.h>

#include "local_server/rules/cards.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "server/vo/deck_vo.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

// Names that other players see: a player's, a room's and a team's. None may hide, reverse or break the text around it,
// show as nothing, or pass for the reserved word in other letters.
namespace tunora {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

constexpr char ZERO_WIDTH_SPACE[] = "\u200B";
constexpr char RIGHT_TO_LEFT_OVERRIDE[] = "\u202E";

struct NameCase {
  std::string name;
  /// A word of the refusal, or "" for a name that is taken.
  std::string refusal;
};

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

/// The names that a player, or someone making calls by hand, has tried, and what the server says to each.
const std::vector<NameCase> NAMES{
    {"Robin", ""},
    {"ミオ", ""},
    {"Café Corner!", ""},
    {"Championship", ""},          // twelve letters
    {"Championships", "at most"},  // thirteen
    {"Mio👩‍🎤", ""},        // a joined emoji keeps its joiner
    {"", "enter a name"},
    {"   ", "enter a name"},
    {Repeated(ZERO_WIDTH_SPACE, 5), "invisible"},
    {RIGHT_TO_LEFT_OVERRIDE + "nibor"s, "invisible"},
    {"Bo\u2066b\u2069", "invisible"},  // an isolate of the other direction
    {"ad"s + ZERO_WIDTH_SPACE + "min", "invisible"},
    {"ad\u00ADmin", "invisible"},  // a soft hyphen
    {"ad\u200Dmin", "invisible"},  // a joiner between letters joins nothing
    {"Bob\nSmith", "control"},
    {"Bob\tSmith", "control"},
    {"Bob\0"s, "control"},
    {"Bob\u007F", "control"},
    {"Bob\u2028Smith", "control"},  // the separators of lines and paragraphs break lines too
    {"Bob\u2029Smith", "control"},
    {"Bob\u0378", "not in Unicode"},
    {"Bob\uFFFF", "not in Unicode"},
    {"Bob\xC3\x28", "not text"},
    {"Bob\xED\xA0\x80", "not text"},         // half of a UTF-16 pair
    {"\u3000\u3000\u3000", "enter a name"},  // ideographic spaces
    {"\u00A0\u2003", "enter a name"},        // a no-break and an em space
    {"\u3164\u3164", "blank"},               // Hangul fillers, letters that show nothing
    {"\u2800", "blank"},                     // a blank braille pattern
    {"Admin", "cannot be used"},
    {"xADMINx", "cannot be used"},
    {"ａｄｍｉｎ", "cannot be used"},  // full-width
    {"ᴬᴰᴹᴵᴺ", "cannot be used"},       // modifier capitals
    {"𝐚𝐝𝐦𝐢𝐧", "cannot be used"},       // mathematical bold
    {"Ad min", ""},
};

TEST(PlayerNameTest, ANameShowsAllItHoldsAndIsNotTheReservedWordInOtherLetters) {
  for (const NameCase& tried : NAMES) {
    const std::string refusal = local::CheckName(tried.name);
    if (tried.refusal.empty()) {
      EXPECT_EQ(refusal, "") << tried.name;
    } else {
      EXPECT_THAT(refusal, HasSubstr(tried.refusal)) << tried.name;
    }
  }
}

/// Each call that names something that others see, tried against the same names, after a name that it takes.
class NamedThingsTest : public ProxyTest {
 protected:
  struct Route {
    const char* what;
    /// The server's refusal, or "".
    std::function<std::string(NamedThingsTest&, const std::string&)> send;
    std::function<std::string(local::Player&)> stored;
    /// A word of the refusal of too long a name.
    const char* tooLong;
    /// Whether the reserved word is refused here.
    bool reserves = true;
  };

  static std::vector<Route> Routes() {
    return {
        {"a player's name",
         [](NamedThingsTest& test, const std::string& name) {
           return *test.Await(test.Proxy<UserProxy>().RequestUserStatus(name, "Hi"));
         },
         [](local::Player& player) { return player.State<local::UserState>().name; }, "at most 12"},
        {"the name at the tutorial's end",
         [](NamedThingsTest& test, const std::string& name) {
           return *test.Await(test.Proxy<TutorialProxy>().UpdateUserName(test.Login()->User(), name));
         },
         [](local::Player& player) { return player.State<local::UserState>().name; }, "at most 12"},
        {"a room's name",
         [](NamedThingsTest& test, const std::string& name) {
           return *test.Await(test.Proxy<CampProxy>().RequestChangeCampSetting(1, name, 0, false));
         },
         [](local::Player& player) { return local::FindRoom(player, 1)->name; }, "at most 12"},
        {"a team's name",
         [](NamedThingsTest& test, const std::string& name) {
           return *test.Await(test.Proxy<DeckProxy>().RequestChangeName(2, name));
         },
         [](local::Player& player) { return local::OwnedDeck(player, 2)->name; }, "1 to 20", false},
    };
  }

  std::string Stored(const Route& route) {
    std::string name;
    Server().WithPlayer([&](local::Player& player) { name = route.stored(player); });
    return name;
  }

  /// The player's name and comment as the server holds them.
  std::pair<std::string, std::string> StoredProfile() {
    std::pair<std::string, std::string> nameAndComment;
    Server().WithPlayer([&](local::Player& player) {
      const auto& user = player.State<local::UserState>();
      nameAndComment = {user.name, user.comment};
    });
    return nameAndComment;
  }
};

TEST_F(NamedThingsTest, EachNameThatOthersSeeIsRefusedWithWhatIsWrongAndNothingStored) {
  // Invalid UTF-8 cannot be written in the client's JSON; the other names go as a player could type them.
  const std::vector<NameCase> sent{{Repeated(ZERO_WIDTH_SPACE, 5), "invisible"},
                                   {RIGHT_TO_LEFT_OVERRIDE + "nibor"s, "invisible"},
                                   {"ad"s + ZERO_WIDTH_SPACE + "min", "invisible"},
                                   {"ａｄｍｉｎ", "cannot be used"},
                                   {"Bob\nSmith", "control"},
                                   {"Bob\tSmith", "control"},
                                   {"Bob\0"s, "control"},
                                   {"Bob\u2028Smith", "control"},
                                   {"\u3164 \u3164", "blank"},
                                   {"Bob\u0378", "not in Unicode"}};
  for (const Route& route : Routes()) {
    SCOPED_TRACE(route.what);
    for (const NameCase& tried : sent) {
      ASSERT_EQ(route.send(*this, "Before"), "");
      const std::string refusal = route.send(*this, tried.name);
      if (!route.reserves && tried.refusal == "cannot be used") {
        EXPECT_EQ(refusal, "") << tried.name;
        continue;
      }
      EXPECT_THAT(refusal, HasSubstr(tried.refusal)) << tried.name;
      EXPECT_EQ(Stored(route), "Before") << tried.name;
    }
    EXPECT_EQ(route.send(*this, "Mio👩‍🎤"), "");
    EXPECT_EQ(Stored(route), "Mio👩‍🎤");
  }
}

TEST_F(NamedThingsTest, AnEmojiFlagOfARegionKeepsItsTagsInATeamsLongerName) {
  const Route team = Routes().back();
  const std::string scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
  EXPECT_EQ(team.send(*this, "Clan " + scotland), "");
  EXPECT_EQ(Stored(team), "Clan " + scotland);
  EXPECT_THAT(team.send(*this, "Clan \U000E0067"), HasSubstr("invisible")) << "a tag outside a flag";
  EXPECT_THAT(team.send(*this, "Clan \U000E0067\U000E007F"), HasSubstr("invisible")) << "tags after no flag";
}

// A text's length is told from its first letters, and its letters only from reading all of it: a text far too long is
// refused as too long, whatever letters it holds, before they are read.
TEST_F(NamedThingsTest, ATextFarTooLongIsRefusedForItsLengthBeforeItsLettersAreRead) {
  const std::string farTooLong = "Bob\n" + Repeated("a", 1 << 20);
  for (const Route& route : Routes()) {
    ASSERT_EQ(route.send(*this, "Before"), "");
    EXPECT_THAT(route.send(*this, farTooLong), HasSubstr(route.tooLong)) << route.what;
    EXPECT_EQ(Stored(route), "Before") << route.what;
  }
  EXPECT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus("Before", farTooLong)), "That comment is too long.");
}

// Other players read a profile's comment as it was written. The comment box joins its lines, so a comment has none.
TEST_F(NamedThingsTest, AProfilesCommentIsHeldToTheLettersOfANameAndItsLength) {
  const std::vector<NameCase> comments{
      {"", ""},
      {"Mio👩‍🎤 sings on Fridays!", ""},
      {Repeated("a", 100), ""},
      {Repeated("a", 101), "too long"},
      {RIGHT_TO_LEFT_OVERRIDE + "olleh"s, "invisible"},
      {Repeated(ZERO_WIDTH_SPACE, 50), "invisible"},
      {"Hi\0"s, "control"},
      {"\x1B[31mred", "control"},  // an escape sequence
      {"Hi\nthere", "control"},
      {"Hi\u2028there", "control"},
      {"Hi\uFDD0", "not in Unicode"},  // a noncharacter
      {"Hi\u0378", "not in Unicode"},
  };
  const auto stored = [this] {
    std::string comment;
    Server().WithPlayer([&](local::Player& player) { comment = player.State<local::UserState>().comment; });
    return comment;
  };
  for (const NameCase& tried : comments) {
    ASSERT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus("Robin", "Before")), "");
    const std::string refusal = *Await(Proxy<UserProxy>().RequestUserStatus("Robin", tried.name));
    if (tried.refusal.empty()) {
      EXPECT_EQ(refusal, "") << tried.name;
      EXPECT_EQ(stored(), tried.name);
    } else {
      EXPECT_THAT(refusal, HasSubstr(tried.refusal)) << tried.name;
      EXPECT_THAT(refusal, HasSubstr("comment")) << tried.name;
      EXPECT_EQ(stored(), "Before") << tried.name;
    }
  }
}

// A comment written before its letters were held to a name's stays as it was stored. A rename sends the comment back
// as it stands, so the player is not refused for a field they did not touch; a comment they write is checked.
TEST_F(NamedThingsTest, AStoredCommentThatTodaysCheckRefusesDoesNotBlockARename) {
  const std::vector<std::string> storedBefore{RIGHT_TO_LEFT_OVERRIDE + "olleh"s, "Hi\nthere",
                                              Repeated(ZERO_WIDTH_SPACE, 3)};
  for (const std::string& comment : storedBefore) {
    ASSERT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus("Robin", "")), "");
    Server().WithPlayer([&](local::Player& player) { player.State<local::UserState>().comment = comment; });
    EXPECT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus("Mio", comment)), "") << comment;
    EXPECT_EQ(StoredProfile(), std::pair("Mio"s, comment));
    const std::string edited = comment + "!";
    EXPECT_THAT(*Await(Proxy<UserProxy>().RequestUserStatus("Mio", edited)), HasSubstr("comment")) << edited;
    EXPECT_EQ(StoredProfile(), std::pair("Mio"s, comment));
    EXPECT_THAT(*Await(Proxy<UserProxy>().RequestUserStatus("Mio\tBob", comment)), HasSubstr("control"))
        << "the name is still checked";
    EXPECT_EQ(StoredProfile(), std::pair("Mio"s, comment));
  }
}

// The same holds the other way round: a name stored before the separators of lines were refused comes back unchanged
// with an edited comment and stands; a name that changes is checked.
TEST_F(NamedThingsTest, AStoredNameThatTodaysCheckRefusesDoesNotBlockACommentEdit) {
  for (const std::string& name : {"Mio\u2028Ko"s, "Mio\u2029Ko"s}) {
    ASSERT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus("Robin", "")), "");
    Server().WithPlayer([&](local::Player& player) { player.State<local::UserState>().name = name; });
    EXPECT_EQ(*Await(Proxy<UserProxy>().RequestUserStatus(name, "Hello!")), "") << name;
    EXPECT_EQ(StoredProfile(), std::pair(name, "Hello!"s));
    EXPECT_THAT(*Await(Proxy<UserProxy>().RequestUserStatus(name + "o", "Bye")), HasSubstr("control"))
        << "a changed name is checked";
    EXPECT_EQ(StoredProfile(), std::pair(name, "Hello!"s));
  }
}

// A room's name is sent with every change of its settings. One stored before today's rules stands while who may visit
// and the lock change; a name that changes is checked.
TEST_F(NamedThingsTest, AStoredRoomNameThatTodaysCheckRefusesDoesNotBlockItsSettings) {
  using Settings = std::tuple<std::string, int, bool>;
  const auto stored = [this] {
    Settings settings;
    Server().WithPlayer([&](local::Player& player) {
      const auto* room = local::FindRoom(player, 1);
      settings = {room->name, room->public_status, room->is_lock};
    });
    return settings;
  };
  CampProxy& rooms = Proxy<CampProxy>();
  for (const std::string& name : {"Mio\u2028Ko"s, "Championships"s, "ａｄｍｉｎ"s}) {
    ASSERT_EQ(*Await(rooms.RequestChangeCampSetting(1, "Before", local::RoomRules::PUBLIC_ALL, false)), "");
    Server().WithPlayer([&](local::Player& player) { local::FindRoom(player, 1)->name = name; });
    EXPECT_EQ(*Await(rooms.RequestChangeCampSetting(1, name, local::RoomRules::PUBLIC_NOBODY, true)), "") << name;
    EXPECT_EQ(stored(), Settings(name, local::RoomRules::PUBLIC_NOBODY, true));
    EXPECT_NE(*Await(rooms.RequestChangeCampSetting(1, name + "o", local::RoomRules::PUBLIC_ALL, false)), "")
        << "a changed name is checked: " << name;
    EXPECT_EQ(stored(), Settings(name, local::RoomRules::PUBLIC_NOBODY, true));
  }
}

}  // namespace
}  // namespace tunora
