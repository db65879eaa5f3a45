/*
 * Brings the characters' voice lines to their figures in two stages. Voice codes are first set on
 * a character's record, and SetupVoice then turns the lines of each record into a pack for the
 * figure that stands. A change of codes therefore reaches a figure only once SetupVoice has run.
 * Subtitles take the name from the master table and the words from the figure.
 */
#include "screens/room/characters/camp_characters.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "records/character/character_master_dto.h"
#include "records/room/room_action_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "screens/room/characters/camp_character_codes.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "server/master/master_proxy.h"
#include "server/vo/room_vo.h"

namespace tunora {

using namespace camp_characters;
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;

}  // namespace

// A listed character without a record (one that the tables do not know) is passed over: those after it still get
// their lines.
void CampCharacters::CheckEnableRoomVoice(const Placed& entries) {
  for (const Shared<CampCharacterGetVO>& entry : entries) {
    const Shared<CharacterData> data = m_Figures->GetCampCharacterData(entry->character_master_code);
    if (!data) continue;
    data->SetEnableRoomVoiceList({entry->voice_master_codes.begin(), entry->voice_master_codes.end()});
  }
}

void CampCharacters::UpdateEnableRoomVoice(const std::string& characterCode,
                                           const std::vector<std::string>& voiceCodes) {
  const bool placed = std::ranges::any_of(
      m_CampCharaterDTOs, [&](const auto& entry) { return entry->character_master_code == characterCode; });
  // Codes for a character who is not placed in the room are dropped, not kept for later.
  if (!placed) return;
  if (const Shared<CharacterData> data = m_Figures->GetCampCharacterData(characterCode))
    data->SetEnableRoomVoiceList(voiceCodes);
  // Rebuilds the packs of all standing figures, not just this character's.
  SetupVoice();
}

void CampCharacters::SetupVoice() {
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    // A unit may have no chibi data, and without its number no record can be looked up.
    if (!figure || !figure->ChibiCharaBaseData()) continue;
    const int number = figure->ChibiCharaBaseData()->ChibiCharaCode();
    // The key is rebuilt from the figure's number and has to match the character code under which
    // the record is stored.
    const Shared<CharacterData> data = m_Figures->GetCampCharacterData("chara_" + FourDigits(number));
    if (!data) continue;
    const auto voices = data->GetRoomVoiceDTOs();
    // A record without lines leaves the figure with the pack it had.
    if (voices.empty()) continue;
    CampChibiChara::RoomVoicePack pack{.m_VoiceCode = figure->ChibiCharaBaseData()->VoiceCode()};
    for (const auto& voice : voices) {
      // A line without a master stays in the pack with its weight and face, but with an empty file
      // name and no words.
      const Shared<VoiceMasterDTO>& master = voice->VoiceMaster();
      pack.m_VoiceDetails.push_back({.m_IsCheck = voice->IsCheck(),
                                     .m_ConditionType = voice->ConditionType(),
                                     .m_VoiceFileName = master ? master->FileName() : "",
                                     .m_VoiceWords = master ? master->Words() : "",
                                     .m_FaceType = voice->FaceType(),
                                     .m_Weight = voice->Weight()});
    }
    figure->SetupVoice(std::move(pack));
  }
}

void CampCharacters::DisplayVoiceSubtitles(int chibiCode) {
  const auto master = GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>("chara_" + FourDigits(chibiCode));
  const Ref<CampChibiChara> figure = m_Figures->GetUnit(chibiCode);
  // Both are needed: the table gives the name, the figure the words now spoken.
  if (!master || !figure) return;
  if (m_room.showSubtitles) m_room.showSubtitles(master->Name(), figure->CurrentVoiceWords());
}

}  // namespace tunora
