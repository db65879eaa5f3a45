/*
 * Drives the room's share button through the running client and checks three outcomes: a normal
 * share, one held back by a server objection until its dialog is closed, and one dropped because
 * the picture file cannot be written. The journeys compare the recording device's list of posts
 * with the calls the local server logged. Together they pin the order: the picture is saved, the
 * server is asked, and then the share sheet gets the post.
 */
#include <filesystem>

#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/bitmap.h"
#include "foundation/files/file_utils.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

namespace fs = std::filesystem;

constexpr char CONFIRM[] = "/api/system_configs/confirm_twitter";

fs::path SharedPicture() { return fs::path(FileUtils::PersistentDataPath()) / "camp_screen_shot.png"; }

size_t Posts() { return RecordingDevice::Current().posts.size(); }

/// Taps the share button and waits for the share sheet.
void ShareAndWaitForTheSheet(Player& player) {
  // Counted before the tap, since earlier posts stay in the list and only growth past this number
  // shows a new share.
  const size_t before = Posts();
  player.Tap("ShareButton");
  player.WaitUntil("the share sheet", [before] { return Posts() > before; });
}

}  // namespace

JOURNEY(room_share, the_share_button_tells_the_server_and_hands_the_rooms_picture_to_the_share_sheet) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // Drops the calls logged so far, so that the count of 1 below belongs to this share alone.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    ShareAndWaitForTheSheet(player);
    EXPECT_EQ(Calls(player, CONFIRM, "GET"), 1);
    const SharedPost& post = RecordingDevice::Current().posts.back();
    EXPECT_EQ(post.text, "\n#Tunora");
    EXPECT_EQ(fs::path(post.picture), SharedPicture());
    const std::optional<PixelRect> size = Bitmap::Measure(ReadFileBytes(SharedPicture()));
    ASSERT_TRUE(size.has_value()) << "the shared file is a picture";
    EXPECT_EQ(size->width, 1280);
    EXPECT_EQ(size->height, 720);
    player.ShotAsItIs("shared");

    // The server's objection is shown with its line breaks; the share follows once it is read.
    player.OnServer([](local::LocalServer& server) {
      // In the raw string \\n stays two backslashes and an n, which JSON decodes to a backslash
      // and an n, not a line break. The dialog has to turn that pair into the real newline
      // expected below.
      server.Serve("/api/system_configs/confirm_twitter", R"({"error": "Not today.\\nThe server is busy."})");
    });
    const size_t before = Posts();
    player.Tap("ShareButton");
    player.WaitForText("The server is busy.");
    EXPECT_EQ(Posts(), before) << "the share waits for the dialog";
    player.Shot("share_objection");
    EXPECT_NE(player.TextOf("SystemDialog").find("Not today.\nThe server is busy."), std::string::npos);
    player.Tap("SystemDialog/Ok");
    player.WaitUntil("the share sheet", [before] { return Posts() > before; });
    EXPECT_EQ(Posts(), before + 1);
  });
}

JOURNEY(room_share, a_picture_that_cannot_be_written_is_not_shared_and_leaves_the_room_usable) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // Where the picture goes stands a folder, so that it cannot be written there.
    fs::remove_all(SharedPicture());
    // The child makes the folder non-empty, so a plain remove of that path fails too.
    fs::create_directories(SharedPicture() / "taken");
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    const size_t before = Posts();
    player.Tap("ShareButton");
    player.WaitForText("could not be saved");
    player.Shot("share_not_saved");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    player.Wait(1);  // time for a post, had the picture gone out
    EXPECT_EQ(Posts(), before) << "nothing is shared";
    // Zero calls show that the save comes before the confirmation request.
    EXPECT_EQ(Calls(player, CONFIRM), 0) << "nor is the server told";

    // The room takes taps again: the shop opens.
    player.Tap("MainMenu/Shop");
    player.WaitUntil("the shop", [] { return RoomPopupOpen(CampPopup::Shop); });
    player.Shot("room_usable_after_failed_share");

    // Left in place, the folder would block any later share that writes to this path.
    fs::remove_all(SharedPicture());
  });
}

}  // namespace tunora::journey
