/*
 * Fills in a song's title, artist, jacket and marks. On start it takes the song from the running
 * play, if there is one, and hands it to Show, which other code can also call directly.
 */
#include "rhythm/dialogs/set_sound.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "rhythm/play/musical.h"

namespace tunora {
namespace {

/// The first mark is that of the value 1.
template <class Enum>
void ShowMark(const std::vector<Ref<GameObject>>& marks, Enum value) {
  // Value 3 lights the third mark, at index 2, and puts out the others. A value of 0, or one
  // beyond the list, lights none, and an empty list is simply passed over.
  for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i + 1 == static_cast<int>(value));
}

}  // namespace

DESCRIBE(SetSound) {
  REQUIRED_FIELDS(m_songTitle, m_artist, m_jacket);
  FIELDS(m_hasDetailJacket, m_feelTypeIcons, m_difficultyIcons, m_singerTypeIcons);
}

void SetSound::OnStart() {
  if (!Musical::SI()) return;
  const MusicMasterDTO& song = *Musical::SI()->Param()->MusicMaster();
  Show(*song.MusicProfileMaster(), song.Difficulty());
}

void SetSound::Show(const MusicProfileMasterDTO& profile, MusicDifficulties difficulty) {
  m_songTitle->SetText(profile.Title());
  m_artist->SetText(profile.ArtistName());
  ShowMark(m_feelTypeIcons, profile.FeelType());
  ShowMark(m_difficultyIcons, difficulty);
  ShowMark(m_singerTypeIcons, profile.SingerType());
  const std::string jacket = m_hasDetailJacket ? profile.DetailJacketTexutreName() : profile.SmallJacketTextureName();
  m_jacket->SetTexture(AssetsBinder()->LoadAsset<Texture>(jacket));
}

}  // namespace tunora
