/*
 * Plays the game's effects, voices, music and song through sources cloned from templates. A stage,
 * either the title's or the game's, holds one effect source and one voice source until Reset; each
 * start of music or of a song makes a new source. Starting a sound first adds its cue sheet, and
 * the list of added sheets keeps each from being added or removed twice. Music gives back its
 * sheet and any assets held for it when it ends, unless the current music uses the same sheet.
 */
#include "presentation/audio/game_audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "engine/format/strings.h"
#include "presentation/audio/apply_song.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

constexpr char TITLE_PACK[] = "title.cpk";
constexpr char CONFIGURATION[] = "tunora_sound.acf";
constexpr float CROSS_FADE_SECONDS = 1;
constexpr float INTRO_FADE_SECONDS = 0.5f;
constexpr float VALIDATION_SECONDS = 0.1f;

Ref<GameAudioManager> s_instance;

template <class Source>
Ref<GameObject> CreatePrefab(std::string name, const Ref<GameObject>& shelf) {
  const Ref<GameObject> prefab = GameObject::Create(std::move(name), shelf);
  prefab->AddComponent<AudioSource>();
  prefab->AddComponent<Source>();
  return prefab;
}

}  // namespace

DESCRIBE(GameAudioManager) {}

// Created on first use and moved to the persistent scene, so that a change of scene does not end
// it.
Ref<GameAudioManager> GameAudioManager::Instance() {
  if (!s_instance) {
    const Ref<GameObject> object = GameObject::Create("GameAudioManager");
    Scene::Persistent().Adopt(*object);
    s_instance = object->AddComponent<GameAudioManager>();
  }
  return s_instance;
}

// Lets a caller reach the manager without bringing one to life.
Ref<GameAudioManager> GameAudioManager::InstanceIfAny() { return s_instance; }

void GameAudioManager::OnCreate() {
  const Ref<GameObject> shelf = GameObject::Create("Templates", GetObject());
  // The inactive shelf keeps the templates themselves out of play. CreateSource puts its clones
  // under the manager's own object instead.
  shelf->SetActive(false);
  m_sePrefab = CreatePrefab<GameAudioSource>("AudioSource", shelf);
  m_bgmPrefab = CreatePrefab<BgmGameAudioSource>("BgmAudioSource", shelf);
  m_rhythmPrefab = CreatePrefab<RhythmGameAudioSource>("RhythmAudioSource", shelf);
  m_voicePrefab = CreatePrefab<VoiceGameAudioSource>("VoiceAudioSource", shelf);
}

// Each list is emptied before it is walked, so a call that leads back here finds nothing to
// release a second time.
void GameAudioManager::OnDestroy() {
  for (const auto& [name, holder] : std::exchange(m_introAssetsHolders, {})) holder->Release();
  for (const std::string& name : std::exchange(m_cueSheetNames, {})) CueSheets::Remove(name);
}

void GameAudioManager::OnApplicationPause(bool isPaused) {
  // The song's source is not among these, so this leaves the song as it is.
  const Ref<GameAudioSource> sources[] = {m_bgmSource, m_fadeOutBgmSource, m_seSource, m_voiceSource};
  for (const Ref<GameAudioSource>& source : sources) {
    if (!source) continue;
    // Frames go on meanwhile, so a source may have been stopped since. Left paused, it would never sound again.
    if (!isPaused) source->Resume();
    if (isPaused && source->IsPlaying()) source->Pause();
  }
}

template <class Source>
Ref<Source> GameAudioManager::CreateSource(const Ref<GameObject>& prefab, const std::string& cueSheetName,
                                           float volume) {
  const Ref<Source> source = prefab->Clone(GetObject())->GetComponent<Source>();
  source->SetCueSheet(cueSheetName);
  source->SetVolume(volume);
  return source;
}

// Stages

