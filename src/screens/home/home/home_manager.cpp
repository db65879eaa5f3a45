/*
 * Fills the home page from one HomeDTO and turns its buttons into view events. SetData sets the
 * background, marks and counts at once, and the banners only after their packs are loaded. It also
 * switches m_contactBadge, which StartEncounterTimer reads from OnStart, and creates the players
 * that the character code needs, so it has to run before both. After that OnLateUpdate refits the
 * page to the screen, and UI_OFF and UI_ON slide the interface out and in.
 */
#include "screens/home/home/home_manager.h"

#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/model/live2d_page.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/birthday/birthday_room_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "scenes/indicators/get_up_icon_manager.h"
#include "scenes/paging/slide.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/events/encounter/encounter_timer.h"
#include "screens/home/home/home_banner.h"
#include "screens/home/home/home_banner_control.h"
#include "screens/home/home/home_events.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr int MAX_SHOWN_PRESENTS = 99;
constexpr float MOVE_SECONDS = 0.3f;
constexpr Vec2 PICTURE_SIZE{1280, 720};

/// The size at which a picture covers the screen, even when it is moved sideways by `slack`.
Vec2 CoveringSize(float slack) {
  // The smaller ratio is the canvas scale, so view is the screen measured in canvas units.
  const Vec2 fit = Screen::Size() / PICTURE_SIZE;
  const Vec2 view = Screen::Size() / std::min(fit.x, fit.y);
  // One factor for both axes keeps the picture's proportions. A 1600 x 720 screen with a slack of
  // 100 needs a width of 1800, so the factor is 1.40625 and the size 1800 x 1012.5.
  return PICTURE_SIZE * std::max((view.x + 2 * slack) / PICTURE_SIZE.x, view.y / PICTURE_SIZE.y);
}

// Moves by a distance from wherever the transform stands at the call, so the same distance negated
// brings it back. Each step writes start plus offset, which overrides other moves of the transform
// until the tween ends.
Tween Shift(Transform& transform, float distance) {
  const Vec3 start = transform.LocalPosition();
  return Tweens::Run(&transform, 0, distance, MOVE_SECONDS,
                     [&transform, start](float x) { transform.SetLocalPosition(start + Vec3(x, 0, 0)); });
}

}  // namespace

DESCRIBE(HomeManager) {
  REQUIRED_FIELDS(m_LeftSlide, m_RightSlide, m_HomeBanner, m_appealBanner, m_contactBadge, m_encounterTimer, m_UICover,
                  m_MissionIcon, m_ExIconList);
  REQUIRED_FIELDS(m_CharacterNew, m_CardNew, m_CampNew, m_StoryNew, m_MusicNew, m_ParadeNew);
  REQUIRED_FIELDS(m_gachaRibbonObj, m_gachaRibbon, m_BirthdayObj, m_GoToBirthdayRoom, m_BgImage, m_BgEffect);
  REQUIRED_FIELDS(m_PresentBoxCount, m_PresentBoxValue, m_MissionCount, m_MissionValue);
  REQUIRED_FIELDS(m_Live2D, m_Live2DButton1, m_Live2DButton2, m_SubtitlePanel);
  // m_NoticeNew and m_GetUpIcon may be absent, and their uses check for null.
  FIELDS(m_NoticeNew, m_GetUpIcon, m_gachaRibbonSprites);
  FIELDS(m_CharaOnePosX, m_CharaTwoPosX1, m_CharaTwoPosX2, m_CharaPosY, m_CharaScale);
  FIELDS(m_Live2DButtonSize, m_Live2DButtonPosY, m_Live2DButtonOnePosX, m_Live2DButtonTwoPosX1, m_Live2DButtonTwoPosX2);
  FIELDS(m_UI_Bg_Move, m_UI_Live2d_Move, m_UI_Live2dButton_Move);
  ACTIONS(GoToCamp, GoToGame, GoToParede, GoToStory, GoToCard, GoToCharacter, GoToGacha, GoToNotice);
  ACTIONS(GoToPresentBox, GoToMission, GoToSetting, OnBackKeyPressed, onLive2DClick, UI_OFF, UI_ON);
}

