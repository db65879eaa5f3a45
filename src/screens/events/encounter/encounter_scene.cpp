/*
 * Runs the encounter scene around the detail page. Prepare finds the running event, asks the
 * server for the contact, loads what the page needs and sets the page up; SceneIn then connects
 * the page's view events to scene changes, music and retirement, and slides the page in. Whether
 * an introduction plays is settled once in Prepare, and decides which packs are loaded and how the
 * music starts.
 */
#include "screens/events/encounter/encounter_scene.h"

#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "screens/events/encounter/encounter_detail_page.h"

namespace tunora {
namespace {

constexpr char CONTACT_BGM[] = "bgm_32_0001_0019";

const BgImageMasterDTO& BackgroundOf(const EncounterCharacterDTO& character) {
  const auto& rules = *character.EventEncounterCharacterMaster()->EventEncounterMaster();
  const bool isRare = character.Rarity() == EncounterCharacterDTO::EncounterCharacterRarity::RARE;
  return *(isRare ? rules.RareBgMaster() : rules.NormalBgMaster());
}

}  // namespace

DESCRIBE(Encounter) {}

Task Encounter::Prepare() {
  // Held for the whole task, so each early way out lets go of it too.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_EventMaster = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  // The event may have ended on the way here.
  if (!m_EventMaster) co_return ChangeScene(SceneName::TransitionToHome, false);
  SetBgmCode(m_EventMaster->BgmName());
  // Only a player who comes straight from a play's result sees the introduction.
  m_IsPlayIntroduction = PrevSceneName() == SceneName::Result;

  EncounterProxy& encounters = GetProxy<EncounterProxy>();
  if (!co_await encounters.RequestInfo(m_EventMaster->Code()))
    co_return;  // the root has told the player and leads away
  const auto& info = encounters.EncounterInfo();
  // The page reads the character without checking, so a contact without one must not get past this
  // point.
  if (!info || !info->EncounterCharacter()) co_return ChangeScene(SceneName::TransitionToHome, false);
  const EncounterCharacterDTO& character = *info->EncounterCharacter();

  PackPaths packs{m_EventMaster->AssetBundleName(), Voice::GetCpkName(character.CharacterMaster()->VoiceCode())};
  if (m_IsPlayIntroduction) {
    const CardMasterDTO& card = *character.EventEncounterCharacterMaster()->CardMaster();
    // Only the introduction shows the full card. The choice between the two pictures must match
    // the one in Introduction::Setup, or the card there may stay empty.
    packs.push_back(character.IsAwakeIllust() ? card.AssetBundleAwakeName() : card.AssetBundleNormalName());
  }
  const BgImageMasterDTO& background = BackgroundOf(character);
  packs.push_back(background.AssetBundlelName());
  co_await RequestPreload(packs);
  // Waits for the preload above, which brings the pack that holds this texture.
  m_BgTex = AssetsBinder()->LoadAsset<Texture>(background.TextureName());

  m_Page = co_await RequestChangePage<EncounterDetailPage>(DetailPrefabName, true);
  // Comes before SceneIn slides the page in, as SlideIn depends on what Setup stores.
  m_Page->Setup(m_IsPlayIntroduction);
  m_Page->SetupSync(m_EventMaster, m_BgTex);
}

void Encounter::SceneIn() {
  Super::SceneIn();
  ShowBg();
  // The handlers are in place before the page slides in, so its events find them.
  AddViewEventHandler(EncounterEvent::EVENT_INTRODUCTION_END, [this] { m_Page->EndIntroduction(); });
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_RETIRE, [this] { StartTask(Retire()); });
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_TIME_LIMIT, [this] { GotoEventTop(); });
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_EVENT, [this] { GotoEventTop(); });
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_PLAY,
                      [this] { FadeOutAndChangeScene(SceneName::MusicSelect, false); });
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_BGM_CONTACT,
                      [this] { SoundPlayer()->PlayBgm(CONTACT_BGM, 0, true); });
  // Goes back to the event's own music, whose code Prepare has set.
  AddViewEventHandler(EncounterEvent::EVENT_ENCOUNTER_BGM_EVENTTOP,
                      [this] { SoundPlayer()->PlayBgm(GetBgmCode(), 0, true); });
  // Prepare can leave for home before there is a page, and then there is nothing to slide in.
  if (!m_Page) return;
  Header()->SetLayoutPatternA("", true, Bind(this, &Encounter::OnBack), [] {});
  UpdateHeader();
  // The header takes no touch while the page moves, so the player cannot leave halfway; the end of
  // the slide lets touches in again.
  Header()->OnTouchOff();
  m_Page->SlideIn(Bind(this, [this] { Header()->OnTouchOn(); }));
}

void Encounter::OutDetailPage(Action<> callback) {
  // The header's block stops its slide as well, so it lets touches in again once the page is out, and only then
  // slides out itself.
  Header()->OnTouchOff();
  m_Page->SlideOut(Bind(this, [this] { Header()->OnTouchOn(); }));
  Header()->OnOutAnimation(Bind(this, [callback = std::move(callback)] {
    if (callback) callback();
  }));
}

void Encounter::UpdateBgm() {
  // The old music fades over half a second and silence follows until the introduction asks for the
  // contact music, 2.5 seconds after its picture has come.
  if (m_IsPlayIntroduction) {
    SoundPlayer()->StopBgm(0.5f);
  } else {
    Super::UpdateBgm();
  }
}

Task Encounter::Retire() {
  bool isRetired = false;
  {
    // The block ends the hold before the scene change below.
    const LoadingViewHold loading = HoldLoadingView();
    isRetired = co_await GetProxy<EncounterProxy>().RequestRetire(m_EventMaster->Code());
  }
  // When the request fails, the player stays on the page with the contact as it was.
  if (isRetired) GotoEventTop();
}

void Encounter::GotoEventTop() {
  GetProxy<EventProxy>().SetEventData(m_EventMaster->Code());
  FadeOutAndChangeScene(SceneName::EventPage, false);
}

void Encounter::OnBack() { FadeOutAndReturnScene(false); }

}  // namespace tunora
