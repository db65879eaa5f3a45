/*
 * Prepares the song selection, crossfades its background and runs its tutorial lessons. Prepare
 * fetches the songs, clears out expired ones, downloads and preloads packs, and only then
 * registers the handlers and opens the list page. During an interval series it stops early, and
 * SceneIn shows a dialog that leads Home instead. Background changes arrive as view events and
 * fade between two images. The lessons wait for the pages and the menu as the user opens them.
 */
#include "screens/song_select/scene/music_select_scene.h"

#include "engine/animation/tweens.h"
#include "engine/core/scene.h"
#include "engine/graphics/raw_image.h"
#include "engine/widgets/button.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "records/music/music_boost_dto.h"
#include "records/user/login_dto.h"
#include "scenes/menu/menu_dialog.h"
#include "scenes/tips/guide.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "scenes/ui_scene/ui_scene_navigation.h"
#include "screens/song_select/list/list_view_script.h"
#include "screens/song_select/list/music_select_page.h"
#include "screens/song_select/order/order_page.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr float CROSS_FADE_SECONDS = 0.5f;
constexpr Vec2 JACKET_BG_SIZE{1280, 1280};
// The tutorial statuses at which the two lessons begin, and the one after them.
constexpr int PLAY_LESSON = 10;
constexpr int STORY_LESSON = 30;
constexpr int AFTER_LESSONS = 40;

}  // namespace

DESCRIBE(MusicSelectScene) { REQUIRED_FIELDS(m_inBg, m_outBg); }

Task MusicSelectScene::Prepare() {
  GetProxy<StoryProxy>().Clear();
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  ShowBg();
  // Nothing below happens in this case: m_proxy is not assigned here, and no handler or page is
  // made. Code that can run during an interval series must not count on them.
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) co_return;

  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  GetProxy<DeckProxy>().InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);
  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  m_proxy = &GetProxy<MusicSelectProxy>();
  if (!co_await m_proxy->RequestMusicsSelect()) co_return;
  GetProxy<ItemProxy>().SetHasRecoveryItem(m_proxy->IsRecoveryItem());
  co_await CheckExpireMusics();
  // A download that is declined or cannot come leaves the task waiting.
  if (const auto downloaded = co_await RequestDownload(CollectAssetBundleNamesForDownload());
      !downloaded || !*downloaded) {
    co_await UntilLedAway{};
  }
  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  co_await RequestPreload(CollectAssetBundleNamesForPreload(specialEvent));
  PrepareDeckPages();
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  // Registered before the page is requested, so that events raised while it is being built already
  // find their handlers.
  AddHandlers();
  m_MusicSelectPage = co_await RequestChangePage<MusicSelectPage>(MusicSelectPrefabName, true);
  // The base's ChangePage gives the figure builder to the pages it opens; this first page does not
  // come that way, so it gets it here.
  m_MusicSelectPage->SetFigureBuild(FigureBuild());
  GetProxy<MusicalProxy>().ResetResumeTable();
  if (!RootProxy::IsTutorial()) m_HaveAutoTicket = m_proxy->AutoMode()->AutoTicket()->Quantity();
}

void MusicSelectScene::SceneIn() {
  Super::SceneIn();
  // Super's entry runs in both cases. The dialog is only for the interval, where Prepare has built
  // no page to show.
  if (!GetProxy<SeriesProxy>().IsIntervalSeries()) return;
  OpenConfirRestartSeries(*this, {}, Bind(this, [this] { FadeOutAndChangeScene(SceneName::Home, false); }));
}

void MusicSelectScene::AddHandlers() {
  AddSharedHandlers();
  AddViewEventHandler(MusicSelectEvent::ChangeBgTexture, &MusicSelectScene::ChangeBgTexture);
  // This is the base's ChangeScene, so the decks are saved and a figure in the making is finished
  // before the parade opens.
  AddViewEventHandler(MusicSelectEvent::ParadeSceneChange,
                      [this] { ChangeScene(SceneName::MusicSelectParade, false); });
}

// The background

void MusicSelectScene::ChangeBgTexture(Shared<Texture> texture) {
  if (m_inBg->Texture() == texture) return;
  // While m_inBg is still inactive there is nothing to fade from, and the picture appears at once.
  if (m_inBg->IsActiveSelf()) {
    m_outBg->SetActive(true);
    m_outBg->SetTexture(m_inBg->Texture());
    ResizeBg(*m_outBg, m_proxy->PrevSelectedTerm());
    // The outgoing image takes over the alpha reached so far: if a change comes when m_inBg has
    // faded in to 0.4, the way out starts at 0.4 and does not jump to full.
    m_outBg->SetAlpha(m_inBg->Alpha());
    // Stops a fade left from the change before, which would otherwise go on driving the same
    // alpha.
    Tweens::KillAll(m_outBg);
    Tweens::Fade(m_outBg, 0, CROSS_FADE_SECONDS).SetEase(Ease::InOutSine).OnComplete(Bind(this, [this] {
      m_outBg->SetTexture(nullptr);
      m_outBg->SetActive(false);
    }));
    Tweens::KillAll(m_inBg);
    m_inBg->SetAlpha(0);
    Tweens::Fade(m_inBg, 1, CROSS_FADE_SECONDS).SetEase(Ease::InOutSine);
  }
  m_inBg->SetActive(true);
  m_inBg->SetTexture(std::move(texture));
  // Comes after SetTexture, as the Event case measures the picture that is now in the image.
  ResizeBg(*m_inBg, m_proxy->SelectedTerm());
}