void HomeManager::OnStart() {
  AddViewEventHandler(PGShopManager::CloseEvent,
                      [this] { Header()->DispShopLabel(UserProxy::ShopSale, UserProxy::ShopBonus); });
  StartEncounterTimer();
}

void HomeManager::OnLateUpdate() {
  // Before SetData there is no background to fit.
  if (!m_HomeDTO) return;
  if (Screen::Size() != m_fittedScreen) {
    m_fittedScreen = Screen::Size();
    // The slack is the distance that UiMove shifts the picture, so hiding the interface uncovers
    // no edge.
    m_BgImage->GetTransform().SetSize(CoveringSize(m_UI_Bg_Move));
  }
  const int aspect = Live2dPage::AspectClass(Screen::Size());
  // Empty until UpdateLive2dModels has placed the characters. The exchange stores the new class
  // while handing over the old one, so each change moves them once.
  if (m_charactersAspect && *m_charactersAspect != aspect)
    MoveCharacters(std::exchange(*m_charactersAspect, aspect), aspect);
}

void HomeManager::SetData(Shared<HomeDTO> home) {
  m_HomeDTO = std::move(home);
  SoundPlayer()->AttachVoiceOutputAnalyzer();
  // The players start without a view; UpdateLive2dModels gives them one.
  for (Shared<UILive2DPlayer>& player : m_players) {
    player = MakeShared<UILive2DPlayer>(PageVoices(this));
  }
  ShowBackground();
  ShowWeekdayBonuses();
  ShowNewMarks();
  ShowGachaRibbon();
  ShowCounts();
  // The badge needs both a filled appeal banner and an active contact. Its state later decides
  // whether the encounter timer starts.
  m_contactBadge->SetActive(!m_HomeDTO->AppealBanner()->IsEmpty() && GetProxy<EncounterProxy>().ExistsActiveContact());
  CreateBirthdayButtons();
  if (HomeDTO::GetHomeMenuIcon(GetProxy<MasterProxy>(), ServerTime()) == HomeMenuMasterDTO::HOME_ICON_TYPE::PARADE) {
    m_ExIconList.at(0)->SetActive(true);
  }

  PackPaths packs;
  for (const Shared<BannerDTO>& banner : m_HomeDTO->BannerList()) packs.push_back(banner->AssetBundleName());
  // A missing appeal banner is an empty record, not a null one, so IsEmpty decides. ShowBanners
  // makes the same test, and the two must agree, since a banner's pack has to be loaded before its
  // SetData.
  if (!m_HomeDTO->AppealBanner()->IsEmpty()) packs.push_back(m_HomeDTO->AppealBanner()->AssetBundleName());
  Preload(packs, Bind(this, &HomeManager::ShowBanners));
}

void HomeManager::ShowBackground() {
  const Shared<BgImageMasterDTO>& background = m_HomeDTO->BgImage();
  m_BgImage->SetTexture(AssetsBinder()->LoadAsset<Texture>(background->TextureName()));
  // Remembered here so that OnLateUpdate does not size the same picture again until the screen
  // changes.
  m_fittedScreen = Screen::Size();
  m_BgImage->GetTransform().SetSize(CoveringSize(m_UI_Bg_Move));
  // A background may come without an effect.
  if (const auto effect = AssetsBinder()->LoadAsset<Prefab>(background->EffectName())) {
    Instantiate<Transform>(effect, m_BgEffect);
  }
}

void HomeManager::ShowWeekdayBonuses() {
  if (!m_GetUpIcon) return;
  std::vector<int> types;
  for (const HomeDTO::UpIconType type : m_HomeDTO->WeekdayBonuses()) types.push_back(static_cast<int>(type));
  m_GetUpIcon->SetUp(types);
}

