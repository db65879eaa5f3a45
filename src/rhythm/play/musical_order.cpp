/*
 * Steps each card's skill along its timetable and shows a cut-in with a fitting voice when one
 * starts. MusicalOrder passes the song's time to its cards, and each card asks the shared game
 * data whether its skill is active. The cards are set up on first need, which requires that
 * Musical::Setup has already run.
 */
#include "rhythm/play/musical_order.h"

#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "rhythm/hud/musical_skill_effect.h"
#include "rhythm/hud/musical_skill_icon.h"
#include "rhythm/notes/musical_notes.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/musical_sound_player.h"
#include "rhythm/stage/card_param.h"

namespace tunora {
namespace {

// A card's skill voices, by how the play is going.
constexpr int CONFIDENT_VOICE = 0;
constexpr int STEADY_VOICE = 1;
constexpr int STRUGGLING_VOICE = 2;
// This counts within the card's Special voices, not the Skill voices that the three numbers above
// select from.
constexpr int SPECIAL_CUT_IN_VOICE = 1;
// The combo as a share of all notes, and the share of the tension that is left.
constexpr float CONFIDENT_COMBO = 0.2f;
constexpr float STRUGGLING_COMBO = 0.1f;
constexpr float STRUGGLING_TENSION = 0.25f;

}  // namespace

DESCRIBE(MusicalChara) { FIELDS(m_cardID, m_skillBoard, m_skillIcon); }

void MusicalChara::Init(const MusicalParam& param, Shared<MusicalGameData> data) {
  m_data = std::move(data);
  m_isStavio = param.IsStavio();
  m_cardParam = param.GetCardParam(MusicalParam::Keys.at(m_cardID));
  // An empty slot stops here and is later passed over by UpdateWithPlayTime and PlaySkill.
  if (!m_cardParam || !m_skillBoard) return;
  const Shared<SkillMasterDTO> skill = param.SkillMasters()[m_cardID];
  std::string name = skill ? skill->Name() : "";
  if (m_cardID == ActiveSkills::SPECIAL_SLOT) name = LocalizationManager::GetText("musical_chara/player_skill");
  m_skillBoard->init(m_cardParam->SkillImage(), name, m_cardID);
}

bool MusicalChara::IsInSkill() const { return m_data->Skills().HasActiveSkill(m_cardID); }

void MusicalChara::UpdateWithPlayTime(float playTime) {
  if (!m_cardParam) return;
  // Comparing the state before and after the update finds the moment a skill starts. Only then
  // does the index move on and the cut-in play; while the skill stays active neither happens
  // again.
  const bool wasInSkill = IsInSkill();
  m_data->Skills().UpdateActiveSkill(m_cardID, m_skillIndex, playTime);
  if (IsInSkill() && !wasInSkill) {
    ++m_skillIndex;
    PlaySkill(false);
  }
  if (m_skillIcon) m_skillIcon->ToggleSkillOnIcon(IsInSkill());
}

void MusicalChara::Skip(float seconds) { m_skillIndex = m_data->Skills().GetSkillIndex(m_cardID, seconds); }

void MusicalChara::PlaySkill(bool isSpecial) {
  if (!m_skillBoard || !m_cardParam || m_isStavio) return;
  const std::string cue = isSpecial
                              ? m_cardParam->GetVoiceCue(CardMasterDTO::PlayCategory::Special, SPECIAL_CUT_IN_VOICE)
                              : m_cardParam->GetVoiceCue(CardMasterDTO::PlayCategory::Skill, ChooseSkillVoice());
  StartTask(m_skillBoard->Play(m_cardID - 1, m_cardParam->VoiceCode(), cue));
}

int MusicalChara::ChooseSkillVoice() const {
  // With 100 notes, a combo of 25 is confident however low the tension is. A combo of 15 is steady
  // at half tension but struggling at a fifth, and a combo of 5 is struggling at any tension.
  const float combo = static_cast<float>(m_data->GetCombo()) / static_cast<float>(m_data->GetTotalNotes());
  if (combo > CONFIDENT_COMBO) return CONFIDENT_VOICE;
  return combo < STRUGGLING_COMBO || m_data->TensionRate() < STRUGGLING_TENSION ? STRUGGLING_VOICE : STEADY_VOICE;
}

DESCRIBE(MusicalOrder) {}

void MusicalOrder::LazyInit() {
  // Both OnStart and Skip come through here, and a resumed play may skip first. The check keeps a
  // second call from setting up the cards again.
  if (!m_charaArray.empty()) return;
  m_charaArray = GetComponentsInChildren<MusicalChara>();
  for (const Ref<MusicalChara>& chara : m_charaArray) chara->Init(*Musical::SI()->Param(), Musical::SI()->GameData());
}

void MusicalOrder::UpdateMe(float playTime) {
  // Skills stand still while the song is paused, and none starts once all lanes have ended.
  if (Musical::SI()->MusicalSoundPlayer()->IsPaused() || Musical::SI()->Notes()->IsAllTrackEnded()) return;
  for (const Ref<MusicalChara>& chara : m_charaArray) chara->UpdateWithPlayTime(playTime);
}

void MusicalOrder::Skip(float seconds) {
  LazyInit();
  for (const Ref<MusicalChara>& chara : m_charaArray) chara->Skip(seconds);
}

void MusicalOrder::PlayPlayerSkill() { m_charaArray.at(ActiveSkills::SPECIAL_SLOT)->PlaySkill(true); }

}  // namespace tunora
