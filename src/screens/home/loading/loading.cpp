/*
 * Gets the client ready to play, shows voiced character pages while packs download, and then jumps
 * to the player's next scene. Prepare looks for stored master tables and, if there are some, has
 * CheckSkip fill m_downloadFileNames at once. OnStart then sets up the pages and starts the
 * download side by side; without tables, the list is made there instead, behind the pages. Both
 * ways meet in DownloadAssets. When a checked request fails, its task waits on UntilLedAway, so no
 * later step runs.
 */
#include "screens/home/loading/loading.h"

#include "engine/device/device.h"
#include "engine/graphics/sprite.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/download/download_collection_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "screens/home/boot/title_voices.h"
#include "screens/home/loading/loading_page.h"
#include "server/load/assets_master_dto.h"
#include "server/load/load_proxy.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

// Used twice: with .orvex3d added it names the pack, and as a folder it leads to the pictures
// inside, so both must change together.
constexpr char CHARA_TEXTURE_ASSETBUNDLE_HEADER[] = "contents/loading/chara_recommend";
// Indexed by page, so the order must follow PageCharaTextureNames. There are nine voices, for
// pages 0 to 8; at() throws for a tenth page, so a new picture needs a new voice.
constexpr std::array PageCharaVoiceNames{"cv_26_0101_0281", "cv_26_0102_0281", "cv_26_0501_0281",
                                         "cv_26_0701_0281", "cv_26_0801_0281", "cv_26_0901_0281",
                                         "cv_26_2001_0281", "cv_26_2004_0281", "cv_26_2021_0281"};
constexpr std::array TutorialSongNames{"4012_0001", "0101_0000"};

/// What the room needs, whatever the player owns.
PackPaths CampAssetBundleNames() {
  // In the two lists, 110300 gives in_game/camp/objects/prefab/13_110300_00.orvex3d, and
  // furniture_category/chair gives
  // contents/camp/objects_thumbnail/furniture_category/chair.orvex3d.
  PackPaths names;
  for (const int object :
       {110300, 111110, 112320, 112330, 220200, 220220, 220400, 220450, 220520, 220600, 222240, 222300, 222420,
        330100, 330310, 331200, 332600, 332610, 440030, 440070, 440400, 450060, 450400, 460010, 470020}) {
    names.push_back(fmt::format("in_game/camp/objects/prefab/13_{}_00.orvex3d", object));
  }
  for (const char* thumbnails :
       {"furniture_category/chair", "furniture_category/desk", "furniture_category/storage", "facility_category/bg",
        "facility_category/floor", "facility_category/pedestal", "facility_category/wall",
        "living_category/consumer_electronics", "living_category/sports", "living_category/variety",
        "space_category/particion", "space_category/space", "space_category/wall_decoration"}) {
    names.push_back(fmt::format("contents/camp/objects_thumbnail/{}.orvex3d", thumbnails));
  }
  names.push_back("contents/camp/chibichara_thumbnail/chara_0000.orvex3d");
  names.push_back("in_game/camp/ui.orvex3d");
  return names;
}

void Append(PackPaths& names, const PackPaths& more) { names.insert(names.end(), more.begin(), more.end()); }

// Keeps the first of equal names and the order of the rest, so a, b, a becomes a, b: insert
// reports false for a name already in the set.
void RemoveDuplicates(PackPaths& names) {
  std::set<std::string> seen;
  std::erase_if(names, [&](const std::string& name) { return !seen.insert(name).second; });
}

}  // namespace

DESCRIBE(Loading) {
  REQUIRED_FIELDS(m_loadingManager, m_RecommendGroup, m_loadingPage, m_arrowsParent, PageCharaTextureNames);
}

