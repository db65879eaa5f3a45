#pragma once

#include "engine/core/component.h"

namespace tunora {

class VoiceGameAudioSource;

/// One line that a character may say in the room.
struct CampRoomVoiceDetail {
  bool m_IsCheck = false;
  /// 1 when tapped, 2 in an appeal of its own.
  int m_ConditionType = -1;
  std::string m_VoiceFileName;
  std::string m_VoiceWords;
  /// 1 plays "APPEAL_01", any other "APPEAL_02".
  int m_FaceType = -1;
  int m_Weight = 0;
};
/// A character's lines in the room, under its voice's cue sheet.
struct CampRoomVoicePack {
  std::string m_VoiceCode;
  std::vector<CampRoomVoiceDetail> m_VoiceDetails;
};

/// A room figure's voice: its lines, the one it says, at the volume that its distance from the camera gives, and the
/// fade that ends a line when another figure starts one.
class CampFigureVoice : public Component {
  COMPONENT(CampFigureVoice, Component);

 public:
  /// The lines that it may say; the first also gives it its audio source.
  void Setup(CampRoomVoicePack pack);
  /// Picks one line of that condition by the lines' weights: its index among them, and the face that goes with it.
  bool Check(int condition, int& index, int& faceType) const;
  /// Says that line of that condition; `end` runs when it is over, stopped or not.
  void Play(int condition, int index, Action<> end);
  void Stop();
  void Fadeout();
  void SetVolume(float volume);

  bool IsTalking() const { return m_IsTalking; }
  void SetIsTalking(bool value) { m_IsTalking = value; }
  bool IsFadeout() const { return m_IsFadeout; }
  const std::string& CurrentWords() const { return m_CurrentWords; }

 protected:
  void OnUpdate() override;

 private:
  Ref<VoiceGameAudioSource> m_Source;
  CampRoomVoicePack m_Pack;
  bool m_HasPack = false;
  float m_VolumeMax = 1;
  bool m_IsTalking = false;
  bool m_IsFadeout = false;
  float m_FadeoutTime = 0;
  Action<> m_EndCallback;
  std::string m_CurrentWords;
};

}  // namespace tunora
