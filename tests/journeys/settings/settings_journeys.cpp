/*
 * Works the settings pages as a player does and checks what is kept, what is dropped and what
 * takes effect at once. OpenFromMenu and Answer bracket a visit to a page: changes are heard while
 * the page is open, Ok keeps them and Cancel takes them back. TapAlong plays through the timing
 * calibration, which is a scene of its own and must return to the caller. Two journeys use a
 * second Play to see what has outlasted a restart, and the others stay within one run.
 */
#include "engine/audio/audio.h"
#include "engine/input/raw_input.h"
#include "engine/widgets/input_field.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/root/root_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

using testing::HasSubstr;

// Asks the proxy at each call, so a check sees the settings as they are then and not as they were
// when the journey began.
const GameSettingDTO& PlaySettings() { return *Proxy<GameSettingProxy>().GameSetting(); }
const SystemSettingDTO& DeviceSettings() { return *Proxy<SystemSettingProxy>().SystemSetting(); }
GameAudioManager& Sound() { return *GameAudioManager::Instance(); }

/// `entry` is the menu's button; the page is named after it.
void OpenFromMenu(Player& player, const std::string& entry) {
  // The menu may still be open from the page before, and its button is needed only when it isn't.
  if (!Player::Sees("MenuDialog")) player.Tap("MenuButton");
  player.Tap("MenuDialog/" + entry);
  // The point itself isn't used: looking for the button makes the step wait until the page can be
  // answered.
  player.PointOf(entry + "Manager/Dialog/Ok");
}

void Answer(Player& player, const std::string& entry, const std::string& button) {
  player.Tap(entry + "Manager/Dialog/" + button);
  player.WaitUntilGone(entry + "Manager");
}

/// Taps too early, then `lateness` after the beat, then once more: only the second of each bar may count.
void TapAlong(Player& player, double lateness, const std::string& shot) {
  // Taken once before the bars begin, so that no tap in time with the beat has to look for the
  // area first.
  const Vec2 point = player.PointOf("TapArea");
  for (int bar = 0; bar < 5; ++bar) {
    player.WaitFor("Beat1/Lit");
    // The early tap, three beats ahead of the one that counts.
    player.TapAt(point);
    player.WaitFor("Beat4/Lit");
    if (bar == 0) player.ShotAsItIs(shot);
    // Counted from the moment the fourth beat lights up: 0.2 means that the tap falls 200 ms after
    // it.
    player.Wait(lateness);
    player.TapAt(point);
    // Straight after the tap that counts. Were it taken too, it would distort the measured value.
    player.TapAt(point);
  }
  player.PointOf("Result/Ok");
}