void GameAudioManager::InitForTitle(Action<> func) {
  // With the title's stage already up, the callback runs within this call.
  if (IsTitleInitialized()) {
    if (func) func();
    return;
  }
  Reset();
  if (func) m_titleCallbacks.push_back(std::move(func));
  // Calls made while the pack is still binding share one task, and their callbacks wait together
  // in the list.
  if (!m_titleTask.IsRunning()) m_titleTask = StartTask(BindTitlePack());
}

Answer<> GameAudioManager::RequestInitForTitle() {
  Answer<> initialized;
  InitForTitle(initialized.Setter());
  return initialized;
}

Task GameAudioManager::BindTitlePack() {
  const auto request = m_binder.RequestBind(Device::Current().Folders().package / TITLE_PACK);
  co_await Until{[request] { return request->isDone; }};
  // A failed bind is only logged: the steps below still run, so the waiting callers are answered
  // and the title goes on.
  if (!request->error.empty()) Log::Warning("The title has no sound: {}", request->error);
  // Init may have set up the game's stage during the wait, so whatever stands now is torn down
  // again.
  Reset();
  // Stored after Reset, which would otherwise unbind the new pack. Init takes a set id as the sign
  // that the title's stage must go.
  m_titleCpkBindId = request->bindId;
  SetUpStage("SE_TITLE");
  m_titleTask = {};
  // The list is emptied first, so a callback that asks for the title again does not change the
  // list being walked.
  for (const Action<>& callback : std::exchange(m_titleCallbacks, {})) callback();
}

// Replaces the title's stage with the game's. When the game's stage is already up, nothing
// happens.
void GameAudioManager::Init() {
  if (m_titleCpkBindId) Reset();
  if (!m_isInitialized) SetUpStage("SE");
}

void GameAudioManager::SetUpStage(const std::string& seCueSheetName) {
  if (const SoundConfiguration* configuration = m_binder.FindConfiguration(CONFIGURATION)) {
    Audio::Configure(*configuration);
  }
  AddCueSheet(seCueSheetName);
  m_seSource = CreateSource<GameAudioSource>(m_sePrefab, seCueSheetName, m_seVolume);
  // Starts without a sheet, because each PlayVoice names its own.
  m_voiceSource = CreateSource<VoiceGameAudioSource>(m_voicePrefab, "", m_voiceVolume);
  m_isInitialized = true;
}

// Takes the stage down from the users to what they use: sounds stop and sources go before the
// sheets, and the title's pack is unbound last. Without a stage it does nothing.
void GameAudioManager::Reset() {
  if (!m_isInitialized) return;
  StopSounds();
  for (const auto& [name, holder] : std::exchange(m_introAssetsHolders, {})) holder->Release();
  m_seSource->Owner().DestroyImmediate();
  m_voiceSource->Owner().DestroyImmediate();
  for (const uint32_t bindId : std::exchange(m_voiceBindIds, {})) m_binder.Unbind(bindId);
  for (const std::string& name : std::exchange(m_cueSheetNames, {})) CueSheets::Remove(name);
  Audio::Configure({});
  m_isInitialized = false;
  if (const auto bindId = std::exchange(m_titleCpkBindId, std::nullopt)) m_binder.Unbind(*bindId);
}

void GameAudioManager::StopSounds() {
  StopSong();
  StopSe();
  StopVoice();
  StopBgm();
}

// Packs and sheets

Answer<BindCpkResult> GameAudioManager::RequestBindCpk(const std::string& path) {
  Answer<BindCpkResult> bound;
  StartTask(BindCpk(path, bound.Setter()));
  return bound;
}

// The path is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task GameAudioManager::BindCpk(std::string path, Action<BindCpkResult> give) {
  const auto request = m_binder.RequestBind(path);
  co_await Until{[request] { return request->isDone; }};
  if (request->error.empty()) {
    give(AdoptPack(path, request->bindId));
  } else {
    // The message lists the sheets loaded at that moment, as in "error:[SE , song_a]".
    give({.error = fmt::format("{}:[{}]", request->error, fmt::join(m_cueSheetNames, " , "))});
  }
}

