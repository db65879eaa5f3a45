#pragma once

#include "engine/core/asset.h"
#include "engine/core/record.h"

namespace tunora {

/// The characters whose voices an appeal animation plays: a *.appeal_voices.yaml file.
class HomeAppealVoiceData : public Asset {
 public:
  struct Data {
    std::vector<std::string> m_voiceCpkList;
    RECORD_FIELDS(m_voiceCpkList)
  };

  explicit HomeAppealVoiceData(Data data) : m_data(std::move(data)) {}

  /// Their sound packs, each once.
  std::vector<std::string> VoiceCpkList() const;

 private:
  Data m_data;
};

}  // namespace tunora