JOURNEY(settings, hold_after_a_restart) {
  // The first run hands its timing to the second, which has to find the same number after the
  // restart.
  const int timing = Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "SystemSetting");
    // A tap on the slider hits its middle, which gives the 0.5 checked below.
    player.Tap("Bgm/Slider");
    player.Tap("Se/Mute");
    player.Tap("RotateRight");
    player.Tap("NotifyCamp");
    player.ShotAsItIs("system_settings");
    Answer(player, "SystemSetting", "Ok");

    OpenFromMenu(player, "GameSetting");
    player.Tap("Speed/Add");
    player.Tap("NormalEffect/OptionOff");
    player.Tap("Colour2");
    player.Tap("TapSound3");
    player.Tap("Song/Mute");
    player.ShotAsItIs("play_settings");
    // Muting the song is heard at once while the page is open, although it is a setting for play
    // only. Once the page has closed, the volume of 0.5 from the system settings is back.
    EXPECT_EQ(Sound().GetBgmVolume(), 0);
    Answer(player, "GameSetting", "Ok");
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.5f);

    OpenFromMenu(player, "GameSetting");
    // These two taps are never confirmed with Ok. Leaving for the calibration drops them, which is
    // why the second run still finds the song muted.
    player.Tap("Song/Mute");
    player.Tap("Se/Mute");
    player.Tap("Calibrate");
    player.WaitForScene("TapTimingSetting");
    player.PointOf("Start");
    player.ShotAsItIs("explanation");
    // The calibration plays at the stored play volume of 0.7, not at the mute just tapped nor at
    // the one in the system settings. That last mute is back at home, where the check finds 0.
    EXPECT_FLOAT_EQ(Sound().GetSeVolume(), 0.7f);
    player.Tap("Start");
    player.WaitUntilGone("Explanation");
    TapAlong(player, 0.2, "measuring_before_a_restart");
    player.ShotAsItIs("result");
    const int measured = std::stoi(player.TextOf("Result/Number"));
    // 200 + 33 - 9 makes 224, so anything from 222 to 226 passes.
    EXPECT_NEAR(measured, 200 + 33 - 9, 2) << "the touch arrives a frame later, and 9 ms late counts as perfect";
    // One step down by hand before Ok: a measured 224 is stored as 223, hence the value returned
    // below.
    player.Tap("Result/Sub");
    player.Tap("Result/Ok");
    player.WaitForScene("Home");
    EXPECT_EQ(Sound().GetSeVolume(), 0);
    return measured - 1;
  });

  Play([timing](Player& player) {
    SettleAtHome(player);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.5f);
    EXPECT_EQ(Sound().GetSeVolume(), 0);
    EXPECT_TRUE(DeviceSettings().IsRotateRSD());
    EXPECT_FALSE(DeviceSettings().IsRotateAuto());
    EXPECT_FALSE(DeviceSettings().IsCampLocalNotifyEnabled());
    // Only the normal effect was switched off; the skill effect, left alone, must still be on.
    EXPECT_FALSE(PlaySettings().ShouldShowSpecialEffect());
    EXPECT_TRUE(PlaySettings().ShouldShowSkillEffect());
    EXPECT_TRUE(PlaySettings().IsMuteSong());

    OpenFromMenu(player, "GameSetting");
    // One step above the starting speed of 50.
    EXPECT_EQ(player.TextOf("Speed/Number"), "51");
    EXPECT_EQ(player.TextOf("Timing/Number"), std::to_string(timing));
    for (const char* chosen : {"NormalEffect/OptionOff", "SkillEffect/OptionOn", "Colour2", "TapSound3"}) {
      EXPECT_TRUE(Player::Sees(std::string(chosen) + "/Mark")) << chosen;
    }
  });
}

JOURNEY(settings, reset_and_cancel) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "GameSetting");
    // A press of 0.7 seconds still counts as a single step, from 50 to 51. Held for 3 seconds, the
    // button repeats and carries the speed on to 100.
    player.Hold("Speed/Add", 0.7);
    EXPECT_EQ(player.TextOf("Speed/Number"), "51");
    player.Hold("Speed/Add", 3);
    EXPECT_EQ(player.TextOf("Speed/Number"), "100");
    player.Tap("Se/Mute");
    player.Tap("Song/Slider");
    // The reset takes back both the mute and the moved slider, and the result can be heard at
    // once, before any Ok.
    player.Tap("VolumeSection/Reset");
    player.PointOf("Confirm");
    player.ShotAsItIs("reset_question");
    player.Tap("Confirm");
    EXPECT_FLOAT_EQ(Sound().GetSeVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.7f);
    player.Tap("Voice/Slider");
    // Moving the voice slider plays a spoken sample, so that the player can judge the new volume.
    EXPECT_THAT(Audio::PlayingCues(), testing::Contains(testing::StartsWith("cv_26_0101_")));
    Answer(player, "GameSetting", "Cancel");
    EXPECT_EQ(PlaySettings().MusicSpeed(), 50);
    // Both the stored values and the sounding volume have to go back, since the slider had already
    // changed what is heard.
    EXPECT_FLOAT_EQ(Sound().GetVoiceVolume(), 0.7f);

    OpenFromMenu(player, "SystemSetting");
    player.Tap("Voice/Slider");
    player.Tap("Bgm/Mute");
    Answer(player, "SystemSetting", "Cancel");
    EXPECT_EQ(DeviceSettings().VoiceValue(), 70);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.7f);
  });
}

