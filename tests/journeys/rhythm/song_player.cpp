/*
 * Turns a song's chart into strokes, one for each note still ahead, and plays them as raw finger
 * or key input timed by the audio clock. The constructor waits until the play is going, then finds
 * the targets on the screen and reads the chart. PlayTo and PlayToEnd both run through PlayUntil,
 * which moves the fingers for as long as its condition is unmet. A stroke goes from Waiting to
 * Down, then through Flicked if it has a flick, and ends as Done.
 */
#include "tests/journeys/rhythm/song_player.h"

#include "engine/core/scene.h"
#include "engine/graphics/raycast.h"
#include "engine/input/raw_input.h"
#include "proxies/play/musical_proxy.h"
#include "rhythm/chart/rhythm_icon_time.h"
#include "rhythm/notes/judgement.h"
#include "rhythm/play/musical_sound_player.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/routes/common.h"

namespace tunora::journey {
namespace {

constexpr char SCENE[] = "MusicalScene";
constexpr float FRAME = 1.f / 60;
constexpr double LONGEST_PLAY = 200;
constexpr float FLICK_PIXELS = 40;
constexpr int KEY_FLICK_FRAMES = 2;
constexpr int FINGER_IDS = 50;
constexpr const char* LANE_KEYS[TRACK_COUNT] = {"D", "F", "J", "K"};

// One flick by either input: a finger moves along the direction from its target, while the key is
// struck with the lane's key still held.
struct FlickWay {
  Vec2 direction;
  const char* key;
};

const std::map<SwipeDirection, FlickWay> FLICKS = {{SwipeDirection::Left, {{-1, 0}, "S"}},
                                                   {SwipeDirection::Right, {{1, 0}, "L"}},
                                                   {SwipeDirection::Up, {{0, 1}, "Space"}},
                                                   {SwipeDirection::Down, {{0, -1}, "V"}}};

// Asks for an instance first, since the wait may begin before the rhythm scene has made one.
bool IsGoing() { return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING; }

}  // namespace

SongPlayer::SongPlayer(Player& player, Style style) : m_player(player), m_style(style) {
  player.WaitUntil("the notes start", IsGoing);
  for (int track = 0; track < TRACK_COUNT; ++track) {
    const Transform& target = Musical::SI()->Owner().FindDeep("Target" + std::to_string(track + 1))->GetTransform();
    m_targets[track] = LocalToScreen(target, target.GetRect().Center());
  }
  ReadChart();
}

// With a chart offset of 0.5, the audio at 2.0 s is at 1.5 s of the chart.
float SongPlayer::ChartTime() {
  return Musical::SI()->MusicalSoundPlayer()->PlayTime() - Musical::SI()->Param()->MidiFile().TimeOffset;
}

void SongPlayer::ReadChart() {
  const MidiFile& chart = Musical::SI()->Param()->MidiFile();
  for (int track = 0; track < TRACK_COUNT; ++track) {
    const std::vector<MidiData>& events = chart.Tracks[track].Datas;
    // Events come in pairs, a note's start and its end, so a track must hold an even number of
    // them.
    for (size_t i = 0; i < events.size(); i += 2) {
      const MidiData& start = events[i];
      const bool isLong = !RhythmIconTime::IsSixteenNote(chart.Division, events[i + 1].IntTime - start.IntTime);
      const float end = (isLong ? events[i + 1] : start).Time + m_style.lateBy;
      // A long note already begun is kept while its end is ahead, and is pressed at the first
      // move.
      if (end < ChartTime()) continue;
      const SwipeDirection flick = Judgement::GetSwipeDirection(start, isLong);
      // A finger is seen where it lands for a frame, before it can flick.
      const float lead = !isLong && flick != SwipeDirection::None ? FRAME : 0;
      // With no lateness, a flicked short note at 10.0 goes down at about 9.983 and flicks at
      // 10.0; a plain one has both times at 10.0.
      m_strokes.push_back({track, start.Time + m_style.lateBy - lead, end, flick});
    }
  }
  // The list must keep its order and size from here on, as FingerOf derives a finger from a
  // stroke's place in it.
  std::ranges::stable_sort(m_strokes, {}, &Stroke::down);
}

void SongPlayer::PlayUntil(const std::string& what, const std::function<bool()>& condition) {
  const auto playOn = [&] {
    if (condition()) return true;
    if (IsGoing()) MoveFingers();
    return false;
  };
  m_player.WaitUntil(what, playOn, LONGEST_PLAY);
}

void SongPlayer::PlayTo(float seconds) {
  PlayUntil("the song gets that far", [seconds] { return ChartTime() >= seconds; });
}

Shared<MusicalGameData> SongPlayer::PlayToEnd() {
  const Shared<MusicalGameData> data = Musical::SI()->GameData();
  PlayUntil("the play finishes", [] { return Musical::SI()->GetSequence() == MusicalSequence::FINISHED; });
  // No finger moves once the sequence has left GAME_GOING, so a stroke still under way would
  // otherwise keep its finger or lane key down.
  for (Stroke& stroke : m_strokes) {
    if (stroke.phase == Stroke::Phase::Down || stroke.phase == Stroke::Phase::Flicked) Lift(stroke);
  }
  return data;
}

// The margin of two frames leaves out short notes: a flick goes down at most a frame and a half
// before its end.
bool SongPlayer::IsHolding() const {
  return std::ranges::any_of(m_strokes, [](const Stroke& stroke) {
    return stroke.phase == Stroke::Phase::Down && stroke.end > ChartTime() + 2 * FRAME;
  });
}

void SongPlayer::MoveFingers() {
  using enum Stroke::Phase;
  // A flick key pressed in one frame with a count of 2 stays down through the next and is released
  // in the one after, before the strokes are looked at, so that a different flick can have its
  // turn at once.
  if (m_keyFlickFrames > 0) {
    --m_keyFlickFrames;
    if (m_keyFlickFrames == 0) RawInput::KeyUp(FLICKS.at(m_keyFlick).key);
  }
  // Each move is made in the frame that is nearest to its time.
  const float now = ChartTime() + FRAME / 2;
  // A stroke takes at most one step a call, so a plain tap, whose two times are equal, is still
  // down for a frame before it lifts.
  for (Stroke& stroke : m_strokes) {
    const bool isOver = stroke.phase == Down && now >= stroke.end;
    if (stroke.phase == Waiting && now >= stroke.down) {
      Press(stroke);
    } else if (isOver && stroke.flick != SwipeDirection::None) {
      Flick(stroke);
    } else if (isOver || stroke.phase == Flicked) {
      Lift(stroke);
    }
  }
}

// Fingers count from 1 and come round again: strokes 0 and 50 share finger 1, so the earlier must
// be lifted before the later lands.
int SongPlayer::FingerOf(const Stroke& stroke) const {
  return 1 + static_cast<int>(&stroke - m_strokes.data()) % FINGER_IDS;
}

void SongPlayer::Press(Stroke& stroke) {
  stroke.phase = Stroke::Phase::Down;
  if (m_style.usesKeys) {
    RawInput::KeyDown(LANE_KEYS[stroke.track]);
  } else {
    RawInput::FingerDown(FingerOf(stroke), m_targets[stroke.track]);
  }
}

void SongPlayer::Flick(Stroke& stroke) {
  const FlickWay& way = FLICKS.at(stroke.flick);
  if (!m_style.usesKeys) {
    RawInput::FingerMove(FingerOf(stroke), m_targets[stroke.track] + way.direction * FLICK_PIXELS);
  } else if (m_keyFlickFrames == 0) {
    RawInput::KeyDown(way.key);
    m_keyFlick = stroke.flick;
    // The same flick may share a key only in the frame that pressed it. Any other stays Down, and
    // is tried again at the next move.
    m_keyFlickFrames = KEY_FLICK_FRAMES;
  } else if (m_keyFlick != stroke.flick || m_keyFlickFrames < KEY_FLICK_FRAMES) {
    return;
  }
  stroke.phase = Stroke::Phase::Flicked;
}

void SongPlayer::Lift(Stroke& stroke) {
  stroke.phase = Stroke::Phase::Done;
  if (m_style.usesKeys) {
    RawInput::KeyUp(LANE_KEYS[stroke.track]);
  } else {
    RawInput::FingerUp(FingerOf(stroke));
  }
}

void EnterSong(Player& player, const std::string& musicMasterCode, bool isAuto) {
  player.WaitForScene(CurrentScene());
  const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();
  // The song must be set before the change of scene, which does not name it.
  scene->GetProxy<MusicalProxy>().SetMusicMasterCode(musicMasterCode, "", 1, "", false, isAuto, false, 1, "");
  scene->FadeOutAndChangeScene(SceneName::MusicalScene, false);
  player.WaitUntil("the rhythm scene opens", [] { return CurrentScene() == SCENE; });
}

Shared<MusicalGameData> FinishSong(Player& player) {
  const Shared<MusicalGameData> data = SongPlayer(player).PlayToEnd();
  player.WaitUntil("the rhythm scene is left", [] { return CurrentScene() != SCENE; });
  return data;
}

}  // namespace tunora::journey
