#pragma once

#include "engine/audio/sound_binder.h"
#include "foundation/async/answer.h"
#include "presentation/audio/game_audio_source.h"
#include "presentation/audio/se.h"
#include "presentation/audio/sound_names.h"
#include "server/load/cpk_bindable.h"

namespace tunora {

class IApplySong;
class IAssetsHoldable;

/// The one sound service: it binds sound packs and plays music, effects, voices and the song of a play.
/// Until a stage is set up (InitForTitle or Init), calls do nothing and answer none, 0 or the given default.
class GameAudioManager : public Component, public ICpkBindable {
  COMPONENT(GameAudioManager, Component);

 public:
  static constexpr char ACFCPK[] = "sound/acf.cpk";
  static constexpr char BGMCPK[] = "sound/bgm.cpk";
  static constexpr char SECPK[] = "sound/se.cpk";
  static std::vector<std::string> ResidentCpks() { return {ACFCPK, BGMCPK, SECPK}; }

  /// Made on first use, on an object that survives scene loads.
  static Ref<GameAudioManager> Instance();
  /// The same without making one, for code that runs while objects are being destroyed.
  static Ref<GameAudioManager> InstanceIfAny();

  /// Templates to clone: an object with a GameAudioSource, and one with a VoiceGameAudioSource.
  Ref<GameObject> AudioSourcePrefab() const { return m_sePrefab; }
  Ref<GameObject> VoiceAudioSourcePrefab() const { return m_voicePrefab; }

  /// The title stage plays from the pack that ships with the program, before any download.
  void InitForTitle(Action<> func);
  /// InitForTitle, for a task to await.
  Answer<> RequestInitForTitle();
  /// The full stage needs the resident packs to be bound.
  void Init();
  void Reset();
  bool IsInitialized() const { return m_isInitialized; }
  bool IsTitleInitialized() const { return m_isInitialized && m_titleCpkBindId.has_value(); }

  Answer<BindCpkResult> RequestBindCpk(const std::string& path) override;
  bool AddCueSheet(const std::string& cueSheetName);
  void RemoveCueSheet(std::string cueSheetName);

  /// The old music fades out over a second while this one fades in over `duration`.
  void PlayBgm(const std::string& bgmName, float duration = 0, bool loop = true);
  void StopBgm(float duration = 0);
  /// Plays a song's short version as music. The holder of its pack is released when it is over.
  void PlayIntro(const std::string& introName, Shared<IAssetsHoldable> assetsHolder, bool isLoop);
  void PauseBgm();
  void ResumeBgm();
  bool IsBgmPlaying() const { return m_bgmSource && m_bgmSource->IsPlaying(); }
  float GetTotalSeconds() const;
  /// `func` takes a BgmGameAudioSource&.
  template <class T, class Function>
  T ApplyIntro(T defaultValue, Function func) const {
    return m_bgmSource ? static_cast<T>(func(*m_bgmSource)) : defaultValue;
  }

  std::optional<Playback> PlaySe(SE se) { return PlaySe(static_cast<int>(se)); }
  std::optional<Playback> PlaySe(tunora_sound::se::se se) { return PlaySe(static_cast<int>(se)); }
  /// Id 0 is no sound.
  std::optional<Playback> PlaySe(int se);
  std::optional<Playback> PlaySe(const std::string& seName);
  void StopSe();

  /// `endCallback` runs when the voice's length has passed or it is stopped, but not when another replaces it.
  void PlayVoice(const std::string& cueSheetName, const std::string& cueName, Action<> endCallback = {});
  /// The same, for a task to await: it comes when the voice's length has passed or it is stopped, and fails when
  /// another voice replaces it or there is no stage to play it on.
  Answer<> RequestPlayVoice(const std::string& cueSheetName, const std::string& cueName);
  void StopVoice();
  void PauseVoice();
  void ResumeVoice();
  /// True without a stage.
  bool IsPlayingVoice() const { return !m_voiceSource || m_voiceSource->IsPlaying(); }
  bool IsPlayingVoiceZizodozev() const { return m_voiceSource && m_voiceSource->IsPlayingZizodozev(); }
  void AttachVoiceOutputAnalyzer();
  void DetachVoiceOutputAnalyzer();
  /// The level for lip sync: 0 unless the analyzer is attached and the voice is from that sheet.
  float GetPlayingVoiceMeter(const std::string& cueSheetName) const;