void HomeManager::ShowNewMarks() {
  m_CampNew->SetActive(m_HomeDTO->NewCamp());
  m_StoryNew->SetActive(m_HomeDTO->NewStory());
  m_CharacterNew->SetActive(m_HomeDTO->NewCharacter());
  m_CardNew->SetActive(m_HomeDTO->NewCard());
  // Kept in a static as well, so the mark can be read without this page.
  UserProxy::NewCard = m_HomeDTO->NewCard();
  m_MusicNew->SetActive(m_HomeDTO->NewMusic());
  m_ParadeNew->SetActive(m_HomeDTO->NewParade());
  if (m_NoticeNew) m_NoticeNew->SetActive(m_HomeDTO->NewAnnounce());
  m_BirthdayObj->SetActive(m_HomeDTO->IsBirthdayStory());
}

void HomeManager::ShowGachaRibbon() {
  const int number = m_HomeDTO->GachaRibbonNum();
  // Ribbon numbers count from 1. With three sprites, 3 picks index 2, while 0 and 4 hide the
  // ribbon instead of reading outside the list.
  const bool hasRibbon = number >= 1 && number <= std::ssize(m_gachaRibbonSprites);
  if (hasRibbon) m_gachaRibbon->SetSprite(m_gachaRibbonSprites[number - 1]);
  m_gachaRibbonObj->SetActive(hasRibbon);
}

void HomeManager::ShowBanners() {
  m_HomeBanner->SetData(*m_HomeDTO);
  if (m_HomeDTO->AppealBanner()->IsEmpty()) return;
  m_appealBanner->SetData(m_HomeDTO->AppealBanner());
  m_appealBanner->SetActive(true);
}

void HomeManager::ShowCounts() {
  const int presents = m_HomeDTO->PresentBoxCount();
  m_PresentBoxCount->SetActive(presents > 0);
  // 99 is written as it is, and 100 becomes 99+.
  m_PresentBoxValue->SetText(presents > MAX_SHOWN_PRESENTS ? "99+" : std::to_string(presents));

  const int missions = m_HomeDTO->MissionCount();
  m_MissionCount->SetActive(missions > 0);
  m_MissionValue->SetText(std::to_string(missions));
  // The two conditions are opposites, so exactly one of the icons shows.
  m_MissionIcon.at(0)->SetActive(missions <= 0);
  m_MissionIcon.at(1)->SetActive(missions > 0);
}

void HomeManager::CreateBirthdayButtons() {
  for (const Shared<BirthdayRoomMasterDTO>& room : m_HomeDTO->BirthdayRoomMasters()) {
    // The template stays as it is and serves for every room; its copies become its siblings.
    const Ref<GameObject> button = Clone(m_GoToBirthdayRoom, m_GoToBirthdayRoom->Parent());
    button->GetComponent<Image>()->SetSprite(AssetsBinder()->LoadAsset<Sprite>(room->HomeButtonFileName()));
    // The handler holds its own share of the room, so the code is still there at a tap after the
    // loop has ended.
    button->GetComponent<Button>()->OnClick().Add(Bind(this, [this, room] { GoToBirthdayCamp(room->Code()); }));
    button->SetActive(true);
  }
}

void HomeManager::StartEncounterTimer() {
  // Runs from OnStart and again after the event check. The badge's own active flag tells whether
  // there is a contact to time.
  if (!m_contactBadge->IsActiveSelf()) return;
  const Shared<EncounterCharacterDTO> character = GetProxy<EncounterProxy>().EncounterInfo()->EncounterCharacter();
  if (!character) return m_contactBadge->SetActive(false);
  const auto onTimeUp = Bind(this, [this, character](EncounterTimer::TimeUpCause cause) {
    // Returns with the badge still on, because the event may turn out to be running and
    // StartEncounterTimer would then refuse a badge that is off. The other causes end the contact
    // right here.
    if (cause == EncounterTimer::TimeUpCause::EVENT_LIMIT) return OnEncounterEventOver();
    m_contactBadge->SetActive(false);
    character->TimeUp();
  });
  m_encounterTimer->StartTimer(*character, onTimeUp, EncounterTimer::Mode::NO_DISPLAY);
}

void HomeManager::OnEncounterEventOver() {
  // Hosted by the timer, since a tap on a character stops this page's own tasks.
  m_encounterTimer->StartTask(AwaitEncounterEventOver());
}

