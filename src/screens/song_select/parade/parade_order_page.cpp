/*
 * Feeds the order page from the parade's proxy: the chosen parade song, narrowed to the chosen
 * difficulty.
 */
#include "screens/song_select/parade/parade_order_page.h"

#include "proxies/music/parade_music_select_proxy.h"
#include "records/music/parade_music_dto.h"

namespace tunora {

DESCRIBE(ParadeOrderPage) {}

MusicSelectProxy& ParadeOrderPage::MusicSelectProxy() {
  // Fetched once and kept as the base type, so GetSelectedMusic has to cast it back for the
  // parade's own calls.
  if (!m_proxy) m_proxy = &GetProxy<ParadeMusicSelectProxy>();
  return *m_proxy;
}

Shared<MusicDTO> ParadeOrderPage::GetSelectedMusic() {
  const auto* parade = dynamic_cast<ParadeMusicSelectProxy*>(&MusicSelectProxy());
  if (!parade) return nullptr;
  const Shared<ParadeMusicDTO> music = parade->PullSelectedParadeMusic();
  return music ? music->GetMusic(parade->SelectedDifficulty()) : nullptr;
}

}  // namespace tunora