// An Event picture is shown at its own preferred size, any other at JACKET_BG_SIZE whatever its
// own size is.
void MusicSelectScene::ResizeBg(RawImage& image, MusicTermTypes term) {
  const Vec2 nativeSize{image.PreferredWidth(), image.PreferredHeight()};
  image.GetTransform().SetSize(term == MusicTermTypes::Event ? nativeSize : JACKET_BG_SIZE);
}

// The list and its packs

PackPaths MusicSelectScene::CollectAssetBundleNamesForDownload() const {
  const auto profiles = m_proxy->GetAllMusicProfiles();
  PackPaths packs;
  for (const auto& profile : profiles) packs.push_back(Song::GetIntroCpkName(profile->FileName()));
  for (const auto& profile : profiles) packs.push_back(profile->JacketAssetBundleName());
  return packs;
}

PackPaths MusicSelectScene::CollectAssetBundleNamesForPreload(const Shared<EventMasterDTO>& specialEvent) {
  PackPaths packs = CollectAssetBundleNamesForOrder();
  if (m_proxy->IsEventHolding()) {
    for (const auto& profile : m_proxy->GetAllMusicProfiles()) {
      if (profile->TermType() != MusicTermTypes::Event || profile->EventAssetBundleName().empty()) continue;
      packs.push_back(profile->EventAssetBundleName());
    }
  }
  for (const auto& banner : m_proxy->Banners()) packs.push_back(banner->AssetBundleName());
  if (specialEvent) packs.push_back(specialEvent->AssetBundleName());
  packs.push_back(Guide::TexAssetBundleName(Guide::GuideTips::Boost));
  if (m_proxy->IsItemBoost()) packs.push_back(Guide::TexAssetBundleName(Guide::GuideTips::ItemBoost));
  for (const std::string& code : m_proxy->GetItemCodes()) {
    packs.push_back(GetProxy<MasterProxy>().FindMaster<ItemMasterDTO>(code)->AssetBundleName());
  }
  for (const auto& boost : m_proxy->MusicItemBoosts()) packs.push_back(boost->ItemMaster()->AssetBundleName());
  return packs;
}

// The tutorial

Task MusicSelectScene::PlayTutorialSequence() {
  const int status = static_cast<int>(TutorialStatus());
  // Statuses 10 to 29 give the first-play lesson and 30 to 39 the story lesson; 9 and 40 end here.
  // A status of 20 passes this check and, being below 30, goes to GuideToFirstPlay.
  if (status < PLAY_LESSON || status >= AFTER_LESSONS) co_return;
  GetProxy<DeckProxy>().SetSelectEditableDeckIndex(0);
  m_proxy->SetLastAutoPlay(false);
  TutorialGuide()->Show();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await (status < STORY_LESSON ? GuideToFirstPlay() : GuideToStory());
}

Task MusicSelectScene::GuideToFirstPlay() {
  const auto guide = TutorialGuide();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await guide->RequestShowIndicator(m_MusicSelectPage ? m_MusicSelectPage->DecideButton() : nullptr,
                                       {.cursor = TutorialGuide::Cursor::TopLeft});
  while (!m_orderPage) co_await NextFrame{};
  // The loop above looks for the page once a frame, since the order page is opened by a task of
  // its own that this lesson holds no handle to.
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await guide->RequestShowTips(TutorialGuide::Tips::Order);
  // The page is looked at again after the waits, as it can have gone in the meantime; then no
  // target is passed.
  co_await guide->RequestShowIndicator(m_orderPage ? m_orderPage->ChallengeButton() : nullptr,
                                       {.cursor = TutorialGuide::Cursor::TopLeft});
}

Task MusicSelectScene::GuideToStory() {
  const auto guide = TutorialGuide();
  co_await guide->RequestShowTips(TutorialGuide::Tips::MusicSelect);
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  co_await guide->RequestShowIndicator(Header()->MenuButton->GetObject(),
                                       {.cursor = TutorialGuide::Cursor::BottomLeft});
  co_await UntilMenuStands();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  // Looked up only once the menu stands. IncludeInactive finds it even if its object is switched
  // off.
  const Ref<MenuDialog> menu = Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive);
  co_await guide->RequestShowIndicator(menu ? menu->StoryButton() : nullptr,
                                       {.cursor = TutorialGuide::Cursor::BottomRight});
}

}  // namespace tunora
