/*
 * Prepares the login bonus scene and serves its character model to the pages. Prepare reads the
 * list, goes straight home if there is nothing to show, preloads the packs, registers the view
 * event handlers and then opens the manager's page. From there the pages drive everything by
 * events: one creates the model, one starts its greeting and one deletes it. A single member holds
 * the model's player, so a page must delete its model before the next page asks for one.
 */
#include "screens/home/login_bonus/login_bonus.h"

#include "engine/assets/text_asset.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "records/birthday/birthday_character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "screens/home/login_bonus/login_bonus_manager.h"

namespace tunora {
namespace {

constexpr char PREFAB_PATH[] = "out_game/login_bonus/login_bonus_manager.prefab";
constexpr char BGM[] = "bgm_32_0001_0011";

// Where the character stands, in pixels. The tallest stand lower, so that their heads stay in view.
constexpr float NORMAL_X = 400;
constexpr float COMEBACK_X = -400;
constexpr float BIRTHDAY_X = -340;
constexpr float MODEL_Y = -122;
constexpr float TALLEST_MODEL_Y = -166;

std::vector<Shared<LoginBonusDTO>> SheetsOf(const LoginBonusListDTO& list) {
  // Sheets that the list does not have come back null and are dropped below, so callers may
  // dereference every entry.
  std::vector<Shared<LoginBonusDTO>> sheets{list.Normal(), list.StartDash(), list.Comeback()};
  std::ranges::copy(list.Special(), std::back_inserter(sheets));
  std::erase_if(sheets, [](const auto& sheet) { return !sheet; });
  return sheets;
}

std::vector<Shared<BirthdayCharacterDTO>> BirthdaysOf(const LoginBonusListDTO& list) {
  return list.BirthdayLoginBonus() ? list.BirthdayLoginBonus()->Characters()
                                   : std::vector<Shared<BirthdayCharacterDTO>>();
}

}  // namespace

DESCRIBE(LoginBonus) {}

Task LoginBonus::Prepare() {
  LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  SoundPlayer()->PlayBgm(BGM);

  m_LoginBonusList = GetProxy<LoginBonusProxy>().LoginBonusList();
  // A story bonus or a total-login reward has no page of its own.
  if (!m_LoginBonusList || (SheetsOf(*m_LoginBonusList).empty() && BirthdaysOf(*m_LoginBonusList).empty())) {
    loading.Release();
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }

  SoundPlayer()->AttachVoiceOutputAnalyzer();
  co_await RequestPreload(CollectPacks());
  using namespace LoginBonusEvent;
  // The handlers are in place before the manager's page is requested, because its pages raise
  // these events as soon as they are shown.
  AddViewEventHandler(MoveHome, [this] { FadeOutAndChangeScene(SceneName::TransitionToHome, false); });
  AddSheetHandlers(m_LoginBonusList->Normal(), NORMAL_X, CreateNormalLive2d, NormalPlayScript, DeleteNormalLive2d);
  AddSheetHandlers(m_LoginBonusList->Comeback(), COMEBACK_X, CreateComebackLive2d, ComebackPlayScript,
                   DeleteComebackLive2d);
  AddBirthdayHandlers();

  m_manager = co_await RequestChangePage<LoginBonusManager>(PREFAB_PATH, false);
  // Init fills the page list that ShowNextPage reads from index 0, so it has to run before the
  // manager starts showing pages. The create handlers also need m_manager by then, for its stand.
  m_manager->Init(m_LoginBonusList);
}

PackPaths LoginBonus::CollectPacks() const {
  // A set, so that a pack used by several sheets or rewards is requested once.
  std::set<std::string> packs;
  const auto addSpeaker = [&](const auto& bonus) {
    const auto& character = bonus.CharacterMaster();
    // A bonus without a character needs no model, script or voice. One with a character must also
    // have a costume, which is dereferenced below.
    if (!character) return;
    packs.insert({LoginBonusListDTO::Live2dMotionFile(), bonus.CostumeMaster()->Live2dModelFile(),
                  character->CharaScriptAssetBundeName(), Voice::GetCpkName(character->VoiceCode())});
  };
  for (const auto& sheet : SheetsOf(*m_LoginBonusList)) {
    addSpeaker(*sheet);
    packs.insert(sheet->AssetBundleName());
    for (const auto& panel : sheet->PanelList()) packs.insert(panel->Reward()->AssetName());
  }
  for (const auto& total : m_LoginBonusList->TotalLoginBonus()) packs.insert(total->Reward()->AssetName());
  for (const auto& birthday : BirthdaysOf(*m_LoginBonusList)) {
    addSpeaker(*birthday);
    packs.insert({birthday->BgAssetBundleName(), birthday->BirthdayAssetBundleName()});
  }
  // Names that came back empty are not requested.
  packs.erase("");
  return {packs.begin(), packs.end()};
}

void LoginBonus::AddSheetHandlers(const Shared<LoginBonusDTO>& sheet, float x, ViewEvent<> create, ViewEvent<> play,
                                  ViewEvent<> remove) {
  if (!sheet) return;
  // A sheet without a character shows no model, and its page's events about one are answered by nothing.
  const bool hasCharacter = sheet->CharacterMaster() != nullptr;
  // The handlers copy the shared pointer, so the sheet lives as long as they do. A sheet with a
  // character must have a voice and a costume too, because the play handler dereferences both.
  AddViewEventHandler(create, [=, this] {
    if (hasCharacter) CreateLive2dModel(*sheet->CharacterMaster(), *sheet->CostumeMaster(), x, false);
  });
  AddViewEventHandler(play, [=, this] {
    if (hasCharacter) StartTask(Greet(sheet->VoiceMaster()->FileName(), sheet->CostumeMaster()->Live2dBaseName()));
  });
  AddViewEventHandler(remove, &LoginBonus::DeleteLive2dModel);
}

void LoginBonus::AddBirthdayHandlers() {
  AddViewEventHandler(LoginBonusEvent::CreateBirthdayLive2d, [this](const Shared<BirthdayCharacterDTO>& guest) {
    // The model starts hidden, unlike those of the sheets; BirthdayPlayScript or SkipFadeLive2d
    // brings it into view.
    CreateLive2dModel(*guest->CharacterMaster(), *guest->CostumeMaster(), BIRTHDAY_X, true);
  });
  AddViewEventHandler(LoginBonusEvent::BirthdayPlayScript, &LoginBonus::BirthdayPlayScript);
  AddViewEventHandler(LoginBonusEvent::SkipFadeLive2d, &LoginBonus::SkipFadeLive2d);
  AddViewEventHandler(LoginBonusEvent::DeleteBirthdayLive2d, &LoginBonus::DeleteLive2dModel);
}

void LoginBonus::CreateLive2dModel(const CharacterMasterDTO& character, const CostumeMasterDTO& costume, float x,
                                   bool isHidden) {
  m_LoginBonusLive2d = MakeShared<UILive2DPlayer>(PageVoices(this));
  // The script and the model come from packs that CollectPacks has listed, so a new asset used
  // here must be added there as well.
  m_LoginBonusLive2d->ParseScript(AssetsBinder()->LoadAsset<TextAsset>(character.CharaScriptAssetName())->Text());
  // A model of size LLLL is placed at -166 and any other at -122, which is 44 pixels of
  // difference.
  const Vec3 position(x, character.Live2DSize() == Live2dSizes::LLLL ? TALLEST_MODEL_Y : MODEL_Y, 0);
  const auto model = Live2dView::Create(AssetsBinder(), costume.Live2dModelJson(), character.Code(), "UI",
                                        m_manager->Stand(), position);
  m_LoginBonusLive2d->SetLive2dView(model, isHidden);
}

void LoginBonus::DeleteLive2dModel() {
  // The member is emptied before the view is cleared, so a second call finds null and does
  // nothing.
  if (const auto player = std::exchange(m_LoginBonusLive2d, nullptr)) player->ClearView();
}

// The codes are taken by value because the task outlives the event that passed them. It also holds
// its own pointer to the player, so a page change during the default script cannot free it; the
// view is then checked, and the second script is left out if it is gone. PlayScript takes the
// costume first, the reverse of this method's order.
Task LoginBonus::Greet(std::string voiceCode, std::string costumeCode) {
  const Shared<UILive2DPlayer> player = m_LoginBonusLive2d;
  co_await player->PlayDefaultScript();
  if (player->View()) co_await player->PlayScript(costumeCode, voiceCode);
}

void LoginBonus::BirthdayPlayScript(const std::string& voiceCode, const std::string& costumeCode) {
  // Greet picks up the current player as it starts, so the model must have been created by then.
  StartTask(Greet(voiceCode, costumeCode));
  m_LoginBonusLive2d->Appear();
}

void LoginBonus::SkipFadeLive2d(const std::string& voiceCode, const std::string& costumeCode) {
  m_LoginBonusLive2d->SetActive(true);
  // If the fade has not begun, the script and the fade are started first, so that SkipFadeIn has a
  // fade to finish. If it has begun, the greeting is not started a second time.
  if (!m_LoginBonusLive2d->IsFade()) BirthdayPlayScript(voiceCode, costumeCode);
  m_LoginBonusLive2d->SkipFadeIn();
}

}  // namespace tunora
