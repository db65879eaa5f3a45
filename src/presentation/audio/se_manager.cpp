/*
 * Keeps one entry per effect id in m_seList, with its count, playback, task and end callback.
 * PlaySeCount only counts and plays; Start also runs a WaitForEnd task, which removes the entry
 * when the effect is over and then runs the callback. Setup must come first, as Play goes through
 * m_player.
 */
#include "presentation/audio/se_manager.h"

#include "presentation/audio/game_audio_manager.h"

namespace tunora {

DESCRIBE(SeManager) {}

Playback SeManager::Play(Id se) const { return m_player->PlaySe(se.value).value_or(Playback()); }

Playback SeManager::PlaybackOf(Id se) const {
  const auto entry = m_seList.find(se.value);
  return entry == m_seList.end() ? Playback() : entry->second.m_playback;
}

void SeManager::PlaySeCount(Id se) {
  SeData& data = m_seList[se.value];
  if (data.m_count++ == 0) data.m_playback = Play(se);
}

void SeManager::StopSeCount(Id se) {
  const auto entry = m_seList.find(se.value);
  // After two PlaySeCount calls the first stop leaves 1 and the second reaches 0; an id without an
  // entry is ignored.
  if (entry != m_seList.end() && --entry->second.m_count <= 0) StopSe(se);
}

void SeManager::PlaySe(Id se, Action<> finishCallback) { Start(se, std::nullopt, std::move(finishCallback)); }

void SeManager::PlaySe(Id se, float duration, Action<> finishCallback) {
  Start(se, duration, std::move(finishCallback));
}

void SeManager::Start(Id se, std::optional<float> duration, Action<> finishCallback) {
  SeData& data = m_seList[se.value];
  data.m_callback = std::move(finishCallback);
  data.m_playback = Play(se);
  // The handle goes into a local first, because data refers into the map and dangles once a
  // finished task has removed the entry.
  const TaskHandle task = StartTask(WaitForEnd(se, data.m_playback, duration));
  // An effect that does not play is over already, and its entry is gone.
  if (task.IsRunning()) data.m_task = task;
}

Task SeManager::WaitForEnd(Id se, Playback playback, std::optional<float> duration) {
  // The time limit is waited out in full, even when the effect is shorter.
  if (duration) {
    co_await Seconds{*duration};
    playback.Stop();
  } else {
    co_await While([playback] { return playback.IsPlaying(); });
  }
  // When the effect was started again meanwhile, the entry is the later playback's.
  if (!m_seList.contains(se.value) || PlaybackOf(se).IsPlaying()) co_return;
  // The entry is taken out before the call, so the callback can start the same effect again.
  const Action<> callback = std::move(m_seList.extract(se.value).mapped().m_callback);
  if (callback) callback();
}

void SeManager::StopSe(Id se) {
  const auto entry = m_seList.extract(se.value);
  if (!entry) return;
  entry.mapped().m_playback.Stop();
  entry.mapped().m_task.Stop();
}

void SeManager::StopAndPlaySe(Id se, Action<> finishCallback) {
  StopSe(se);
  PlaySe(se, std::move(finishCallback));
}

void SeManager::PauseSe(Id se) { PlaybackOf(se).Pause(); }

void SeManager::ResumeSe(Id se) { PlaybackOf(se).Resume(); }

void SeManager::StopAll() {
  for (const auto& [id, data] : std::exchange(m_seList, {})) {
    data.m_playback.Stop();
    data.m_task.Stop();
  }
}

}  // namespace tunora
