/*
 * Fills the slots of the reveal with a run's songs and tells the scene when the player is through
 * with it. Setup orders the songs and writes song i into entry i of each parallel list of images
 * and texts, with the jackets following as they load. Skipping only moves the animation on;
 * AnimationEnd and OnNextPage both leave the page, and the active flag of m_frame is the state
 * they share. The named binder has to be in place before Setup, since the jackets are loaded from
 * it.
 */
#include "screens/events/series/music_list/music_lottery_animation_page.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "proxies/series/series_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "screens/events/series/music_list/series_music_list.h"

namespace tunora {
namespace {

/// A sprite of a table indexed from 1; a value outside it leaves the image as it is.
void SetFromTable(const Ref<Image>& image, const std::vector<Shared<Sprite>>& sprites, int value) {
  // With four sprites, 1 takes the first and 4 the last, while 0 and 5 change nothing.
  if (value >= 1 && value <= std::ssize(sprites)) image->SetSprite(sprites[value - 1]);
}

}  // namespace

DESCRIBE(MusicLotteryAnimationPage) {
  REQUIRED_FIELDS(m_animator, m_frame, m_elementFrameImages, m_elementIconImages, m_elementFrameSprites,
                  m_elementIconSprites, m_difficultyIconImages, m_difficultyIconSprites, m_difficultyValueTexts,
                  m_jacketIcons, m_musicTitleTexts, m_musicArtistTexts, m_singerTypeIconImages,
                  m_singerTypeIconSprites);
  ACTIONS(OnSkipButton, OnNextPage, AnimationEnd);
}

void MusicLotteryAnimationPage::Setup() {
  m_binder = GetAssetsBinder(SeriesMusicList::SeriesTargetMusicsBinderName);
  const SeriesMusicListDTO& songs = *GetProxy<SeriesProxy>().SeriesDTO()->SeriesMusicList();
  m_targetMusicList = songs.MusicList();
  if (songs.SPMusic()) m_targetMusicList.push_back(songs.SPMusic());
  // The special match was appended last, so on an equal OrderIndex the stable sort leaves it
  // behind the drawn songs.
  std::ranges::stable_sort(m_targetMusicList, {}, &SeriesMusicDTO::OrderIndex);

  // Stops at the shorter of songs and jacket slots. The other image and text lists are read with
  // the same index unchecked, so the layout must give them as many entries.
  for (int i = 0; i < std::ssize(m_targetMusicList) && i < std::ssize(m_jacketIcons); ++i) {
    const SeriesMusicDTO& song = *m_targetMusicList[i];
    const MusicProfileMasterDTO& profile = *song.MusicProfileMaster();
    const int feelType = static_cast<int>(profile.FeelType());
    SetFromTable(m_elementFrameImages[i], m_elementFrameSprites, feelType);
    SetFromTable(m_elementIconImages[i], m_elementIconSprites, feelType);
    SetFromTable(m_difficultyIconImages[i], m_difficultyIconSprites,
                 static_cast<int>(song.MusicMaster()->Difficulty()));
    m_difficultyValueTexts[i]->SetText(std::to_string(song.MusicMaster()->DifficultyLevel()));
    if (m_binder) {
      m_binder->LoadAssetAsync<Texture>(song.JacketMSizeIconTextureName(),
                                        Bind(this, [this, i](const Shared<Texture>& jacket) {
                                          m_jacketIcons[i]->SetTexture(jacket);
                                          // Switched on together with its texture, so this
                                          // callback never shows a slot without its jacket.
                                          m_jacketIcons[i]->SetEnabled(true);
                                        }));
    }
    SetFromTable(m_singerTypeIconImages[i], m_singerTypeIconSprites, static_cast<int>(profile.SingerType()));
    m_musicTitleTexts[i]->SetText(profile.Title());
    m_musicArtistTexts[i]->SetText(profile.ArtistName());
  }
}

void MusicLotteryAnimationPage::OnSkipButton() {
  PlaySe(SE::COM_OK);
  m_animator->PlayFrom(AnimationName, SLIDE_ANIMATION_END_TIME);
}

// The page is left once, by whichever of the two comes first.

void MusicLotteryAnimationPage::AnimationEnd() {
  // Whichever handler runs second finds the frame inactive and returns before the sound and the
  // event, so the scene is not told twice to change pages.
  if (!m_frame->IsActiveSelf()) return;
  PlaySe(SE::COM_SLIDE);
  m_frame->SetActive(false);
  DispatchViewEvent(SeriesMusicListEvent::MusicLotteryAnimationEndEvent);
}

void MusicLotteryAnimationPage::OnNextPage() {
  if (!m_frame->IsActiveSelf()) return;
  PlaySe(SE::COM_OK);
  m_frame->SetActive(false);
  DispatchViewEvent(SeriesMusicListEvent::MusicLotteryAnimationEndEvent);
}

}  // namespace tunora