JOURNEY(settings, calibration_reset_outlasts_a_cancel) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "GameSetting");
    // Stores a timing of 1, so that a reset to 0 can be told from a value that was never touched.
    player.Tap("Timing/Add");
    Answer(player, "GameSetting", "Ok");
    OpenFromMenu(player, "GameSetting");
    player.Tap("Calibrate");
    player.Tap("Explanation/Start");
    player.WaitUntilGone("Explanation");
    TapAlong(player, 0.1, "measuring");
    // Measuring again clears the number shown but leaves the stored timing at 1.
    player.Tap("Result/Again");
    player.WaitUntilGone("Result");
    EXPECT_EQ(player.TextOf("Result/Number"), "0");
    EXPECT_EQ(PlaySettings().TapTiming(), 1);
    // The confirmed reset is stored at once. The step up after it is only shown, and Cancel drops
    // it. Had the reset been undone or the step been kept, the last check would find 1 and not 0.
    player.Tap("Result/Reset");
    player.Tap("Confirm");
    player.Tap("Result/Add");
    player.Tap("Result/Cancel");
    player.WaitForScene("Home");
    EXPECT_EQ(PlaySettings().TapTiming(), 0);
  });
}

/// From the play settings of whatever is open, into the calibration and straight out of it again.
void CalibrateAndCancel(Player& player, const std::string& shot) {
  player.Tap("Calibrate");
  player.WaitForScene("TapTimingSetting");
  player.PointOf("Explanation/Cancel");
  player.Shot(shot);
  player.Tap("Explanation/Cancel");
}

JOURNEY(settings, calibration_returns_to_the_scene_that_called_it) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Tools/ItemBox");
    player.WaitForScene("ItemBox");
    // The play settings are reached in three ways: over the item box, over the song list and from
    // the order page. The calibration has to lead back to the scene below each time.
    OpenFromMenu(player, "GameSetting");
    CalibrateAndCancel(player, "from_item_box");
    player.WaitForScene("ItemBox");
    player.ShotAsItIs("back_on_item_box");
    // The item box still goes back to where it was opened from.
    player.PressBack();
    player.WaitForScene("Home");

    ReachSongList(player);
    OpenFromMenu(player, "GameSetting");
    CalibrateAndCancel(player, "from_song_list");
    player.WaitForScene("MusicSelect");

    OpenOrderPage(player);
    player.Tap("Settings");
    player.PointOf("GameSettingManager/Dialog/Ok");
    CalibrateAndCancel(player, "from_order_page");
    player.WaitForScene("MusicSelect");
    player.ShotAsItIs("back_on_song_list");
  });
}

JOURNEY(settings, renames_and_downloads_everything) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "SystemSetting");
    player.Tap("ChangeName");
    // This name is refused with an error box, and the edit dialog stays open for a second try.
    Enter(player, "NameField", "Admin");
    player.Tap("EditUserName/Ok");
    player.Tap("Error/Ok");
    Enter(player, "NameField", "Volley");
    player.Tap("EditUserName/Ok");
    player.WaitUntilGone("EditUserName");
    EXPECT_THAT(player.TextOf("UserName"), HasSubstr("Volley"));

    player.Tap("Download");
    player.Tap("SystemDialog/Yes");
    player.WaitForText("All data has been downloaded.");
    // The mark has to go with the end of the download, or the device would be kept awake for good.
    EXPECT_FALSE(Root::IsBulkDownload());
  });
}

