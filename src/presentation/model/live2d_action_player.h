#pragma once

#include "engine/core/task.h"
#include "foundation/async/answer.h"

namespace tunora {

class Live2dView;

/// Starts a voice by its cue sheet and cue, and answers at its end (GameAudioManager::RequestPlayVoice).
using PlayVoiceAction = std::function<Answer<>(const std::string& sheet, const std::string& cue)>;

/// Reads a character's action script, and plays its block for a voice line on a model (see docs/characters.md).
class Live2dActionPlayer : public Object {
 public:
  static constexpr char DefaultTargetName[] = "default";
  static constexpr char DefaultPoseName[] = "default_pose";

  /// Throws std::invalid_argument for a malformed number or sound path, and is then left unparsed.
  void Parse(const std::string& text);
  bool IsParsed() const { return m_isParsed; }
  void SetOnPlayVoice(PlayVoiceAction onPlayVoice) { m_onPlayVoice = std::move(onPlayVoice); }

  /// Ends when the block and its last voice have; a voice that another replaces has ended.
  Task PlayAction(Ref<Live2dView> view, std::string costumeName, std::string voiceName);
  Task PlayDefaultAction(Ref<Live2dView> view);

 private:
  using Tokens = std::vector<std::string>;
  using Step = Action<Live2dView&>;
  struct KeyString {
    std::string m_TartgetName;
    std::string m_VoiceName;
  };
  struct Spawn {
    float m_delay = 0;
    std::vector<Step> m_callFuncs;
  };
  using Block = std::shared_ptr<std::vector<Spawn>>;

  void ParseLine(const std::string& line);
  void ParseSound(const Tokens& tokens);
  Spawn& GetCurrentSpawn();
  bool CanPlayAction(const std::string& voiceName) const;
  Block GetVoiceContains(const std::string& costumeName, const std::string& voiceName) const;

  std::vector<std::pair<KeyString, Block>> m_sequences;
  Block m_currentSpawns;
  bool m_isParsed = false;
  /// The last voice that the block being played started.
  std::optional<Answer<>> m_voice;
  PlayVoiceAction m_onPlayVoice;
};

}  // namespace tunora