// A pack outside the voice path is only bound, and its user adds any sheet later. A voice pack
// also brings in the sheet named after its file: "c0101_common.cpk" gives "c0101_common".
BindCpkResult GameAudioManager::AdoptPack(const std::string& path, uint32_t bindId) {
  if (path.find(Voice::VOICECPK_PATH) == std::string::npos) {
    return {.onUnbind = Bind(this, [this, bindId] { m_binder.Unbind(bindId); })};
  }
  const std::string sheetName = std::filesystem::path(path).stem();
  // Recorded before the sheet is tried, so that Reset unbinds the pack even when adding the sheet
  // fails.
  m_voiceBindIds.insert(bindId);
  if (!AddCueSheet(sheetName)) return {.error = "Invalid : " + sheetName};
  return {.onUnbind = Bind(this, [this, bindId, sheetName] {
            m_binder.Unbind(bindId);
            m_voiceBindIds.erase(bindId);
            RemoveCueSheet(sheetName);
          })};
}

// True means the sheet is ready, whether it was added now or earlier. An empty name is refused.
bool GameAudioManager::AddCueSheet(const std::string& cueSheetName) {
  if (m_cueSheetNames.contains(cueSheetName)) return true;
  if (cueSheetName.empty() || !CueSheets::Add(cueSheetName, m_binder)) return false;
  m_cueSheetNames.insert(cueSheetName);
  return true;
}

// The name is a copy, since a reference into the list would not outlast the erase. A sheet no
// longer listed was removed before, for instance by Reset during a fade, and the late call ends
// there. Sources using the sheet stop before it goes.
void GameAudioManager::RemoveCueSheet(std::string cueSheetName) {
  if (!m_cueSheetNames.erase(cueSheetName)) return;
  if (m_bgmSource && m_bgmSource->CueSheet() == cueSheetName) m_bgmSource->Stop();
  if (m_voiceSource && m_voiceSource->CueSheet() == cueSheetName) m_voiceSource->Stop();
  CueSheets::Remove(cueSheetName);
}

// Music

void GameAudioManager::PlayBgm(const std::string& bgmName, float duration, bool loop) {
  if (!m_isInitialized) return;
  // Looped music that is already playing goes on without a restart; a request without loop always
  // starts anew.
  if (loop && IsBgmPlaying() && m_bgmSource->Loop() && m_bgmSource->CueSheet() == bgmName) return;
  StopBgmImpl(CROSS_FADE_SECONDS, bgmName);
  StartMusic(bgmName, duration, loop);
}

void GameAudioManager::PlayIntro(const std::string& introName, Shared<IAssetsHoldable> assetsHolder, bool isLoop) {
  if (!m_isInitialized) return;
  const std::string name = Song::GetShortSongName(introName);
  StopBgmImpl(INTRO_FADE_SECONDS, name);
  const auto stored = m_introAssetsHolders.find(name);
  // A new holder replaces the stored one, which is released first. The same holder is not
  // released, and a null one leaves the stored holder in place.
  if (assetsHolder && (stored == m_introAssetsHolders.end() || stored->second != assetsHolder)) {
    ReleaseIntroHolder(name);
    m_introAssetsHolders[name] = std::move(assetsHolder);
  }
  StartMusic(name, 0, isLoop);
}

void GameAudioManager::StartMusic(const std::string& name, float duration, bool loop) {
  // Without its sheet the music stays silent. The former music has already been stopped by then.
  if (!AddCueSheet(name)) return;
  m_bgmSource = CreateSource<BgmGameAudioSource>(m_bgmPrefab, name, m_bgmVolume);
  m_bgmSource->SetLoop(loop);
  m_bgmSource->PlaySource(name, duration);
}

void GameAudioManager::StopBgm(float duration) { StopBgmImpl(duration, ""); }

