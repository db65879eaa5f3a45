/*
 * Plays songs through SongPlayer and checks what the rhythm scene shows from the intro to the
 * finish, with the effects on and off. The journeys jump straight into a song, shoot the intro
 * where they need it, and only then make the SongPlayer, whose constructor waits until the notes
 * start. From there they play on to a condition or for a time, and then look at the scene's
 * objects, its textures or a shot. Waiting through the player instead of the song moves no
 * fingers, so notes that fall meanwhile go unplayed.
 */
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "proxies/settings/game_setting_proxy.h"
#include "rhythm/effects/musical_special_blow.h"
#include "rhythm/effects/tap_effect_view.h"
#include "rhythm/hud/musical_skill_effect.h"
#include "rhythm/hud/musical_skill_icon.h"
#include "rhythm/notes/musical_note.h"
#include "rhythm/play/musical_sound_player.h"
#include "rhythm/stage/musical_chibi_chara_wrapper.h"
#include "rhythm/stage/musical_stage.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

constexpr char HARD_SONG[] = "music_30_0101_0001_4";
constexpr char STAGE_MUSICAL[] = "music_30_5001_0001_2";
// The play opens on this scene, and EnterSong leaves it for the song without going through home.
const PlayOptions OUTSIDE{.firstScene = "Unavailable"};

// Usable only while the rhythm scene has its Musical; the stage is looked up anew at each call.
MusicalStage& Stage() { return *Musical::SI()->MusicalStage(); }

bool IsBlowShowing() { return static_cast<bool>(Stage().MusicalSpecialBlow()->Go()); }

// Inactive objects are left out, as the search is not told to include them. The default root is
// evaluated at each call, so it follows the present play.
template <class T>
size_t CountShown(const Ref<GameObject>& root = Musical::SI()->GetObject()) {
  return root->GetComponentsInChildren<T>().size();
}

void ShootScene(Player& player, const std::string& scene) {
  player.WaitUntil(scene + " shows",
                   [&] { return Musical::SI() && Musical::SI()->Owner().FindDeep(scene + "(Clone)"); });
  // A moment of the scene's animation, which runs by the play's clock on a screen that never stands still.
  player.Wait(1.3);
  player.ShotAsItIs(scene);
}

// Counts from the chart's time at the call: 0.6 asked for at 10.0 plays to 10.6.
void PlayOn(SongPlayer& song, float seconds) { song.PlayTo(SongPlayer::ChartTime() + seconds); }

/// Plays on for that many frames, each drawn as a window draws it, after which the pictures that have gone undrawn may
/// be let go.
void PlayDrawn(SongPlayer& song, int frames) {
  // The condition does the work here, once each time PlayUntil asks. The capture has to come
  // before the forgetting, so that what is in view counts as drawn.
  int drawn = 0;
  song.PlayUntil("frames are drawn", [&] {
    Rendering::Capture();
    Texture::ForgetUndrawn();
    return ++drawn >= frames;
  });
}

// A texture that is listed but takes no memory on the card does not count.
bool IsOnCard(const std::string& picture) {
  const std::vector<Texture::Holding> census = Texture::Census();
  return std::ranges::any_of(census, [&](const auto& held) { return held.name == picture && held.gpuBytes > 0; });
}

}  // namespace

