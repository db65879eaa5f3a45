/*
 * Plays through birthday rooms with the client's camp proxy against the local server, whose clock
 * is set to one fixed day. A visit tells whether it is the first and which guests have a line.
 * Hearing a line grants its voice, and the copies held are then read straight from the server's
 * player, so that the proxy's answer and the stored state are both checked.
 */
#include "engine/format/date_time.h"
#include "local_server/rules/collection.h"
#include "proxies/room/camp_proxy.h"
#include "records/birthday/birthday_room_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr char MILOS_ROOM[] = "birthday_room_0106";
constexpr char TOBYS_ROOM[] = "birthday_room_0105";
constexpr char SORENS_LINE[] = "cv_26_0103_0094";

/// On Milo's birthday.
class BirthdayRoomsTest : public ProxyTest {
 protected:
  void SetUp() override {
    // The clock is set before the login, and noon keeps the date clear of a change of day.
    Server().SetTime(DateTime::Local(2027, 8, 3, 12).UnixSeconds());
    LogIn();
  }

  CampProxy& Camp() { return Proxy<CampProxy>(); }

  Shared<BirthdayRoomDTO> Visit(const std::string& room) {
    // The request takes no room, so the code has to be set on the proxy first.
    Camp().SetBirthdayRoomCode(room);
    return *Await(Camp().RequestBirthdayRoomInfo());
  }

  /// Whether the server took it; a refusal is expected unless `isTaken`.
  bool Hear(const std::string& room, const std::string& voice, bool isTaken = true) {
    Camp().SetBirthdayRoomCode(room);
    const auto heard = Camp().RequestGetBirthdayComment(voice);
    // A refused request also raises a failure, which is taken here before the empty result is read
    // as false.
    if (!isTaken) AwaitFailure();
    return static_cast<bool>(Await(heard));
  }

  int HeldCopies(const std::string& voice) {
    int copies = 0;
    Server().WithPlayer([&](local::Player& player) {
      const auto* held = local::FindPossession(player, local::Category::VOICE, voice);
      // A voice that was never granted has no possession at all, which counts as zero copies.
      copies = held ? held->quantity : 0;
    });
    return copies;
  }
};

TEST_F(BirthdayRoomsTest, TheFirstVisitIsNewAndEachGuestsLineIsGrantedOnceAndRemembered) {
  const auto first = Visit(MILOS_ROOM);
  EXPECT_TRUE(first->IsFirstVisit());
  ASSERT_EQ(first->Characters().size(), 4u);
  EXPECT_FALSE(first->Characters().at("birthday_room_0106_04")->IsDispLive2D()) << "Luca has no line";
  EXPECT_FALSE(first->Characters().at("birthday_room_0106_02")->AcquiredVoice());

  EXPECT_TRUE(Hear(MILOS_ROOM, SORENS_LINE));
  // Hearing a line again is accepted but grants nothing more, so the copies stay at one.
  EXPECT_TRUE(Hear(MILOS_ROOM, SORENS_LINE));
  EXPECT_EQ(HeldCopies(SORENS_LINE), 1);

  const auto again = Visit(MILOS_ROOM);
  EXPECT_FALSE(again->IsFirstVisit());
  EXPECT_TRUE(again->Characters().at("birthday_room_0106_02")->AcquiredVoice());
  // The voice is remembered for each guest: hearing the line of guest 02 leaves guest 01 as
  // before.
  EXPECT_FALSE(again->Characters().at("birthday_room_0106_01")->AcquiredVoice());
}

TEST_F(BirthdayRoomsTest, RefusesRoomsNotOpenTodayAndLinesThatNoGuestOfTheRoomSays) {
  Camp().SetBirthdayRoomCode(TOBYS_ROOM);
  const auto closed = Camp().RequestBirthdayRoomInfo();
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not open today"));
  EXPECT_FALSE(Await(closed));

  EXPECT_FALSE(Hear(TOBYS_ROOM, "cv_26_0201_0094", false)) << "a line of a room that is closed today";
  EXPECT_FALSE(Hear(MILOS_ROOM, "cv_26_0202_0094", false)) << "Luca says it in Toby's room, not in Milo's";
  EXPECT_FALSE(Hear(MILOS_ROOM, "", false));
  // The line itself is valid here, so the unknown room alone is the reason for the refusal.
  EXPECT_FALSE(Hear("birthday_room_none", SORENS_LINE, false));
  EXPECT_EQ(HeldCopies("cv_26_0202_0094"), 0);
}

}  // namespace
}  // namespace tunora