Task HomeManager::AwaitEncounterEventOver() {
  // Held until the task returns, so it covers the whole request.
  const LoadingViewHold loading = HoldLoadingView();
  const auto running = co_await GetProxy<EncounterProxy>().RequestTermOver();
  // Three outcomes: no answer leaves the badge as it is, true starts the timer afresh, and false
  // takes the badge away.
  if (!running) co_return;
  if (*running) {
    StartEncounterTimer();
  } else {
    m_contactBadge->SetActive(false);
  }
}

void HomeManager::GoTo(ViewEvent<> event) {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(event);
}

void HomeManager::GoToCamp() { GoTo(HomeEvents::CAMP); }
void HomeManager::GoToGame() { GoTo(HomeEvents::GAME); }
void HomeManager::GoToParede() { GoTo(HomeEvents::PARADE); }
void HomeManager::GoToStory() { GoTo(HomeEvents::STORY); }
void HomeManager::GoToCard() { GoTo(HomeEvents::CARD); }
void HomeManager::GoToCharacter() { GoTo(HomeEvents::CHARACTER); }
void HomeManager::GoToGacha() { GoTo(HomeEvents::GACHA); }
void HomeManager::GoToPresentBox() { GoTo(HomeEvents::PRESENT_BOX); }
void HomeManager::GoToMission() { GoTo(HomeEvents::MISSION); }
void HomeManager::GoToSetting() { GoTo(HomeEvents::SETTING); }

void HomeManager::GoToNotice() {
  GoTo(HomeEvents::NOTICE);
  // Hidden at once, without waiting for new home data.
  HideNoticeNew();
}

void HomeManager::HideNoticeNew() {
  if (m_NoticeNew) m_NoticeNew->SetActive(false);
}

void HomeManager::GoToBirthdayCamp(const std::string& roomCode) {
  // Must be set before the event goes out, since BIRTHDAY_CAMP carries no argument and cannot name
  // the room itself.
  GetProxy<CampProxy>().SetBirthdayRoomCode(roomCode);
  PlaySe(SE::CAMP_CHARACTER_APPEAR);
  DispatchViewEvent(HomeEvents::BIRTHDAY_CAMP);
}

void HomeManager::UI_OFF() {
  // A second tap on the leaving button would move everything twice.
  if (m_UI_Move) return;
  PlaySe(SE::COM_OK);
  Header()->OnOutAnimation();
  m_LeftSlide->onLeftOut();
  // Cleared only when the right side has finished leaving, so UI_ON is ignored until then.
  m_RightSlide->onRightOut(Bind(this, [this] { m_UI_Disp = false; }));
  UiMove(1);
}

void HomeManager::UI_ON() {
  // Both flags are needed: m_UI_Disp follows the side panel and m_UI_Move the background, and the
  // two need not finish together.
  if (m_UI_Disp || m_UI_Move) return;
  PlaySe(SE::COM_CANCEL);
  Header()->OnInAnimation();
  m_LeftSlide->onLeftIn();
  m_RightSlide->onRightIn(Bind(this, [this] { m_UI_Disp = true; }));
  // The opposite direction undoes the shift of UI_OFF, as both use the same distances.
  UiMove(-1);
}

void HomeManager::UiMove(float direction) {
  m_UI_Move = true;
  // All five shifts last MOVE_SECONDS, so the end of this one stands for the rest. Until then
  // m_UI_Move also blocks taps on the characters.
  Shift(m_BgImage->GetTransform(), direction * m_UI_Bg_Move).OnComplete(Bind(this, [this] { m_UI_Move = false; }));
  Shift(m_Live2D->GetTransform(), direction * m_UI_Live2d_Move);
  Shift(m_SubtitlePanel->GetTransform(), direction * m_UI_Live2d_Move);
  Shift(*m_Live2DButton1, direction * m_UI_Live2dButton_Move);
  Shift(*m_Live2DButton2, direction * m_UI_Live2dButton_Move);
}

}  // namespace tunora
