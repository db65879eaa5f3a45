/*
 * Plays a hand-written stage script through the login-bonus story and checks what stands on the
 * stage as the taps go by. The fixture moves the date and puts the script and its resource list
 * into the story's pack; each test then starts the game, goes from the title into the story and
 * taps its way through. Taps and script run in lockstep: one tap answers one input line, so adding
 * or removing an input shifts the checks after it. One test walks the whole script and its final
 * skip, the other two look at a wider and a squarer screen.
 */
#include "engine/format/date_time.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rendering.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/title.h"

/// The gallery of the stage: a script that uses every command that puts, moves, tints, orders and clears things,
/// served in place of the login-bonus story's.
namespace tunora::journey {
namespace {

constexpr char PACK[] = "in_game/story/story/login_bonus_story_01.orvex3d";
// A file stem as well as a folder: the story's name stands in it twice, so adding ".txt" gives the
// script and adding "_resources.txt" gives its resource list.
constexpr char FOLDER[] = "in_game/story/story/login_bonus_story_01/login_bonus_story_01";

// The seven input lines match the seven taps of the full walk: three through the scenes, one at
// the ruby line, one after the fades and two on the reward card. The tests look things up by the
// names given here, such as star, end and Msg, so a rename has to be made in both places. Within
// this raw string, a closing bracket followed directly by a double quote would end the literal.
constexpr char GALLERY[] =
    R"(// The stage's gallery: every command that puts, moves, tints, orders and clears things, one after another, with a tap
// between the scenes of the gallery.
label: start
loginBonusShowTapOnTitle
bgColor color=101830ff
sprite name=bg, file=story/bg/spring_park, w=1280, h=720
spriteShow name=bg, TRUE
parent child=bg, parent=VazararovBaseObjectBG
spriteEmpty name=curtain, w=1280, h=720, color=10183080
sprite name=band, file=story/gallery/band, hasObi=true, y=250
spriteShow name=band, TRUE
sprite name=star, file=story/gallery/star, x=-420, y=40
spriteShow name=star, TRUE
mask name=window, file=story/gallery/round_mask, x=400, y=40, w=300, h=300
sprite name=sky, file=story/gallery/sky, w=360, h=360
parent child=sky, parent=window
spriteShow name=sky, TRUE
prefab name=sparkle, file=story/gallery/sparkle, x=0, y=60
live2d name=haru, file=contents/live2d/live2d_0101_01/live2d_0101_01.model.json, x=0, y=-170, sx=0.9, sy=0.9
live2dShow name=haru, TRUE
live2dExp name=haru, exp=smile
live2dMotion name=haru, motion=19_0101_0001
live2dDefaultMotion name=haru, motion=19_0101_0001
live2dAddMotion name=haru, motion=19_0101_0003
live2dEyeBlinkEnabled name=haru, blinking=true
live2dEyeBlink name=haru, blinkInterval=3000, closingMotion=100, closedMotion=50, openingMotion=150
live2dBreath name=haru, breathing=true
live2dPhysicsEnabled name=haru, physics=true
live2dEyesPosition name=haru, x=0, y=170
live2dLookAt name=haru, lookAtTarget=star
live2dParam name=haru, paramName=PARAM_ANGLE_Z, paramValue=8, duration=0.5, paramType=set
live2dLipSync name=haru, sync=true, lipSyncScale=50
live2dLipMove name=haru, duration=1.5, speed=2
live2dSound name=haru, file=sound/voice/story/gallery/0101/common/cv_26_0101_0112
loginBonusShowTitle
loginBonusShowTitle
input
move target=star, x=-320, y=120, duration=1
rotate target=star, z=720, duration=2, easeType=Linear
scale target=band, x=1, y=1.3, z=1, duration=0.8, loopCount=2, loopType=Yoyo
jump target=sparkle, x=0, y=60, power=80, numberJumps=2, duration=1.2
punchPosition target=sky, x=30, duration=0.8
punchRotation target=star, z=40, duration=0.8
punchScale target=sparkle, x=0.3, y=0.3, duration=0.8
shakePosition target=window, x=12, y=12, duration=0.8
shakeRotation target=band, z=3, duration=0.8
shakeScale target=haru, x=0.03, y=0.03, duration=0.8
color target=sky, color=ffd0e0ff, duration=1
color target=star, color=ff8080ff
texChange name=star, file=story/gallery/star_gold
order target=star, order=0
input
color target=haru, color=c0c8ffff
live2dLookAt name=haru, lookAtTarget=haru
live2dReset name=haru
live2dChangeModel name=haru, file=contents/live2d/live2d_0101_01/live2d_0101_01.model.json
live2dShow name=haru, FALSE
spriteOff target=star
prefabOff target=sparkle
maskOff target=window
loginBonusHideTitle
loginBonusHideTitle
input
text name=Msg
textConfig target=Msg, x=0, y=-275, w=1080, h=120, size=30
parent child=Msg, parent=message_base_ui1, inherit=1
order target=UIRoot, order=1
cameraEffect bloom=true, sepia=true
textSet target=Msg, text="Evening falls on the quiet path by the <ruby=かわ>川</ruby> under the <ruby=さくら>桜</ruby>.", typeWriter=true
input
cameraEffect bloom=false, sepia=false
fade inout=false, duration=1.2, color=fff4e8ff
wait 2
fade inout=true, duration=1.2, color=fff4e8ff
wait 1.4
input
allOff
bgColor color=f0e0d0ff
spriteEmpty name=end, w=600, h=200, color=22305aff
move target=end, x=300, duration=10, easeType=Linear
camera target=Canvas2DSecondCamera, enabled=true
textSet target=Msg, text="The gallery closes its doors for the evening. Thank you for walking through every room of it with us today; the lights go down one by one.", typeWriter=true
wait 1.5
fade inout=true, duration=8, color=f0e0d0ff
loginBonusShowReward
input
input
)";

// One asset to a line, as kind and path. What the script needs late is listed as well, such as
// star_gold, which texChange puts on the star only after the first tap. The live2d entry names the
// model's folder, while the script names the .model.json inside it.
constexpr char GALLERY_RESOURCES[] = R"(sprite,story/bg/spring_park
sprite,story/gallery/band
sprite,story/gallery/star
sprite,story/gallery/star_gold
sprite,story/gallery/round_mask
sprite,story/gallery/sky
prefab,story/gallery/sparkle
live2d,contents/live2d/live2d_0101_01
soundPlay,sound/voice/story/gallery/0101/common/cv_26_0101_0112
)";