JOURNEY(stage, shows_a_match_from_intro_to_finish) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(OUTSIDE, [](Player& player) {
    EnterSong(player, HARD_SONG);
    ShootScene(player, "line_up");
    ShootScene(player, "versus");

    // Made only after both shots of the intro, because its constructor waits until the notes
    // start, when the intro would be missed.
    SongPlayer song(player);
    song.PlayUntil("a skill cuts in", [] { return CountShown<MusicalSkillCutIn>() > 0; });
    PlayOn(song, 0.6f);
    EXPECT_GT(CountShown<MusicalSkillIcon>(), 0u);
    player.ShotAsItIs("skill");
    // Counted under the stage alone, so characters elsewhere in the play cannot make up the six.
    song.PlayUntil("a rally", [] { return CountShown<MusicalChibiCharaWrapper>(Stage().Stage()) == 6; });
    PlayOn(song, 4.4f);
    player.ShotAsItIs("rally");

    song.PlayUntil("the special blow", IsBlowShowing);
    const Ref<GameObject> blow = Stage().MusicalSpecialBlow()->Go();
    PlayOn(song, 0.8f);
    player.ShotAsItIs("blow_cut_in");
    // Asking again while a blow shows must neither replace it nor add to it: the object stays the
    // same, with its two characters.
    Musical::SI()->ShowSpecialBlow();
    EXPECT_EQ(Stage().MusicalSpecialBlow()->Go(), blow);
    EXPECT_EQ(CountShown<MusicalChibiCharaWrapper>(blow), 2u);
    player.Tap("Pause");
    player.Wait(5);  // a stay in the pause: the blow stands still with the play
    EXPECT_TRUE(IsBlowShowing());
    player.Tap("PauseDialog/Right");
    player.WaitUntil("the play goes on", [] { return !Musical::SI()->IsPause(); });
    // Together with the 0.8 s before the pause, this puts the shot about 2.35 s of play into the
    // blow.
    PlayOn(song, 1.55f);
    player.ShotAsItIs("blow_hit");
    song.PlayUntil("the blow ends", [] { return !IsBlowShowing(); });
    // The blow must leave the stage where it belongs, with no sideways shift remaining.
    EXPECT_EQ(Stage().Stage()->GetTransform().WorldPosition().x, 0);

    song.PlayUntil("the full combo", [] { return Musical::SI()->GetSequence() == MusicalSequence::NICE_PLAY; });
    // The sequence is past GAME_GOING, where the song moves no more fingers, so plain waits do
    // from here on.
    ShootScene(player, "full_combo");
    ShootScene(player, "finish");
    player.WaitUntil("the play ends", [] { return Musical::SI()->GetSequence() == MusicalSequence::FINISHED; });
  });
}

JOURNEY(stage, lets_go_of_the_intros_pictures_and_at_the_finish_of_the_notes) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(OUTSIDE, [](Player& player) {
    EnterSong(player);
    // Long past what the change of scene lets go of.
    for (int frame = 0; frame < 200; ++frame) Texture::ForgetUndrawn();
    player.WaitUntil("the versus", [] { return Musical::SI() && Musical::SI()->Owner().FindDeep("versus(Clone)"); });
    player.Wait(1.3);  // the moment of the versus that its shot shows, its word drawn
    Rendering::Capture();
    // Without this, the later check that the picture is gone would also pass if it had never been
    // loaded.
    ASSERT_TRUE(IsOnCard("word_vs"));

    SongPlayer song(player);
    PlayDrawn(song, 31);
    EXPECT_FALSE(IsOnCard("word_vs"));
    // A picture still in use has to outlast the same frames, which shows that only undrawn ones
    // are let go.
    EXPECT_TRUE(IsOnCard("play_x2_0"));
    // Past the frames after the intro in which what goes undrawn is let go.
    song.PlayUntil("the notes fall", [] { return CountShown<MusicalNote>() > 2; });
    PlayDrawn(song, 100);
    ASSERT_TRUE(IsOnCard("notes1_x2_0"));

    song.PlayUntil("the finish", [] { return Musical::SI()->GetSequence() == MusicalSequence::NICE_PLAY; });
    // No fingers move in this sequence, but PlayUntil still asks its condition, so the frames are
    // drawn all the same.
    PlayDrawn(song, 31);
    EXPECT_FALSE(IsOnCard("notes1_x2_0"));
    EXPECT_TRUE(IsOnCard("play_x2_0"));
    player.ShotAsItIs("finish_of_the_notes");
  });
}

