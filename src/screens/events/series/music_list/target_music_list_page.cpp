/*
 * Shows the songs of a drawn run as rows, offers to redraw them for gold, and starts the play of
 * the first one. The page's Setup reads the series record and builds the rows, the bonus total,
 * the auto-play parts and the redraw dialog from it. View events carry a tap on a row up to the
 * page, and the page's own choices on to the scene. The intros run in a task of their own, which
 * looks at m_isCurrentPage before it starts the next one. A start passes the ticket check and then
 * Challenge, which fills the proxies and fetches the song before the scene is asked to change.
 */
#include "screens/events/series/music_list/target_music_list_page.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/card/card_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/events/series/music_list/series_music_list.h"
#include "screens/events/series/music_list/series_song_download.h"
#include "screens/shop/auto_ticket/auto_setting_manager.h"
#include "screens/song_select/dialogs/detail_dialog.h"

namespace tunora {
namespace {

// Groups the thousands and keeps a single zero: 1234567 is written as 1,234,567 and 0 as 0.
constexpr char GOLD_FORMAT[] = "{0:#,0}";
// The name of the object under a card's place that is hidden once a card has been put there.
constexpr char EMPTY_SLOT[] = "Empty";

// Values count from 1 and the table from 0, so 1 takes sprites[0]. A value outside the table, such
// as 0, leaves the image with the sprite it has.
void SetFromTable(const Ref<Image>& image, const std::vector<Shared<Sprite>>& sprites, int value) {
  if (value >= 1 && value <= std::ssize(sprites)) image->SetSprite(sprites[value - 1]);
}

// Searches depth first: a child is compared, then everything below it, and only then its next
// sibling. The root's own name is not compared, and null means that nothing matched.
Ref<GameObject> FindDescendant(const Ref<GameObject>& root, const std::string& name) {
  for (const auto& child : root->Children()) {
    if (child->Name() == name) return child;
    if (const auto found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The redraw

DESCRIBE(ReDrawingPop) {
  REQUIRED_FIELDS(m_haveGoldText, m_useGoldText, m_drscription, m_popUp, m_decidekDisabledMask);
  ACTIONS(onDecision, onCancel);
}

// Fills in the texts from the gold of this moment and leaves the dialog hidden until onOpen. Later
// changes of the gold do not show unless this runs again.
void ReDrawingPop::Setup() {
  GetObject()->SetActive(true);
  const int gold = GetProxy<UserProxy>().LoginInfo()->User()->Gold();
  m_haveGoldText->SetText(Format(GOLD_FORMAT, gold));
  // The price is put in front of the text that is already there, so a second Setup would write it
  // twice. The stored price, 0 at first, lets this happen once.
  if (m_consumptionGold != REDRAW_GOLD) {
    m_consumptionGold = REDRAW_GOLD;
    m_drscription->SetText(Format("{0}{1}", m_consumptionGold, m_drscription->GetText()));
  }
  // Exactly the price is enough: 50,000 leaves 0 and is accepted, while 49,999 leaves -1 and is
  // short. When there is enough, the text shows what remains, so 80,000 gives 30,000.
  const bool isShort = gold - REDRAW_GOLD < 0;
  if (isShort) {
    m_useGoldText->SetText(LocalizationManager::GetText("redrawing_pop/gold_not_enough"));
    m_useGoldText->SetColor(Color(1, 0, 0, 1));
  } else {
    m_useGoldText->SetText(Format(GOLD_FORMAT, gold - REDRAW_GOLD));
  }
  m_decidekDisabledMask->SetActive(isShort);
  GetObject()->SetActive(false);
}

// Setup and both ways of closing leave the object inactive, so it is switched on before the pop-up
// opens.
void ReDrawingPop::onOpen() {
  GetObject()->SetActive(true);
  m_popUp->onOpen();
}

void ReDrawingPop::onCancel() {
  PlaySe(SE::COM_CANCEL);
  m_popUp->onClose(Bind(this, [this] { GetObject()->SetActive(false); }));
}

// The callback waits until the pop-up has closed and the object is off, so the page is not left
// while the dialog is still on it.
void ReDrawingPop::onDecision() {
  PlaySe(SE::COM_OK);
  m_popUp->onClose(Bind(this, [this] {
    GetObject()->SetActive(false);
    Utils::Call(m_decidekCallback);
  }));
}

// A row

DESCRIBE(SeriesMusicContent) {
  REQUIRED_FIELDS(m_elementFrameSprites, m_elementIconSprites, m_elementFrameImage, m_elementIconImage,
                  m_difficultyIconSprites, m_difficultyIconImage, m_titleFormats, m_titleText, m_difficultyValueText,
                  m_parameterValueText, m_jacketIcon, m_cardIconParent, m_cardIconParents, m_spIcons,
                  m_playerChibiChara, m_enemyChibiChara);
  ACTIONS(OnMusicDetailButton);
}

// Fills the row in two steps: texts, icons and card slots at once, the three pictures whenever
// their textures arrive. What has no deck, binder or costume is left as the prefab has it.
void SeriesMusicContent::Setup(Shared<SeriesMusicDTO> music, const std::vector<Shared<SeriesDeckDTO>>& decks,
                               UIIconBuilder& iconBuilder, Shared<IAssetsBinder> binder, int64_t serverTime) {
  m_music = std::move(music);
  m_binder = std::move(binder);
  const MusicProfileMasterDTO& profile = *m_music->MusicProfileMaster();
  // A deck belongs to a song by feel type and not by the row's place. A negative index would
  // become a huge size_t, so the one comparison below turns away both ends of the range.
  const auto position = static_cast<size_t>(SeriesDeckDTO::GetDeckFeelTypeOrderIndex(profile.FeelType()));
  m_deck = position < decks.size() ? decks[position] : nullptr;

  const int feelType = static_cast<int>(profile.FeelType());
  SetFromTable(m_elementFrameImage, m_elementFrameSprites, feelType);
  SetFromTable(m_elementIconImage, m_elementIconSprites, feelType);
  const int order = m_music->OrderIndex();
  if (order >= 1 && order <= std::ssize(m_titleFormats)) m_titleText->SetText(m_titleFormats[order - 1]);
  const MusicMasterDTO& master = *m_music->MusicMaster();
  SetFromTable(m_difficultyIconImage, m_difficultyIconSprites, static_cast<int>(master.Difficulty()));
  m_difficultyValueText->SetText(std::to_string(master.DifficultyLevel()));

  // Without a deck the card slots and the parameter value stay untouched. With one, the loop ends
  // at the shorter of the cards and the places for them.
  if (m_deck) {
    const auto cards = m_deck->Cards();
    for (size_t i = 0; i < cards.size() && i < m_cardIconParents.size(); ++i) {
      // A slot without a card keeps its empty mark, as only a placed card reaches the line that
      // hides it.
      if (!cards[i]) continue;
      iconBuilder.CreateCardS(m_cardIconParents[i], cards[i]->IsAwake(), cards[i]->CardMaster(), 0);
      if (i < m_spIcons.size()) {
        m_spIcons[i]->SetActive(cards[i]->EventBonusType(serverTime) != CardDTO::EEventBonusType::None);
      }
      if (const auto empty = FindDescendant(m_cardIconParents[i], EMPTY_SLOT)) empty->SetActive(false);
    }
    m_parameterValueText->SetText(std::to_string(m_deck->TotalOrderValue()));
  }

  if (m_binder) {
    m_binder->LoadAssetAsync<Texture>(m_music->JacketSSizeIconTextureName(),
                                      Bind(this, [this](const Shared<Texture>& jacket) {
                                        // The texture is set before the picture is enabled, so
                                        // that it does not appear without its content. The rival
                                        // and the player's character below follow the same order.
                                        m_jacketIcon->SetTexture(jacket);
                                        m_jacketIcon->SetEnabled(true);
                                      }));
    m_binder->LoadAssetAsync<Texture>(m_music->EnemyChibiTextureName(),
                                      Bind(this, [this](const Shared<Texture>& picture) {
                                        m_enemyChibiChara->SetTexture(picture);
                                        m_enemyChibiChara->SetEnabled(true);
                                      }));
  }
  if (const auto costume = m_deck ? m_deck->GetCostume(DeckDTO::CardIndex::Leader) : nullptr) {
    LoadAssetAsync<Texture>(costume->SimpleCharaTextureNameP(), [this](const Shared<Texture>& picture) {
      m_playerChibiChara->SetTexture(picture);
      m_playerChibiChara->SetEnabled(true);
    });
  }
}

// The row does not open the details itself: it raises an event with the song's profile, which the
// page handles in OnStart.
void SeriesMusicContent::OnMusicDetailButton() {
  DispatchViewEvent(TargetMusicListPage::ShowMusicDetail, m_music->MusicProfileMaster());
}

// The page

DESCRIBE(TargetMusicListPage) {
  REQUIRED_FIELDS(m_slide, m_headerSPValueText, m_footerNoticeFormat, m_footerNoticeText, m_seriesMusicContentPrefab,
                  m_seriesMusicContentParent, m_autoSetting, m_autoPlayBalloonPrefab, m_autoPlayBalloonParent,
                  m_autoPlayButtonSplite, m_manualPlayButtonSplite, m_playButtonImage, m_reDrawDialogPrefab,
                  m_musicDetail);
  ACTIONS(OnStartSeriesGamePart, OnReLotteryButton, OnOrderEditButton, OnGameSettingButton);
}

std::string TargetMusicListPage::RankText(MusicRanks rank) {
  switch (rank) {
    case MusicRanks::C: return "<color=#23ffff>C</color>";
    case MusicRanks::B: return "<color=#dbb728>B</color>";
    case MusicRanks::A: return "<color=#ff346c>A</color>";
    case MusicRanks::S: return "<color=#e2a9ff>S</color>";
    case MusicRanks::None: break;
  }
  return "";
}

// Two decimals at most, and none that are zero: 12.5 gives 12.5%, 12 gives 12% and 0 gives 0%.
std::string TargetMusicListPage::BonusText(float percent) { return Format("{0:#0.##}%", percent); }

// Reads the series record, which must be loaded by now, since it is used without a check. The rows
// and totals show this moment's decks and server time.
void TargetMusicListPage::Setup(IntroPlayer playIntro) {
  m_playIntro = std::move(playIntro);
  m_series = GetProxy<SeriesProxy>().SeriesDTO();
  const int64_t serverTime = GetProxy<CardProxy>().GetServerTime();
  const SeriesMusicListDTO& songs = *m_series->SeriesMusicList();
  auto rows = songs.MusicList();
  // The special match is kept apart from the drawn songs and may be missing. It is added to a copy
  // of the list, so the record itself stays as it was.
  if (songs.SPMusic()) rows.push_back(songs.SPMusic());
  // Being stable, the sort leaves songs with the same order index in the sequence they were added,
  // the special match last among them.
  std::ranges::stable_sort(rows, {}, &SeriesMusicDTO::OrderIndex);
  const auto binder = GetAssetsBinder(SeriesMusicList::SeriesTargetMusicsBinderName);
  for (const auto& song : rows) {
    const Ref<SeriesMusicContent> row = Clone(m_seriesMusicContentPrefab, m_seriesMusicContentParent);
    row->GetObject()->SetActive(true);
    row->Setup(song, m_series->Decks(), *IconBuilder(), binder, serverTime);
  }

  // Each valid card adds its own bonus at the server's time, over all decks: decks worth 10, 5, 0
  // and 2.5 show 17.5%.
  float bonus = 0;
  for (const auto& deck : m_series->Decks()) {
    float deckBonus = 0;
    for (const auto& card : deck->ValidCards()) deckBonus += card->EventBonusValue(serverTime);
    bonus += deckBonus;
  }
  m_headerSPValueText->SetText(BonusText(bonus));

  m_autoSetting->Init(GetProxy<MusicSelectProxy>(), AssetsBinder(), Bind(this, &TargetMusicListPage::OnAutoButton));
  m_autoPlayBalloon = m_autoPlayBalloonPrefab->Clone(m_autoPlayBalloonParent);
  // Comes after the balloon is cloned, because it switches that balloon on or off along with the
  // button's picture.
  UpdatePlayButton();

  m_footerNoticeText->SetText(Format(m_footerNoticeFormat, RankText(m_requiredRank)));

  m_reDrawDialog = Clone(m_reDrawDialogPrefab, GetObject());
  m_reDrawDialog->Setup();
  m_reDrawDialog->SetDecidekCallback(Bind(this, [this] {
    // Cleared first, so that the loop starts no further intro once the default music is asked for
    // and the new draw is under way.
    m_isCurrentPage = false;
    PlayDefaultBGM();
    DispatchViewEvent(SeriesMusicListEvent::MusicReLotteryButtonEvent);
  }));
}

void TargetMusicListPage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(ShowMusicDetail, [this](Shared<MusicProfileMasterDTO> profile) {
    PlaySe(SE::COM_OK);
    m_musicDetail->GetObject()->SetActive(true);
    // The details get the same binder as the rows, the one that holds the run's jackets.
    m_musicDetail->Open(*profile, GetAssetsBinder(SeriesMusicList::SeriesTargetMusicsBinderName));
  });
  m_autoSetting->CheckNoticeUseTicket();
}

void TargetMusicListPage::SlideIn(Action<> callback) { m_slide->onRightIn(std::move(callback)); }

void TargetMusicListPage::SlideOut(Action<> callback) { m_slide->onRightOut(std::move(callback)); }

void TargetMusicListPage::OnAutoButton() { UpdatePlayButton(); }

void TargetMusicListPage::UpdatePlayButton() {
  const bool isAuto = m_autoSetting->IsEnableAuto();
  m_autoPlayBalloon->SetActive(isAuto);
  m_playButtonImage->SetSprite(isAuto ? m_autoPlayButtonSplite : m_manualPlayButtonSplite);
}

// Intros

void TargetMusicListPage::StartLoopIntro() {
  // Both the page change and the scene's showing start the loop: only the latest one runs, or every intro would
  // start twice.
  m_loopIntro.Stop();
  // Set before the task starts, as the loop waits for this flag ahead of its first intro.
  m_isCurrentPage = true;
  m_loopIntro = StartTask(LoopIntro());
}

// Collects the names once, at the start, and then runs until its handle is stopped. A new start is
// therefore what brings in other songs.
Task TargetMusicListPage::LoopIntro() {
  // The drawn songs in their order, then the special match, and round again.
  const SeriesMusicListDTO& songs = *m_series->SeriesMusicList();
  std::vector<std::string> names;
  for (const auto& song : songs.MusicList()) names.push_back(song->MusicProfileMaster()->FileName());
  if (songs.SPMusic()) names.push_back(songs.SPMusic()->MusicProfileMaster()->FileName());
  // A profile without a file name has no intro to ask for, so it is dropped here and not waited
  // for in every round.
  std::erase(names, std::string());
  // Also guards the remainder below, which would otherwise divide by zero for an empty list.
  if (names.empty() || !m_playIntro) co_return;
  // With four names the index runs 0, 1, 2, 3 and then 0 again.
  for (size_t index = 0;; index = (index + 1) % names.size()) {
    // An intro starts only while the page is shown: one that was left waits to be shown again.
    co_await Until{[this] { return m_isCurrentPage; }};
    co_await m_playIntro(names[index]);
    // The intro's task ends as the sound starts, so its length is waited for here. The lower limit
    // of one second keeps a reported length of 0 from racing through the names.
    co_await Seconds{std::max(SoundPlayer()->GetTotalSeconds(), 1.0f)};
  }
}

// The order counts: were the stop raised last, it would follow the request to restore the music.
void TargetMusicListPage::PlayDefaultBGM() {
  DispatchViewEvent(SeriesMusicListEvent::StopBGMEvent);
  DispatchViewEvent(SeriesMusicListEvent::RestoreBGMEvent);
}

// Buttons

void TargetMusicListPage::OnStartSeriesGamePart() {
  PlaySe(SE::COM_OK);
  // Only a start that would use a ticket and finds none is held back. It leads to the ticket shop
  // and leaves the intros playing; auto play without tickets passes.
  if (m_autoSetting->IsEnableAuto() && m_autoSetting->UseTicket() && !m_autoSetting->HaveTicket()) {
    m_autoTicketCheckStatus = AutoTicketCheckStatus::NG;
    m_autoSetting->OnAutoTicketShop(false);
    return;
  }
  m_autoTicketCheckStatus = AutoTicketCheckStatus::OK;
  const auto& first = m_series->SeriesMusicList()->MusicList();
  // Tested before the music and the flag are touched, and Challenge relies on it when it takes the
  // front of the same list.
  if (first.empty()) return;
  m_isCurrentPage = false;
  PlayDefaultBGM();
  const SeriesMusicDTO& song = *first.front();
  // The same mapping by which a row finds its deck, so the song is played with the deck shown
  // beside it.
  const int deckIndex = SeriesDeckDTO::GetDeckFeelTypeOrderIndex(song.MusicProfileMaster()->FeelType());
  StartTask(Challenge(song.MusicMaster(), deckIndex, m_autoSetting->IsEnableAuto(), m_autoSetting->UseTicket(),
                      m_series->SelectedBoostQuantity()));
}

// Sets the song selection and the play's settings, then fetches the song. The arguments are taken
// by value because the task outlives the button's call, and so the auto settings stay those of the
// press.
Task TargetMusicListPage::Challenge(Shared<MusicMasterDTO> master, int deckIndex, bool isAutoMode, bool useAutoTicket,
                                    int magnification) {
  // Declared outside the block so that the result is still there when the loading view has been
  // let go.
  const auto isPlayable = std::make_shared<bool>(false);
  {
    const LoadingViewHold loading = HoldLoadingView();
    MusicSelectProxy& songs = GetProxy<MusicSelectProxy>();
    // The list is refreshed for the song's difficulty, and the term and code are pushed, before
    // the selection is pulled; pulled earlier, it would not reflect this song.
    songs.UpdateMusics(master->Difficulty(), MusicTermTypes::Default, MusicDTO::Filter::None, MusicDTO::Sort::Default);
    songs.PushSelectedTerm(MusicTermTypes::Default);
    songs.PushSelectedMusic(master->MusicProfileMaster()->Code());
    // The song list may give another song of that term, or none.
    const Shared<MusicDTO> selected = songs.PullSelectedMusic();
    const SeriesMusicDTO& first = *m_series->SeriesMusicList()->MusicList().front();
    const auto rival = first.EnemyCharacterGroupMemberMaster();
    // A song without a rival is passed on with an empty rival code.
    GetProxy<MusicalProxy>().SetSeriesMusicMasterCode(master->Code(), GetProxy<EventProxy>().EventMasterData()->Code(),
                                                      0, deckIndex, rival ? rival->Code() : "", false, isAutoMode,
                                                      useAutoTicket, magnification);
    // The fetched song is the one that the song list selected; the drawn song's own file is the
    // fallback when it selected none.
    const std::string songName =
        selected ? selected->MusicProfileMaster()->FileName() : master->MusicProfileMaster()->FileName();
    co_await DownloadSeriesSong(*this, songName, false, isPlayable);
  }
  // When the song could not be played the page stays, and the player has to press start again.
  if (*isPlayable) DispatchViewEvent(SeriesMusicListEvent::GoToSeriesGamePartScene);
}

// Nothing of the run changes yet: the redraw is only asked for by the callback set in Setup, after
// the player has decided.
void TargetMusicListPage::OnReLotteryButton() {
  PlaySe(SE::COM_OK);
  m_reDrawDialog->onOpen();
}

void TargetMusicListPage::OnOrderEditButton() {
  PlaySe(SE::COM_OK);
  PlayDefaultBGM();
  DispatchViewEvent(SeriesMusicListEvent::OrderEditButtonEvent);
}

void TargetMusicListPage::OnGameSettingButton() {
  PlaySe(SE::COM_OK);
  const auto& open = FeatureHooks::Get().openGameSetting;
  // The settings are opened through a hook that may not be set; the player is then told that they
  // are unavailable.
  if (!open) return FeatureHooks::ShowUnavailable();
  open({AssetsBinder(), GetRootPage()->GetObject(), HoldLoadingView().AsCallback()}, {});
}

}  // namespace tunora
