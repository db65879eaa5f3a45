#include "records/play/music_resume_master_dto.h"

namespace tunora {

void MusicResumeMasterDTO::Write(const std::string& code, std::string json, IMasterWriter& writer) {
  m_vo = MakeShared<Row>(Row{.code = code, .json = std::move(json)});
  writer.WriteMaster(Shared<MusicResumeMasterDTO>(shared_from_this()), *m_vo);
}

}  // namespace tunora