// The device stays awake only while the download is heard of: a page that goes before its end lets it sleep.
JOURNEY(settings, a_download_whose_page_goes_before_its_end_lets_the_device_sleep) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "SystemSetting");
    player.Tap("Download");
    player.Tap("SystemDialog/Yes");
    ASSERT_TRUE(Root::IsBulkDownload());
    // Takes the page away directly, as a change of scene might, without the steps that a button to
    // close it would run.
    Sight::FindAll("SystemSettingManager").front()->Destroy();
    player.Step(2);
    EXPECT_FALSE(Root::IsBulkDownload());
  });
}

// As a phone's keyboard with a limit does, the keyboard takes no more than the name may keep, counted as the name's
// limit counts: a tennis ball is two units of the twelve.
JOURNEY(settings, the_keyboard_takes_no_more_of_a_name_than_it_keeps) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenFromMenu(player, "SystemSetting");
    player.Tap("ChangeName");
    InputField& field = *player.WaitFor("Bar/Field")->GetComponent<InputField>();
    field.SetText("");
    // One letter a frame, as from real keys. "Championship" fills the twelve units, so the "1" and
    // the "5" find no room.
    for (const char letter : std::string_view("Championship15")) {
      RawInput::Type(std::string(1, letter));
      player.Step();
    }
    EXPECT_EQ(field.GetText(), "Championship");
    player.Shot("name_at_its_limit");

    field.SetText("");
    // Pasted, or handed over at once by an input method.
    RawInput::Type("Ace\U0001F3BE\U0001F3BE\U0001F3BE\U0001F3BE\U0001F3BE");
    player.Step();
    // "Ace" takes three units and four balls take eight, eleven in all. A fifth ball would make
    // thirteen, so it is left out whole and not cut in half.
    EXPECT_EQ(field.GetText(), "Ace\U0001F3BE\U0001F3BE\U0001F3BE\U0001F3BE");
    RawInput::Type("e\u0301");
    player.Step();
    // The "e" is the twelfth unit, and the accent that should join it would be the thirteenth.
    EXPECT_EQ(field.GetText(), "Ace\U0001F3BE\U0001F3BE\U0001F3BE\U0001F3BEe");
    player.Type("");
    player.WaitUntilGone("Bar/Field");
    // Each ball is shown as two question marks, one for each of its units: 3 + 8 + 1 makes the
    // twelve.
    EXPECT_EQ(player.TextOf("EditUserName/NameField/Value"), "Ace????????e");
  });
}

constexpr char DOWNLOAD_STRIP[] = "CONTENTS DOWNLOAD";

/// Asks for the whole download, and looks at the question before any answer.
void AskForEverything(Player& player, const std::string& shot) {
  OpenFromMenu(player, "SystemSetting");
  player.Tap("Download");
  player.PointOf("SystemDialog/Yes");
  player.Shot(shot);
  // Called before any answer is given, on the first run and again after the cut, when part of the
  // download may already be there.
  EXPECT_FALSE(Player::SeesText(DOWNLOAD_STRIP)) << "no download runs before the player agrees to it";
}

JOURNEY(settings, the_download_strip_waits_for_the_answer_also_after_a_cut) {
  Play([](Player& player) {
    SettleAtHome(player);
    AskForEverything(player, "download_question");
    player.Tap("SystemDialog/No");
    player.WaitUntilGone("SystemDialog");
    EXPECT_FALSE(Player::SeesText(DOWNLOAD_STRIP));
    player.PointOf("SystemSettingManager/Dialog/Ok");

    // The strip must be up before the kill, so that the run ends in the middle of the download.
    player.Tap("Download");
    player.Tap("SystemDialog/Yes");
    player.WaitForText(DOWNLOAD_STRIP);
    player.Kill(true);
  });
  Play([](Player& player) {
    SettleAtHome(player);
    // The cut download must not go on by itself: the question comes first again, and only a yes
    // leads to the end.
    AskForEverything(player, "download_question_after_a_cut");
    player.Tap("SystemDialog/Yes");
    player.WaitForText("All data has been downloaded.");
  });
}

}  // namespace
}  // namespace tunora::journey