Task Loading::Prepare() {
  co_await SoundPlayer()->RequestInitForTitle();
  // Refused: the root has told the player and leads to the title; the loading goes no further.
  if (!co_await RootProxy()->LoadForAssets()) co_await UntilLedAway{};
  // LoadCharaRecommendTextures takes its sprites out of this pack, so it has to be in before
  // OnStart runs.
  co_await PreloadCharaReccomendAssets();

  // Noted before CheckSkip loads the full data, as OnStart still has to choose by it. In force
  // mode the list is empty here, so only the flag can switch the group on.
  m_isForceMode = GetProxy<MasterProxy>().IsEmpty();
  if (!m_isForceMode) co_await CheckSkip();
  const auto isMissing = std::bind_front(&LoadProxy::NeedsToDownload, &GetProxy<LoadProxy>());
  m_RecommendGroup->SetActive(m_isForceMode || std::ranges::any_of(m_downloadFileNames, isMissing));
}

void Loading::OnStart() {
  // Registered before the page is set up, so that the first voice finds its handler. The download
  // does not wait for the pictures, nor they for it.
  AddViewEventHandler(LoadingEvent::PlayVoice, &Loading::PlayPageVoice);
  StartTask(LoadCharaRecommendTextures());
  StartTask(m_isForceMode ? DownloadAssetsForce() : DownloadAssets());
}

// The pages

Task Loading::PreloadCharaReccomendAssets() {
  const PackPaths packs{fmt::format("{}.orvex3d", CHARA_TEXTURE_ASSETBUNDLE_HEADER)};
  Root::SetDownloadCheckRef(false);
  co_await RequestPreloadToPureAssetBundles(packs);
  Root::SetDownloadCheckRef(true);
}

Task Loading::LoadCharaRecommendTextures() {
  LoadingViewHold loading = HoldLoadingView();
  co_await NextFrame{};
  std::vector<Shared<Sprite>> pictures;
  for (const std::string& name : PageCharaTextureNames) {
    pictures.push_back(
        AssetsBinder()->LoadAsset<Sprite>(fmt::format("{}/{}.png", CHARA_TEXTURE_ASSETBUNDLE_HEADER, name)));
  }
  loading.Release();
  m_loadingPage->Setup(pictures, Bind(m_loadingManager, &LoadingManager::OnChangePage), m_arrowsParent);
}

void Loading::PlayPageVoice(int index) {
  StopVoice();
  PlayVoice(TitleVoices::SHEET_NAME, PageCharaVoiceNames.at(index));
}

// What to download

Task Loading::CheckSkip() {
  // Refused: the root has told the player and leads to the title; the loading goes no further.
  if (!co_await RootProxy()->LoadFull()) co_await UntilLedAway{};
  auto& musics = GetProxy<MusicSelectProxy>();
  if (!co_await musics.RequestMusics()) co_await UntilLedAway{};
  GetProxy<ItemProxy>().SetHasRecoveryItem(musics.IsRecoveryItem());

  // In the tutorial the client builds the list itself, from the player's cards and characters and
  // fixed names; otherwise LoadProxy requests it.
  if (RootProxy::IsTutorial()) {
    m_downloadFileNames = CollectAssetBundleNames();
  } else {
    const auto names = co_await GetProxy<LoadProxy>().RequestDownloadTargetAssetBundles();
    if (!names) co_await UntilLedAway{};
    m_downloadFileNames = *names;
  }
  RemoveDuplicates(m_downloadFileNames);
  Root::SetIsInitializeDownload(true);
}

// Called just for the tutorial branch of CheckSkip. Its parts may overlap, since CheckSkip removes
// duplicates afterwards.
PackPaths Loading::CollectAssetBundleNames() {
  PackPaths names{Root::CommonAssetName, UIAssetBundleName, TipsAssetBundleName, CharacterDTO::Live2dMotionFile};
  const auto& login = GetProxy<UserProxy>().LoginInfo();
  auto& collector = GetProxy<DownloadCollectionProxy>();
  Append(names, collector.CollectCardAssetBundleNames(login->Cards()));
  Append(names, collector.CollectChibiCharaAssetBundleNames(login->Characters()));
  Append(names, CampAssetBundleNames());
  Append(names, IsDuringTutorial() ? CollectTutorialAssetBundleNames() : CollectSystemSettingVoiceAssetBundleNames());

  // The list is the client's guess, and a server need not have all of it.
  std::erase_if(names, [&](const std::string& name) { return !GetProxy<LoadProxy>().IsOffered(name); });
  return names;
}