  void PlaySong(const std::string& songName);
  void StopSong();
  /// Plays a moment of the song in silence to see whether it can be played.
  Answer<bool> RequestValidateSong(std::string songName);
  /// `func` takes a RhythmGameAudioSource&.
  template <class T, class Function>
  T ApplySong(T defaultValue, Function func) const {
    return m_rhythmSource ? static_cast<T>(func(*m_rhythmSource)) : defaultValue;
  }
  void ApplySong(const Action<RhythmGameAudioSource&>& func) const;
  /// Despite the name these act on the song too.
  template <class T, class Function>
  T ApplyVoice(T defaultValue, Function func) const {
    return ApplySong(std::move(defaultValue), std::move(func));
  }
  void ApplyVoice(const Action<RhythmGameAudioSource&>& func) const { ApplySong(func); }
  /// Hands over the song's position in seconds, or the default without a song.
  void ApplyPlaySongTime(float defaultValue, IApplySong& receiver) const;
  /// Hands over the song's length in milliseconds, or the default without a song.
  void ApplyPlaySongTime(int64_t defaultValue, IApplySong& receiver) const;

  // Gains from 0 to 1.
  void SetBgmVolume(float volume);
  void SetSeVolume(float volume);
  void SetVoiceVolume(float volume);
  void SetSongVolume(float volume);
  /// During a fade, the faded value.
  float GetBgmVolume() const { return m_bgmSource ? m_bgmSource->Volume() : m_bgmVolume; }
  float GetSeVolume() const { return m_seSource ? m_seSource->Volume() : m_seVolume; }
  float GetVoiceVolume() const { return m_voiceSource ? m_voiceSource->Volume() : m_voiceVolume; }
  float GetSongVolume() const { return m_songVolume; }

  void StopSounds();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  static constexpr float Gain(int volume) { return static_cast<float>(volume) / DefaultVolume::Max; }

  template <class Source>
  Ref<Source> CreateSource(const Ref<GameObject>& prefab, const std::string& cueSheetName, float volume);
  Task BindTitlePack();
  void SetUpStage(const std::string& seCueSheetName);
  Task ValidateSong(std::string songName, Action<bool> func);
  Task BindCpk(std::string path, Action<BindCpkResult> give);
  BindCpkResult AdoptPack(const std::string& path, uint32_t bindId);
  void StartMusic(const std::string& name, float duration, bool loop);
  /// The sheet and holder of `nextName`, which is about to be played, are kept.
  void StopBgmImpl(float duration, const std::string& nextName);
  void ReleaseMusic(const std::string& cueSheetName);
  void ReleaseIntroHolder(const std::string& cueSheetName);
  bool StartSong(const std::string& songName, float volume);

  Ref<GameObject> m_sePrefab;
  Ref<GameObject> m_bgmPrefab;
  Ref<GameObject> m_rhythmPrefab;
  Ref<GameObject> m_voicePrefab;
  // There are sources only while a stage is set up.
  Ref<BgmGameAudioSource> m_bgmSource;
  Ref<BgmGameAudioSource> m_fadeOutBgmSource;
  Ref<GameAudioSource> m_seSource;
  Ref<VoiceGameAudioSource> m_voiceSource;
  Ref<RhythmGameAudioSource> m_rhythmSource;
  float m_bgmVolume = Gain(DefaultVolume::Bgm);
  float m_seVolume = Gain(DefaultVolume::Se);
  float m_voiceVolume = Gain(DefaultVolume::Voice);
  float m_songVolume = Gain(DefaultVolume::Song);
  std::set<std::string> m_cueSheetNames;
  std::set<uint32_t> m_voiceBindIds;
  SoundBinder m_binder;
  std::map<std::string, Shared<IAssetsHoldable>> m_introAssetsHolders;
  bool m_isInitialized = false;
  std::optional<uint32_t> m_titleCpkBindId;
  TaskHandle m_titleTask;
  std::vector<Action<>> m_titleCallbacks;
};

}  // namespace tunora
