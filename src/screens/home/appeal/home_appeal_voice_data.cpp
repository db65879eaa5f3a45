/*
 * Registers a decoder for voice lists and turns their codes into sound pack names.
 */
#include "screens/home/appeal/home_appeal_voice_data.h"

#include "engine/assets/asset_decoder.h"
#include "presentation/audio/sound_names.h"

namespace tunora {
namespace {

const bool REGISTERED = AssetDecoders::RegisterRecord<HomeAppealVoiceData, HomeAppealVoiceData::Data>("appeal_voices");

}  // namespace

std::vector<std::string> HomeAppealVoiceData::VoiceCpkList() const {
  std::vector<std::string> packs;
  for (const std::string& code : m_data.m_voiceCpkList) {
    const std::string pack = Voice::GetCpkName(code);
    // Different codes may lead to one pack; the first place is kept, so packs A, B, A become A, B.
    if (std::ranges::count(packs, pack) == 0) packs.push_back(pack);
  }
  return packs;
}

}  // namespace tunora
