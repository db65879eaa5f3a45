/*
 * Requests a song's pack, has the sound player validate the song, and reports through a shared
 * flag that is false until both have succeeded. A song that fails the check loses its saved date
 * and its pack before the player is asked about a new download.
 */
#include "screens/events/series/music_list/series_song_download.h"

#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/view/base_page.h"
#include "server/load/load_proxy.h"

namespace tunora {

Task DownloadSeriesSong(BasePage& page, std::string songName, bool suspendsCheck, std::shared_ptr<bool> isPlayable) {
  *isPlayable = false;
  MusicSelectProxy& songs = page.GetProxy<MusicSelectProxy>();
  const std::string pack = Song::GetSongCpkName(songName);
  LoadingViewHold loading = page.HoldLoadingView();
  // Asked before the request, since afterwards it would no longer tell whether this call fetched
  // the pack. Only then is an expire date saved below.
  const bool isDownloaded = page.GetProxy<LoadProxy>().NeedsToDownload(pack);
  if (suspendsCheck) Root::SetDownloadCheckRef(false);
  const auto binder = co_await page.RequestNewBinder({pack});
  // Set back before the binder is looked at, so a failed request leaves the check on as well.
  if (suspendsCheck) Root::SetDownloadCheckRef(true);
  if (!binder) co_return;
  const auto isValid = co_await page.SoundPlayer()->RequestValidateSong(songName);
  (*binder)->Release();
  loading.Release();
  if (isValid && *isValid) {
    if (isDownloaded) songs.SaveExpireDate(songName);
    *isPlayable = true;
    co_return;
  }

  // The answer is given now; a download taken again runs with the page, and the player then starts once more.
  songs.EraseExpireDate(songName);
  page.GetProxy<LoadProxy>().DeleteAsset(pack);
  const auto again = Bind(&page, [&page, songName, suspendsCheck] {
    // The retry gets a flag of its own that nobody reads, so a good second download does not start
    // the play.
    page.StartTask(DownloadSeriesSong(page, songName, suspendsCheck, std::make_shared<bool>(false)));
  });
  DialogBuilder::OpenNoTitleYesNoDialog(LocalizationManager::GetText("music_select_scene/download_song"), again);
}

}  // namespace tunora
