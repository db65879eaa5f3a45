/*
 * Registers the song, profile, reward and action rows as master tables.
 */
#include "server/vo/music_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

// The call runs as this constant is initialised; no other code here makes it.
const bool REGISTERED = RegisterMasterTables<MusicMasterVO, MusicProfileMasterVO, MusicPlayRewardMasterVO,
                                             MusicActionMasterVO, MusicCharacterActionMasterVO>();

}  // namespace
}  // namespace tunora