// At most one source fades at a time. With A fading and B playing, a request for C cuts A and
// releases its sheet at once, while B fades and its sheet is released by the callback.
void GameAudioManager::StopBgmImpl(float duration, const std::string& nextName) {
  std::set<std::string> ended;
  if (m_fadeOutBgmSource) {
    ended.insert(m_fadeOutBgmSource->CueSheet());
    m_fadeOutBgmSource->ForceEndSource();
  }
  if (const Ref<BgmGameAudioSource> source = std::exchange(m_bgmSource, nullptr)) {
    const std::string name = source->CueSheet();
    if (duration > 0 && source->IsPlaying()) {
      m_fadeOutBgmSource = source;
      source->EndSource(duration, Bind(this, [this, name] { ReleaseMusic(name); }));
      // The source cut above may have used the same sheet as the one that now fades and still
      // needs it.
      ended.erase(name);
    } else {
      source->ForceEndSource();
      ended.insert(name);
    }
  }
  // The music about to start keeps its sheet and held assets, which saves removing them just
  // before use.
  ended.erase(nextName);
  for (const std::string& name : ended) ReleaseMusic(name);
}

void GameAudioManager::ReleaseMusic(const std::string& cueSheetName) {
  // When A fades while a new source plays A again, the callback of the old fade must not take the
  // sheet away.
  if (m_bgmSource && m_bgmSource->CueSheet() == cueSheetName) return;
  RemoveCueSheet(cueSheetName);
  ReleaseIntroHolder(cueSheetName);
}

void GameAudioManager::ReleaseIntroHolder(const std::string& cueSheetName) {
  // The entry leaves the map before the release, and a name without an entry does nothing.
  if (const auto entry = m_introAssetsHolders.extract(cueSheetName)) entry.mapped()->Release();
}

void GameAudioManager::PauseBgm() {
  if (m_bgmSource) m_bgmSource->Pause();
}

void GameAudioManager::ResumeBgm() {
  if (m_bgmSource) m_bgmSource->Resume();
}

float GameAudioManager::GetTotalSeconds() const {
  // TotalTime is in milliseconds: 90500 gives 90.5. Without music the answer is 0.
  return m_bgmSource ? static_cast<float>(m_bgmSource->TotalTime()) / 1000 : 0;
}

// Effects

std::optional<Playback> GameAudioManager::PlaySe(int se) {
  // Id 0 stands for no sound.
  if (!m_seSource || se == 0) return std::nullopt;
  return m_seSource->Play(se);
}

std::optional<Playback> GameAudioManager::PlaySe(const std::string& seName) {
  if (!m_seSource) return std::nullopt;
  // Cue names are looked up in lower case, so "SE_Tap" plays "se_tap". The name stays set on the
  // source afterwards.
  m_seSource->SetCueName(ToLower(seName));
  return m_seSource->Play();
}

void GameAudioManager::StopSe() {
  if (m_seSource) m_seSource->Stop();
}

// Voices

void GameAudioManager::PlayVoice(const std::string& cueSheetName, const std::string& cueName, Action<> endCallback) {
  if (!m_voiceSource) return;
  // Adds the sheet on demand. It stays loaded after the voice ends, until its pack is unbound or
  // the stage is reset.
  AddCueSheet(cueSheetName);
  m_voiceSource->PlaySource(cueSheetName, cueName, std::move(endCallback));
}

Answer<> GameAudioManager::RequestPlayVoice(const std::string& cueSheetName, const std::string& cueName) {
  Answer<> ended;
  PlayVoice(cueSheetName, cueName, ended.Setter());
  return ended;
}

void GameAudioManager::StopVoice() {
  if (m_voiceSource) m_voiceSource->StopSource();
}

void GameAudioManager::PauseVoice() {
  if (m_voiceSource) m_voiceSource->Pause();
}

void GameAudioManager::ResumeVoice() {
  if (m_voiceSource) m_voiceSource->Resume();
}

void GameAudioManager::AttachVoiceOutputAnalyzer() {
  if (m_voiceSource) m_voiceSource->AttachOutputAnalyzer();
}

