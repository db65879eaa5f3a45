/*
 * Fills the dialog from a song's profile and opens it, scrolled to the top.
 */
#include "screens/song_select/dialogs/detail_dialog.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "records/music/music_dto.h"
#include "server/load/assets_binder.h"

namespace tunora {

DESCRIBE(DetailDialog) {
  REQUIRED_FIELDS(m_JacketImage, m_TitleLabel, m_Composer, m_LyricsPerson, m_Description, m_scrollRect);
}

void DetailDialog::Open(const MusicDTO& music) {
  // The profile overload writes the plain title, so the song's own view title has to be set after
  // it.
  Open(*music.MusicProfileMaster());
  m_TitleLabel->SetText(music.ViewTitle());
}

void DetailDialog::Open(const MusicProfileMasterDTO& profile, const Shared<IAssetsBinder>& binder) {
  HideOnCancel();
  // The sprite is loaded synchronously, from the given binder or else from the scene's.
  m_JacketImage->SetSprite((binder ? binder : AssetsBinder())->LoadAsset<Sprite>(profile.DetailJacketTexutreName()));
  m_TitleLabel->SetText(profile.Title());
  m_Composer->SetText(profile.Composer());
  m_LyricsPerson->SetText(profile.LyricsPerson());
  m_Description->SetText(profile.Description());
  m_scrollRect->SetVerticalNormalizedPosition(1);
  BaseDialog::Open();
}

}  // namespace tunora
