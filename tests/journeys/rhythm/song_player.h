#pragma once

#include "rhythm/play/musical.h"
#include "tests/journeys/rig/player.h"

namespace tunora::journey {

/// The shortest and easiest of the sample songs.
inline constexpr char EASY_SONG[] = "music_30_0101_0001_1";

/// Plays the song of the rhythm scene by the audio clock, through the ordinary input path.
class SongPlayer {
 public:
  struct Style {
    /// Seconds after each note's time in the chart.
    float lateBy = 0;
    bool usesKeys = false;
  };

  /// Waits for the notes to start, and takes over from wherever the song then is.
  SongPlayer(Player& player, Style style);
  explicit SongPlayer(Player& player) : SongPlayer(player, {}) {}

  /// Fingers that hold a note stay down afterwards.
  void PlayUntil(const std::string& what, const std::function<bool()>& condition);
  /// In seconds of the chart.
  void PlayTo(float seconds);
  /// Until the finish is over and the scene starts to report the play. Returns its figures.
  Shared<MusicalGameData> PlayToEnd();

  bool IsHolding() const;
  static float ChartTime();

 private:
  /// What one finger does for one note.
  struct Stroke {
    enum class Phase { Waiting, Down, Flicked, Done };

    int track;
    float down;
    /// When the finger flicks, or else lifts.
    float end;
    SwipeDirection flick;
    Phase phase = Phase::Waiting;
  };

  void ReadChart();
  void MoveFingers();
  void Press(Stroke& stroke);
  void Flick(Stroke& stroke);
  void Lift(Stroke& stroke);
  int FingerOf(const Stroke& stroke) const;

  Player& m_player;
  Style m_style;
  std::vector<Stroke> m_strokes;
  std::array<Vec2, TRACK_COUNT> m_targets;
  /// A flick key moves every finger that is down, so different flicks take turns.
  SwipeDirection m_keyFlick = SwipeDirection::None;
  int m_keyFlickFrames = 0;
};

/// From any scene straight into the play of a song, with the first deck.
void EnterSong(Player& player, const std::string& musicMasterCode = EASY_SONG, bool isAuto = false);
/// Full-combos the song that is starting, and waits until the rhythm scene has been left.
Shared<MusicalGameData> FinishSong(Player& player);

}  // namespace tunora::journey
