// The two characters of the home page: their loading, their places, and what they do when tapped.

#include "engine/assets/text_asset.h"
#include "engine/platform/screen.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/live2d_page.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/home/home_dto.h"
#include "scenes/view/asset_answer.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/home/home/home_manager.h"

namespace tunora {
namespace {

/// The models' z, and the step from one to the next in front, in the page's units.
constexpr float BASE_DEPTH = 100;
constexpr float DEPTH_STEP = 10;

/// From 1, the smallest.
int SizeOf(const CharacterDTO& character) {
  // Raising lower values to 1 keeps the index in PlaceTapArea, which is the size less one, from
  // going below zero.
  return std::max(static_cast<int>(character.CharacterMaster()->Live2DSize()), 1);
}

// The player is taken by value so that the coroutine keeps it alive across its waits.
Task AppearAfterDefaultScript(Shared<UILive2DPlayer> player) {
  co_await player->PlayDefaultScript();
  // One that another appearance takes the place of has come all the same.
  co_await player->RequestAppear();
}

}  // namespace

const Shared<CharacterDTO>& HomeManager::CharacterIn(int slot) const {
  return slot == 0 ? m_HomeDTO->Character1() : m_HomeDTO->Character2();
}

// SetData has to come first, as it creates m_players. The models come from the arguments but their
// places from CharacterIn, which reads the home record, so both must name the same characters.
Task HomeManager::UpdateLive2dModels(Shared<CharacterDTO> first, Shared<CharacterDTO> second) {
  const std::array characters{first, second};
  // Kept apart from the voice packs because only these are unpacked below. Two characters make
  // five model packs and two voice packs, seven to load in all.
  PackPaths modelPacks{CharacterDTO::Live2dMotionFile};
  PackPaths packs;
  for (const Shared<CharacterDTO>& character : characters) {
    if (!character) continue;
    modelPacks.push_back(character->Live2dModelFile());
    modelPacks.push_back(character->CharacterMaster()->CharaScriptAssetBundeName());
    packs.push_back(Voice::GetCpkName(character->CharacterMaster()->VoiceCode()));
  }
  packs.insert(packs.begin(), modelPacks.begin(), modelPacks.end());

  LoadingViewHold loading = HoldLoadingView();
  const auto binder = co_await RequestNewBinder(packs);
  // A failure here or in the unpacking returns before a view is cleared, so the characters shown
  // so far stay.
  if (!binder || !co_await RequestAssetsBinderWait(Live2dKey, *binder)) co_return;
  if (!co_await UnpackPacksAnswer(**binder, modelPacks)) co_return;
  loading.Release();

  // Set before the loop, because ShowModel and PlaceTapArea read it. From now on OnLateUpdate also
  // follows changes of the aspect.
  m_charactersAspect = Live2dPage::AspectClass(Screen::Size());
  for (int slot = 0; slot < std::ssize(characters); ++slot) {
    // Done for an empty slot too, so that a character who is no longer there disappears.
    m_players[slot]->ClearView();
    TapArea(slot)->SetActive(static_cast<bool>(characters[slot]));
    if (!characters[slot]) continue;
    ShowModel(slot, *characters[slot]);
    PlaceTapArea(slot, *characters[slot]);
  }
}

const std::vector<float>& HomeManager::ModelXs(int slot) const {
  // The first character has a place of its own when alone. The second keeps the same place even
  // without a first.
  return slot == 1 ? m_CharaTwoPosX2 : CharacterIn(1) ? m_CharaTwoPosX1 : m_CharaOnePosX;
}

const std::vector<float>& HomeManager::TapAreaXs(int slot) const {
  return slot == 1 ? m_Live2DButtonTwoPosX2 : CharacterIn(1) ? m_Live2DButtonTwoPosX1 : m_Live2DButtonOnePosX;
}

void HomeManager::ShowModel(int slot, const CharacterDTO& character) {
  const Shared<IAssetsBinder> binder = GetAssetsBinder(Live2dKey);
  const auto script = binder->LoadAsset<TextAsset>(character.CharacterMaster()->CharaScriptAssetName());
  // A missing script does not stop the model from being shown.
  m_players[slot]->ParseScript(script ? script->Text() : "");

  // The smaller character stands in front; of two alike, the first.
  const int firstSize = slot == 1 && CharacterIn(0) ? SizeOf(*CharacterIn(0)) : 0;
  // With two characters of size 2, the first gets 2 steps and a z of 120, the second 3 steps and
  // 130. A second of size 1 gets 110 and stands in front.
  const int steps = SizeOf(character) + (SizeOf(character) == firstSize ? 1 : 0);
  const int aspect = *m_charactersAspect;
  const Vec3 position{ModelXs(slot).at(aspect), m_CharaPosY.at(aspect),
                      BASE_DEPTH + DEPTH_STEP * static_cast<float>(steps)};
  const Ref<GameObject> model =
      Live2dView::Create(binder, character.Live2dModelJson(), character.CharacterMaster()->Code(), "UI", m_Live2D,
                         position, m_CharaScale.at(aspect));
  // For the first character firstSize is 0, so it always goes to the front of the list. The second
  // goes before it, and is drawn behind it, only when its steps are more, as with sizes 2 and 3.
  if (steps > firstSize) model->SetAsFirstSibling();  // a canvas draws in the order of its tree, not by depth
  m_players[slot]->SetLive2dView(model, true);
}

void HomeManager::PlaceTapArea(int slot, const CharacterDTO& character) {
  // Sizes count from 1 and the tables from 0. Both tables need an entry for each size in use, or
  // at() throws.
  const int size = SizeOf(character) - 1;
  TapArea(slot)->SetLocalPosition(Vec3(TapAreaXs(slot).at(*m_charactersAspect), m_Live2DButtonPosY.at(size), 0));
  TapArea(slot)->SetSizeDelta(m_Live2DButtonSize.at(size));
}

void HomeManager::MoveCharacters(int fromAspect, int toAspect) {
  for (int slot = 0; slot < std::ssize(m_players); ++slot) {
    // The players are null before SetData, and have no view when loading has failed.
    const Ref<Live2dView> view = m_players[slot] ? m_players[slot]->View() : nullptr;
    if (!view || !CharacterIn(slot)) continue;
    Transform& model = view->GetTransform();
    // z is kept, since ShowModel worked it out from the sizes, which do not depend on the screen.
    model.SetLocalPosition({ModelXs(slot).at(toAspect), m_CharaPosY.at(toAspect), model.LocalPosition().z});
    model.SetLocalScale(m_CharaScale.at(toAspect));
    // By the difference alone, which keeps the shift of a hidden interface.
    const float shift = TapAreaXs(slot).at(toAspect) - TapAreaXs(slot).at(fromAspect);
    // If the tables say 100 for the old class and 140 for the new, an area shifted to 150 goes to
    // 190 and keeps its extra 50.
    TapArea(slot)->SetLocalPosition(TapArea(slot)->LocalPosition() + Vec3(shift, 0, 0));
  }
}

void HomeManager::Live2DFadeIn() {
  // Set again here because an earlier appearance or script may have cleared it.
  isLive2DPlay = true;
  StartTask(LetAppear());
}

Task HomeManager::LetAppear() {
  for (const Shared<UILive2DPlayer>& player : m_players) player->WillAppear();
  // DELAY_TIME is in milliseconds, and dividing by 1000.0 keeps the fraction.
  co_await Seconds{UILive2DPlayer::DELAY_TIME / 1000.0};
  StopVoice();
  std::vector<TaskHandle> appearances;
  for (const Shared<UILive2DPlayer>& player : m_players) {
    // Both are started before either is awaited, so the characters appear together, and taps are
    // accepted only once the slower one is done.
    if (player->View()) appearances.push_back(StartTask(AppearAfterDefaultScript(player)));
  }
  for (const TaskHandle& appearance : appearances) co_await appearance;
  isLive2DPlay = false;
}

void HomeManager::onLive2DClick(int number) {
  const int slot = number == 0 ? 0 : 1;
  const Shared<CharacterDTO>& character = CharacterIn(slot);
  // The view is checked apart from the character, because the record can name one whose model was
  // not loaded. Taps during a shift of the interface are dropped as well.
  if (isLive2DPlay || m_UI_Move || !character || !m_players[slot]->View()) return;

  const auto category = slot == 0 ? HomeDTO::CategoryTypes::Chara1 : HomeDTO::CategoryTypes::Chara2;
  // Asked for once and used for both the script and the subtitle, so the words belong to the voice
  // that is played.
  const std::string voice = m_HomeDTO->GetPlayVoiceCode(category);
  isLive2DPlay = true;  // first, since a script without an action for the voice ends at once
  StopVoice();
  // Has to come before StartTask, or it would stop the new script too.
  StopAllTasks();
  StartTask(m_players[slot]->PlayScript(character->CostumeMaster()->Live2dBaseName(), voice,
                                        Bind(this, [this] { isLive2DPlay = false; })));
  m_SubtitlePanel->SetActive(true);
  m_SubtitlePanel->SetData(character->CharacterMaster()->Name(), m_HomeDTO->GetPlayVoiceWords(category, voice));
  GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::HomeTapping, character->CostumeMaster()->Code());
}

}  // namespace tunora
