#pragma once

namespace tunora {

/// One line of a song's background timeline.
struct BackgroundData {
  enum class BackgroundCommand { BPM, BGNAME, IF, ENDIF, BGFADE };

  BackgroundCommand Command = BackgroundCommand::BGNAME;
  /// When it is due, in seconds of the song.
  float Time = 0;
  /// How far into its animation an effect starts, in seconds.
  float StartTime = 0;
  /// The effect's id, or the kind of transition to the picture BgType.
  std::string EffectType;
  std::string BgType;
  bool ZoomIn = false;

  bool IsShown() const { return Command == BackgroundCommand::BGNAME || Command == BackgroundCommand::BGFADE; }
};

/// A song's background timeline. Times count quarter beats:
///   BPM 120
///   0 p_stay                  an effect
///   16 e_smash 1.5            one that starts 1.5 s into its animation
///   32 fade garden zoom_off   a picture of a stage musical
class BackgroundFile {
 public:
  static BackgroundFile LoadFromText(std::string_view text);

  const std::vector<BackgroundData>& Datas() const { return m_datas; }
  std::optional<int> FirstShown() const;
  /// The entry for that time, found from the one at `start`. A line that is not shown bars the way.
  int Find(float playTime, int start) const;

 private:
  bool IsShown(int index) const;

  std::vector<BackgroundData> m_datas;
};

}  // namespace tunora