PackPaths Loading::CollectTutorialAssetBundleNames() {
  PackPaths names;
  for (const std::string song : TutorialSongNames) {
    // The loop variable is a std::string because + cannot join two plain char pointers. For
    // 0101_0000 the key is music_profile_30_0101_0000; a song without a row is passed over.
    const auto profile = GetProxy<MasterProxy>().FindMaster<MusicProfileMasterDTO>("music_profile_30_" + song);
    if (profile) Append(names, {Song::GetIntroCpkName(profile->FileName()), Song::GetSongCpkName(profile->FileName())});
  }
  return names;
}

PackPaths Loading::CollectSystemSettingVoiceAssetBundleNames() {
  PackPaths names;
  for (const std::string& code : SystemSettingProxy::CHARACTER_MASTER_CODES) {
    names.push_back(Voice::GetCpkName(GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>(code)->VoiceCode()));
  }
  const auto profiles = GetProxy<MusicSelectProxy>().GetAllMusicProfiles();
  for (const auto& profile : profiles) names.push_back(Song::GetIntroCpkName(profile->FileName()));
  for (const auto& profile : profiles) names.push_back(profile->JacketAssetBundleName());
  Append(names, GameAudioManager::ResidentCpks());
  return names;
}

// Matches by substring, so one row can drop many packs: a path of contents/camp/ would take out
// contents/camp/chibichara_thumbnail/chara_0000.orvex3d and its neighbours. It reads the master
// tables, so it must run after CheckSkip.
void Loading::CheckDownloadSkipContents() {
  if (RootProxy::IsTutorial()) return;
  for (const auto& skipped : GetProxy<MasterProxy>().FindAllMasters<DownloadSkipAssetMasterDTO>()) {
    std::erase_if(m_downloadFileNames,
                  [&](const std::string& name) { return name.find(skipped->AssetFilePath()) != std::string::npos; });
  }
}

// Downloading and leaving

Task Loading::DownloadAssetsForce() {
  // The pages can be swiped meanwhile.
  SetLoadingViewIsBlockRaycast(false);
  // Held while CheckSkip loads the tables and builds the list, then let go, because DownloadAssets
  // reports through the page's own progress.
  LoadingViewHold loading = HoldLoadingView();
  co_await CheckSkip();
  loading.Release();
  SetLoadingViewIsBlockRaycast(true);
  co_await DownloadAssets();
}

Task Loading::DownloadAssets() {
  Device::Current().KeepScreenAwake(true);
  m_loadingPage->SetDownloadProgressFunc([] { return Root::Get().Proxy().DownloadProgress(); });
  CheckDownloadSkipContents();
  // Two checks in one: the first for no answer at all, the second for an answer of false.
  if (const auto downloaded = co_await RequestDownload(m_downloadFileNames); !downloaded || !*downloaded) {
    co_await UntilLedAway{};
  }
  Root::SetIsInitializeDownload(false);
  Device::Current().KeepScreenAwake(false);

  if (!co_await RequestFadeOut()) co_return;
  co_await GoToNextScene();
}

Task Loading::GoToNextScene() {
  const auto user = GetProxy<UserProxy>().LoginInfo()->User();
  if (user->IsDuringTutorial()) co_await PrepareForTutorial();
  JumpScene(user->TutorialSceneName());
}

Task Loading::PrepareForTutorial() {
  auto& settings = GetProxy<SystemSettingProxy>();
  // The defaults hold for this run even if they cannot be stored.
  const auto gameSaved = GetProxy<GameSettingProxy>().Reset();
  const auto systemSaved = settings.Reset();
  // Read after Reset, so these are the default volumes, and applied before the saves are awaited,
  // so a slow save does not hold them back.
  SoundPlayer()->SetBgmVolume(settings.SystemSetting()->BgmVolume());
  SoundPlayer()->SetSeVolume(settings.SystemSetting()->SeVolume());
  SoundPlayer()->SetVoiceVolume(settings.SystemSetting()->VoiceVolume());
  co_await gameSaved;
  co_await systemSaved;
}

}  // namespace tunora