JOURNEY(stage, cut_ins_take_turns_and_yield_to_the_blow) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(OUTSIDE, [](Player& player) {
    EnterSong(player);
    SongPlayer song(player);
    // While the song stands still no skill of the deck's own gets in the way.
    Musical::SI()->MusicalSoundPlayer()->Pause();
    const Ref<MusicalSkillEffect> board = Musical::SI()->GetComponentInChildren<MusicalSkillEffect>();
    // Cut-ins that wait their turn are inactive, so the search must include them. The checks below
    // read slots 1 to 4.
    const auto cutIns = board->GetComponentsInChildren<MusicalSkillCutIn>(Search::IncludeInactive);
    // The three tasks are started without waiting for one another, so they have to queue by
    // themselves.
    for (int support = 0; support < 3; ++support) board->StartTask(board->Play(support, "", ""));
    // Each cut-in begins a second after the one ahead of it: each check falls half a second into one's turn.
    player.Wait(0.5);
    // The checks fall at about 0.5, 1.5 and 2.5 s, while the slots' turns begin at 0, 1 and 2 s.
    // In each, the next slot must still be inactive.
    for (int slot = 1; slot <= 3; ++slot) {
      if (slot > 1) player.Wait(1);
      EXPECT_TRUE(cutIns[slot]->IsActiveSelf()) << slot;
      EXPECT_FALSE(cutIns[slot + 1]->IsActiveSelf()) << slot;
    }
    // The third cut-in is about half a second into its turn here, so it is playing when the blow
    // comes.
    Musical::SI()->ShowSpecialBlow();
    player.Wait(0.4);  // well before the third cut-in would end by itself
    EXPECT_FALSE(cutIns[3]->IsPlaying());

    const auto ended = MakeShared<std::string>();
    Musical::SI()->Restart([=] { *ended += "first "; });
    // Asked for while the first restart is under way. Both callbacks must run, once each and in
    // order: the first by the time the countdown is shot, the second after it.
    Musical::SI()->Restart([=] { *ended += "second"; });
    ShootScene(player, "countdown");
    EXPECT_EQ(*ended, "first ");
    player.WaitUntil("the second restart's end", [=] { return *ended == "first second"; });

    // The announcement is not waited for: it must still be open when its shot is taken, and done
    // as soon as the tap lands.
    const auto announced = Musical::SI()->RequestSPMatch();
    ShootScene(player, "special_match");
    EXPECT_FALSE(announced.IsDone());
    player.TapAt({640, 600});
    EXPECT_TRUE(announced.IsDone()) << "a tap ends the announcement";
  });
}

JOURNEY(stage, is_plain_with_the_effects_off) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(OUTSIDE, [](Player& player) {
    player.WaitForScene("Unavailable");
    // The effects are switched off before the song is entered, so the whole play runs without
    // them.
    GameSettingProxy& settings = Scene::FindComponent<SceneBase>()->GetProxy<GameSettingProxy>();
    settings.GameSetting()->SetShouldShowNormalEffect(false);
    settings.GameSetting()->SetShouldShowSkillEffect(false);
    settings.GameSetting()->SetShouldShowSpecialEffect(false);
    std::ignore = settings.Save();
    EnterSong(player, HARD_SONG);

    SongPlayer song(player);
    song.PlayUntil("a skill's icon lights", [] { return CountShown<MusicalSkillIcon>() > 0; });
    PlayOn(song, 0.6f);
    // The icon lights even so; only the cut-in is left out.
    EXPECT_EQ(CountShown<MusicalSkillCutIn>(), 0u);
    // The rally is told by its Enemy object, since waiting for six characters, as with the effects
    // on, would never end: none are made here.
    song.PlayUntil("a rally", [] { return static_cast<bool>(Stage().Stage()->Find("Enemy")); });
    EXPECT_TRUE(Stage().Stage()->Find("Enemy")->GetComponent<SpriteRenderer>()->Sprite());
    EXPECT_EQ(CountShown<MusicalChibiCharaWrapper>(), 0u);
    // Inactive children are searched too, so the particles must be absent and not merely hidden.
    EXPECT_FALSE(Musical::SI()->GetComponentInChildren<TapEffectView>()->GetComponentInChildren<ParticleSystem>(
        Search::IncludeInactive));
    PlayOn(song, 2);
    player.ShotAsItIs("plain");
    // Read from the play's figures, as no blow appears to wait for: the skill works while its
    // picture stays away.
    song.PlayUntil("the special skill", [] { return Musical::SI()->GameData()->Skills().HasActiveSkill(0); });
    EXPECT_FALSE(IsBlowShowing());
  });
}

JOURNEY(stage, a_musical_has_pictures_and_a_finale) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(OUTSIDE, [](Player& player) {
    EnterSong(player, STAGE_MUSICAL);
    ShootScene(player, "overture");
    SongPlayer song(player);
    const Ref<SpriteRenderer> first = Stage().Stage()->Find("Layer2")->GetComponent<SpriteRenderer>();
    // Waiting on the material's own progress catches the wipe midway, whatever time it begins.
    song.PlayUntil("the first picture is half wiped", [&] { return first->GetMaterial().range > 0.5f; });
    player.ShotAsItIs("wipe");
    song.PlayUntil("the full combo", [] { return Musical::SI()->GetSequence() == MusicalSequence::NICE_PLAY; });
    ShootScene(player, "finale");
    player.WaitUntil("the play ends", [] { return Musical::SI()->GetSequence() == MusicalSequence::FINISHED; });
  });
}

}  // namespace tunora::journey
