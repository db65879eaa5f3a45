/*
 * Answers which voices, costumes and stories of a character are unlocked or new, and picks a voice
 * to play. An entry's presence in the record's lists means unlocked and its is_new value means
 * new, so the queries scan those lists. The constructor also looks up the masters for the listed
 * codes, and the play voices among them serve the lookup of words. Clearing a mark writes into the
 * held record, so later queries see the change.
 */
#include "records/character/character_detail_dto.h"

#include <algorithm>

#include "foundation/utils/orvex_utils.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {
namespace {

using Entries = std::vector<Shared<NewVO>>;

// Takes null so that the result of Find can be passed straight in: a code that is not listed
// counts as not new.
bool IsNew(const Shared<NewVO>& entry) { return entry && entry->is_new > 0; }

// Hands back the listed entry itself and not a copy, which is what lets ClearNew change the
// record.
Shared<NewVO> Find(const Entries& entries, const std::string& code) {
  const auto found = std::ranges::find_if(entries, [&](const Shared<NewVO>& entry) { return entry->code == code; });
  return found == entries.end() ? nullptr : *found;
}

void ClearNew(const Shared<NewVO>& entry) {
  if (entry) entry->is_new = 0;
}

}  // namespace

CharacterDetailDTO::CharacterDetailDTO(Shared<CharacterDetailVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  for (const auto& entry : m_vo->costume) m_CostumeMasters.push_back(finder.FindMaster<CostumeMasterDTO>(entry->code));
  for (const auto& entry : m_vo->voice) m_VoiceMasters.push_back(finder.FindMaster<VoiceMasterDTO>(entry->code));
  for (const std::string& code : m_vo->play_voice_master_code)
    m_PlayVoiceMasters.push_back(finder.FindMaster<VoiceMasterDTO>(code));
}

bool CharacterDetailDTO::HasVoiceNew() const { return std::ranges::any_of(m_vo->voice, IsNew); }

bool CharacterDetailDTO::HasCostumeNew() const { return std::ranges::any_of(m_vo->costume, IsNew); }

bool CharacterDetailDTO::HasStoryNew() const { return std::ranges::any_of(m_vo->story, IsNew); }

bool CharacterDetailDTO::IsUnlockedVoice(const std::string& voiceCode) const {
  return Find(m_vo->voice, voiceCode) != nullptr;
}

bool CharacterDetailDTO::IsUnlockedCostume(const std::string& costumeCode) const {
  return Find(m_vo->costume, costumeCode) != nullptr;
}

bool CharacterDetailDTO::IsNewVoice(const std::string& voiceCode) const { return IsNew(Find(m_vo->voice, voiceCode)); }

bool CharacterDetailDTO::IsNewCostume(const std::string& costumeCode) const {
  return IsNew(Find(m_vo->costume, costumeCode));
}

void CharacterDetailDTO::VoiceNewUpdate(const std::string& voiceCode) { ClearNew(Find(m_vo->voice, voiceCode)); }

void CharacterDetailDTO::CostumeNewUpdate(const std::string& costumeCode) {
  ClearNew(Find(m_vo->costume, costumeCode));
}

std::string CharacterDetailDTO::GetRandomVoiceCode(const std::vector<Shared<VoiceMasterDTO>>& voiceMasters) {
  std::vector<int> weights;
  // A null voice gets weight 0 instead of being skipped, so that an index into the weights is also
  // an index into voiceMasters.
  for (const auto& voice : voiceMasters) weights.push_back(voice ? voice->Weight() : 0);
  // Covers both an empty list and weights such as 0, 0. The drawn voice is dereferenced below, so
  // the draw must land on a weight above 0: with 0, 3, 1 that is index 1 or 2.
  if (std::ranges::none_of(weights, [](int weight) { return weight > 0; })) return "";
  return voiceMasters.at(OrvexUtils::RandomIndex(weights))->FileName();
}

std::string CharacterDetailDTO::GetPlayVoiceWords(const std::string& code) const {
  for (const auto& voice : m_PlayVoiceMasters) {
    if (voice && voice->Code() == code) return voice->Words();
  }
  return "";
}

}  // namespace tunora
