/*
 * Follows a timeline of background entries by play time and hands the stage a new one when the
 * entry changes. The shown entry's index is both the starting point of the next search and the
 * test for a change. If the timeline has no shown entry at the start, the index stays empty and
 * updates do nothing.
 */
#include "rhythm/stage/musical_background.h"

#include "rhythm/play/musical.h"
#include "rhythm/stage/musical_stage.h"

namespace tunora {

DESCRIBE(MusicalBackground) {}

void MusicalBackground::OnStart() {
  m_file = BackgroundFile::LoadFromText(Musical::SI()->Param()->BgFileString());
  if (const std::optional<int> first = m_file.FirstShown()) ChangeStage(*first);
}

void MusicalBackground::UpdateMe(float playTime) {
  using enum MusicalSequence;
  const MusicalSequence sequence = Musical::SI()->GetSequence();
  if (!m_dataIndex || (sequence != GAME_GOING && sequence != FULL_COMBO_FINISHED && sequence != NICE_PLAY)) return;
  const int index = m_file.Find(playTime, *m_dataIndex);
  if (index != m_dataIndex) ChangeStage(index);
}

void MusicalBackground::ChangeStage(int index) {
  const BackgroundData& data = m_file.Datas()[index];
  // Returning before the index is stored keeps the last shown entry current.
  if (!data.IsShown()) return;
  m_dataIndex = index;
  const Ref<MusicalStage> stage = Musical::SI()->MusicalStage();
  if (data.Command == BackgroundData::BackgroundCommand::BGNAME) {
    stage->ChangeStage(data.EffectType, data.StartTime);
  } else {
    stage->StavioChangeBg(data.EffectType, data.BgType, data.ZoomIn);
  }
}

}  // namespace tunora