class stage_gallery : public Journey {
 protected:
  // Runs before each test and so ahead of Play: the condition, the date and the script are in
  // place before the player logs in.
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
    // AdvanceDate takes a span, not a date, so one local noon is subtracted from another: 18 days
    // left of January, 28 of February and 2 of March make 48 days. It lands on 2 March only while
    // the clock starts on 13 January.
    AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
    ServeDamaged(
        Server(), PACK,
        {{std::string(FOLDER) + ".txt", GALLERY}, {std::string(FOLDER) + "_resources.txt", GALLERY_RESOURCES}});
  }
};

// The position is relative to the parent, and the first match counts if several things share the
// name. A missing thing throws with the whole tree in the message, instead of reading from an
// empty list.
Vec3 PlaceOf(const std::string& name) {
  const auto found = Sight::FindAll(name);
  if (found.empty()) throw std::runtime_error(name + " is not on the stage:\n" + Sight::DescribeTree());
  return found.front()->GetTransform().LocalPosition();
}

/// The gallery's page of text, camera effects and fades: the line with its readings, the effects, then a fade out
/// to a light colour and back.
void ReadTheRubyLineAndFade(Player& player, const std::string& prefix) {
  // The fragment lies between the two ruby tags of the line, so it holds neither markup nor a
  // reading.
  WaitForTheWholeLine(player, "under the");
  player.Settle();
  EXPECT_TRUE(Player::Sees("Msg/さくら")) << "the reading stands over its word";
  player.ShotAsItIs(prefix + "ruby_and_camera_effects");
  player.Tap("TapPanel");
  player.Wait(0.6);  // halfway through the fade's 1.2 s
  player.ShotAsItIs(prefix + "fading_out");
  // The script waits 2 s from the start of a 1.2 s fade, which leaves about 0.8 s of full cover
  // for the next shot.
  player.WaitUntil("the stage covered", [] {
    const auto overlay = Sight::FindAll("VazararovFadeManager/Overlay");
    return !overlay.empty() && overlay.front()->GetComponent<Image>()->Color().a == 1;
  });
  player.ShotAsItIs(prefix + "faded_out");
  // Either no overlay or a disabled one counts as clear, which could also be true before the fade
  // began. Waiting for the full cover first keeps this from passing too early.
  player.WaitUntil("the stage in sight again", [] {
    const auto overlay = Sight::FindAll("VazararovFadeManager/Overlay");
    return overlay.empty() || !overlay.front()->GetComponent<Image>()->IsEnabled();
  });
  // The script waits 1.4 s from the fade's start, 0.2 s past its end, and takes no tap before.
  WaitForTheEndArrow(player);
  player.ShotAsItIs(prefix + "faded_back_in");
}

