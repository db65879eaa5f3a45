/*
 * Writes a row that it has just replaced in memory. The object must already be owned by a Shared,
 * or shared_from_this() throws.
 */
#include "records/play/music_resume_master_dto.h"

namespace tunora {

bool MusicResumeMasterDTO::Write(const KeptValue& kept, const std::string& code, std::string json,
                                 IMasterWriter& writer, Action<> then) {
  m_vo = MakeShared<Row>(Row{.code = code, .json = std::move(json)});
  return writer.WriteMaster(kept, Shared<MusicResumeMasterDTO>(shared_from_this()), *m_vo, std::move(then));
}

}  // namespace tunora
