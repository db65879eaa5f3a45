/*
 * Keeps the server's auto-play row and wraps its ticket in a record, or leaves the ticket empty
 * without one.
 */
#include "records/music/music_auto_mode_dto.h"

#include "records/item/auto_ticket_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

MusicAutoModeDTO::MusicAutoModeDTO(Shared<MusicAutoModeVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_autoTicket(m_vo->ticket ? MakeShared<AutoTicketDTO>(m_vo->ticket, finder) : nullptr) {}

}  // namespace tunora