TEST_F(stage_gallery, shows_every_command_of_the_stage) {
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
    player.WaitFor("haru");
    WaitForTheFirstTap(player);
    // The script creates bg and then hands it to VazararovBaseObjectBG, so it must be missing
    // under the one parent and present under the other.
    EXPECT_FALSE(Player::Sees("VazararovBaseObject/bg")) << "the background went behind the interface";
    EXPECT_TRUE(Player::Sees("VazararovBaseObjectBG/bg"));
    EXPECT_TRUE(Player::Sees("window/sky"));
    EXPECT_EQ(Sight::FindAll("login_bonus_story_title").size(), 2u) << "two titles, neither with its tap prompt";
    EXPECT_FALSE(Player::SeesText("Tap to continue"));
    player.ShotAsItIs("sprites_band_mask_template_model");

    player.Tap("TapPanel");
    player.Wait(0.3);  // a moment into the tweens, which last 0.8 s to 2 s
    player.ShotAsItIs("tweens_under_way");
    player.Shot("tweens_done");
    player.Tap("TapPanel");
    player.Settle();
    EXPECT_FALSE(Player::Sees("star"));
    EXPECT_FALSE(Player::Sees("sparkle"));
    EXPECT_FALSE(Player::Sees("window"));
    // The script shows the title twice and hides it twice. If both hides went to the same title,
    // the other would still be seen here.
    EXPECT_FALSE(Player::Sees("login_bonus_story_title")) << "each hide took a title of its own";
    player.ShotAsItIs("tints_and_offs");

    player.Tap("TapPanel");
    ReadTheRubyLineAndFade(player, "");

    player.Tap("TapPanel");
    // The script creates end after allOff, so once it is there, allOff has already run.
    player.WaitFor("end");
    // No earlier command takes band away, so its absence is the work of allOff.
    EXPECT_FALSE(Player::Sees("band")) << "allOff clears the base objects";
    EXPECT_TRUE(Player::Sees("TopMenu")) << "and keeps the interface";
    player.ShotAsItIs("all_off");
    // The reward card's tap is a single skip: it finishes what still moves, at once.
    player.WaitUntil("the prompt under the reward card", [] {
      const auto prompt = Sight::FindAll("login_bonus_story_reward/TapToContinue");
      return !prompt.empty() && prompt.front()->GetComponent<Image>()->IsEnabled();
    });
    // These two checks give the later ones their meaning: the skip must find something unfinished.
    // The move to 300 takes 10 s at a linear pace, about 30 units a second from 0, so 200 is
    // passed only after some 6.7 s. The words looked for are the last of the text, so they are
    // missing until typing ends.
    EXPECT_LT(PlaceOf("end").x, 200) << "still on its way";
    EXPECT_FALSE(Player::SeesText("one by one.")) << "still typing";
    player.Tap("login_bonus_story_reward/TapArea");
    // The checks have to follow the tap closely, since after a long wait the move, the text and
    // the 8 s fade would have finished without any skip.
    player.Step(2);
    EXPECT_NEAR(PlaceOf("end").x, 300, 0.5f) << "the skip finished the move";
    EXPECT_TRUE(Player::SeesText("one by one.")) << "and the text";
    EXPECT_FALSE(Sight::FindAll("VazararovFadeManager/Overlay").front()->GetComponent<Image>()->IsEnabled())
        << "and the fade";
    player.ShotAsItIs("skipped_to_the_end");
    // The first tap on the card was spent on the skip; this one answers the script's last input
    // and leaves the story.
    player.Tap("login_bonus_story_reward/TapArea");
    ReachHome(player);
  });
}

// At 720 high a 16:9 picture is 1280 wide, so a 1440 window leaves 80 pixels on either side of it.
TEST_F(stage_gallery, fades_cover_the_sixteen_by_nine_stage_of_a_wide_screen) {
  Play({.width = 1440, .height = 720}, [](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
    player.WaitFor("haru");
    // Three taps answer the first three inputs and bring up the ruby line, where the helper takes
    // over.
    for (int page = 0; page < 3; ++page) {
      player.Settle();
      player.Tap("TapPanel");
    }
    // The prefix keeps these shots apart from those of the full walk, which passes an empty one.
    ReadTheRubyLineAndFade(player, "wide_");
    player.Tap("TapPanel");
    player.WaitFor("login_bonus_story_reward/Card");
    // The prompt's object may exist before it is shown, so its image has to be enabled too before
    // the card is tapped.
    player.WaitUntil("the prompt under the reward card", [] {
      const auto prompt = Sight::FindAll("login_bonus_story_reward/TapToContinue");
      return !prompt.empty() && prompt.front()->GetComponent<Image>()->IsEnabled();
    });
    player.Tap("login_bonus_story_reward/TapArea");
    player.Step(2);
    player.Tap("login_bonus_story_reward/TapArea");
    ReachHome(player);
  });
}

// At 960 wide a 16:9 picture is 540 high, which leaves bands of 90 pixels above and below in a 720
// window.
TEST_F(stage_gallery, a_character_keeps_to_the_picture_of_a_squarer_screen) {
  Play({.width = 960, .height = 720}, [](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
    player.WaitFor("haru");
    WaitForTheFirstTap(player);
    // The picture is the 16:9 middle, with a band above and below it; the character stands over the lower band.
    const Bitmap frame = Rendering::Capture();
    const int x = static_cast<int>(Sight::CenterOf(*player.WaitFor("haru")).x);
    // Both samples lie four rows in from their edge, at 4 and 715 of 720, well inside the bands
    // and in the column of the character's centre. The upper band serves as the reference colour,
    // so no fixed colour is needed: a character reaching down to the lower sample would make the
    // two differ.
    const Pixel top = frame.At(x, 4);
    const Pixel bottom = frame.At(x, frame.Height() - 5);
    EXPECT_EQ(std::tie(top.r, top.g, top.b), std::tie(bottom.r, bottom.g, bottom.b))
        << "nothing of the character hangs into either band";
    player.ShotAsItIs("squarer_screen");
  });
}

}  // namespace
}  // namespace tunora::journey