void GameAudioManager::DetachVoiceOutputAnalyzer() {
  if (m_voiceSource) m_voiceSource->DetachOutputAnalyzer();
}

float GameAudioManager::GetPlayingVoiceMeter(const std::string& cueSheetName) const {
  return m_voiceSource ? m_voiceSource->AnalyzerOutputValue(cueSheetName) : 0;
}

// The song

void GameAudioManager::PlaySong(const std::string& songName) { StartSong(songName, m_songVolume); }

// Shared by PlaySong and by ValidateSong, which passes volume 0. The former song is stopped first,
// and its sheet removed, even when the same song is asked for again.
bool GameAudioManager::StartSong(const std::string& songName, float volume) {
  if (!m_isInitialized) {
    Log::Error("CantPlaySong : !m_isInitialized");
    return false;
  }
  StopSong();
  if (!AddCueSheet(songName)) {
    Log::Error("CantPlaySong : m_rhythmSource == null");
    return false;
  }
  m_rhythmSource = CreateSource<RhythmGameAudioSource>(m_rhythmPrefab, songName, volume);
  m_rhythmSource->PlaySource(songName);
  return true;
}

void GameAudioManager::StopSong() {
  if (!m_rhythmSource) return;
  // Read before the source is ended, because the sheet can be removed only afterwards and its name
  // is needed for that.
  const std::string name = m_rhythmSource->CueSheet();
  m_rhythmSource->ForceEndSource();
  RemoveCueSheet(name);
}

// Plays the song at volume 0 and calls it valid if its source has not ended after a tenth of a
// second. A song already playing is stopped by this.
Task GameAudioManager::ValidateSong(std::string songName, Action<bool> func) {
  bool isValid = StartSong(songName, 0);
  if (isValid) {
    // Another song may start during the wait and replace the member, so this run keeps its own
    // reference. If its source is gone by then, the result stays true and the newer song is not
    // stopped.
    const Ref<RhythmGameAudioSource> source = m_rhythmSource;
    co_await Seconds{VALIDATION_SECONDS};
    if (source) {
      isValid = !source->IsEnd();
      StopSong();
    }
  }
  if (func) func(isValid);
}

Answer<bool> GameAudioManager::RequestValidateSong(std::string songName) {
  Answer<bool> validated;
  StartTask(ValidateSong(std::move(songName), validated.Setter()));
  return validated;
}

void GameAudioManager::ApplySong(const Action<RhythmGameAudioSource&>& func) const {
  // Without a song the function is not called at all.
  if (m_rhythmSource) func(*m_rhythmSource);
}

// The type of the default picks the overload: a float asks for the position in seconds, so 12500
// ms gives 12.5, and an int64_t asks for the length in milliseconds.
void GameAudioManager::ApplyPlaySongTime(float defaultValue, IApplySong& receiver) const {
  receiver.SetPlaySongTime(m_rhythmSource ? static_cast<float>(m_rhythmSource->Time()) / 1000 : defaultValue);
}

void GameAudioManager::ApplyPlaySongTime(int64_t defaultValue, IApplySong& receiver) const {
  receiver.SetPlaySongTime(m_rhythmSource ? m_rhythmSource->TotalTime() : defaultValue);
}

// Volumes

void GameAudioManager::SetBgmVolume(float volume) {
  // Each volume is stored even when nothing plays, because the next source is created with it.
  // Music that is fading out keeps its own course.
  m_bgmVolume = volume;
  if (m_bgmSource) m_bgmSource->ChangeVolume(volume);
}

void GameAudioManager::SetSeVolume(float volume) {
  m_seVolume = volume;
  if (m_seSource) m_seSource->SetVolume(volume);
}

void GameAudioManager::SetVoiceVolume(float volume) {
  m_voiceVolume = volume;
  if (m_voiceSource) m_voiceSource->SetVolume(volume);
}

void GameAudioManager::SetSongVolume(float volume) {
  m_songVolume = volume;
  if (m_rhythmSource) m_rhythmSource->SetVolume(volume);
}

}  // namespace tunora
