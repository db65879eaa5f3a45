/*
 * Shows one song in a row. The title has two labels, a plain one and one inside a mask for 4:3
 * screens, and UpdateMusic decides which is active; the scrolling methods act only while the mask
 * is.
 */
#include "screens/song_select/list/list_view_item_script.h"

#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/utils/orvex_utils.h"
#include "records/music/music_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/widgets/animation_relays.h"

namespace tunora {

DESCRIBE(ListViewItemScript) {
  REQUIRED_FIELDS(m_title, m_artist, m_miniJacket, m_loaging, m_singerTypeIcon, m_singerTypeIcons, m_RectTitleTextMask,
                  m_TitleText, m_Animation);
}

std::string ListViewItemScript::ProfileMasterCode() const { return m_music ? m_music->ProfileMasterCode() : ""; }

// Needs a song, since it is dereferenced below.
void ListViewItemScript::UpdateMusic(Shared<MusicDTO> music) {
  m_music = std::move(music);
  const bool isNarrow = OrvexUtils::GetAspect() == OrvexUtils::AspectTypes::TYPE_4_3;
  m_title->SetActive(!isNarrow);
  m_RectTitleTextMask->SetActive(isNarrow);
  (isNarrow ? m_TitleText : m_title)->SetText(m_music->ViewTitle());
  m_artist->SetText(m_music->ArtistName());
  m_singerTypeIcons->SetToImage(m_singerTypeIcon, m_music->SingerType());
}

void ListViewItemScript::UpdateTexture(Shared<Texture> texture) {
  m_loaging->SetActive(!texture);
  m_miniJacket->SetActive(static_cast<bool>(texture));
  // Comes last, because the move empties the pointer that the lines above test.
  m_miniJacket->SetTexture(std::move(texture));
}

void ListViewItemScript::SetCenterTitleTextScroll() {
  // In a mask 300 wide, a title of 300 stays still and one of 301 scrolls.
  if (!m_RectTitleTextMask->IsActiveSelf() || m_TitleText->PreferredWidth() <= m_RectTitleTextMask->Size().x) return;
  m_Animation->onPlay("Move");
  m_isAnimation = false;
}

// After the first scroll m_isAnimation stays false, so Stop is also played for later titles that
// fit.
void ListViewItemScript::ReStart() {
  if (m_RectTitleTextMask->IsActiveSelf() && !m_isAnimation) m_Animation->onPlay("Stop");
}

}  // namespace tunora
