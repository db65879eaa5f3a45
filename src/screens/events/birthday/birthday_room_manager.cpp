/*
 * Runs the birthday room page as a chain of coroutines over shared flags. BuildRoom places the
 * room, then the guests with their buttons and marks, then a first visit's prologue. A tap goes
 * through RequestLive2D to ShowLive2D; CloseLive2D starts the model's exit, and OnVanished then
 * checks whether the line was new, which may lead to the voice banner and, after the last new
 * line, to the completion. m_Enable is the lock on this path: a tap or a close takes it, and a
 * later step gives it back. SetDTO has to come before OnStart and BuildRoom, as both read m_DTO.
 */
#include "screens/events/birthday/birthday_room_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/se.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/live2d_page.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/room/camp_proxy.h"
#include "records/birthday/birthday_room_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/birthday/birthday_room.h"
#include "screens/events/birthday/birthday_room_chara_fade.h"
#include "server/master/master_proxy.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

constexpr Vec3 ROOM_POSITION{2000, 0, 0};
constexpr Vec3 PROLOGUE_POSITION{2000, 0, -200};
/// The completion plays in front of the room, and behind the speech marks' layer of the prologue.
constexpr Vec3 COMPLETE_POSITION{2000, 0, -100};
// Where ShowLive2D parks a new model, out of view, until its default script has played.
constexpr float HIDDEN_MODEL_X = 3000;  // world units
constexpr float MODAL_ALPHA = 0.5f;     // an opacity, 0 to 1
/// In seconds.
constexpr float BANNER_PAUSE = 0.2f;
// A pivot of 0.65 puts 65 of a 100 wide button to the left of the guest's point and 35 to the
// right; guests on the right get the mirror image. The zero keeps the button's lower edge on the
// point.
constexpr Vec2 LEFT_BUTTON_PIVOT{0.65f, 0};
constexpr Vec2 RIGHT_BUTTON_PIVOT{0.35f, 0};
constexpr char CHARACTERS_NODE[] = "Characters";
constexpr char SPRITE_NODE[] = "chara_sprite";
constexpr char UI_LAYER[] = "UI";

// Counts breaks, not lines: a text of four lines gives 3, which is where the message box starts to
// grow.
int LineBreaks(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

}  // namespace

DESCRIBE(BirthdayScreamer) { REQUIRED_FIELDS(m_newMark); }

DESCRIBE(BirthdayRoomManager) {
  REQUIRED_FIELDS(m_Modal, m_Slide, m_UIOn, m_VoiceMessage, m_Message, m_CharaName, m_Live2dStage, m_ButtonGroup,
                  m_GetVoice, m_Frame, m_CompleteLabel, m_Info, m_Icon, m_VoiceLabel, m_HideGetVoiceInfoBt,
                  m_PrologueCanvas, m_SkipBt, m_PrologueFade, m_DebugMenu, m_DebugButtonMenu, m_ShowDebugMenuBtLabel);
  FIELDS(m_GetVoiceLabelFormat, m_ShowGetVoiceInfoTime, m_SkipFadeDuration);
  ACTIONS(CloseLive2D, OnSkipVoiceMessage, OnSkipPrologue, OnHideUI, OnShowUI, OnHideGetVoiceInfo, OnDebugShowMenu,
          OnDebugShowPrologue, OnDebugShowComplete);
}

Answer<Shared<Prefab>> BirthdayRoomManager::LoadPrefab(const std::string& name) {
  return AssetAnswer<Prefab>(*this, name);
}

Ref<GameObject> BirthdayRoomManager::World() const { return Owner().Parent(); }

void BirthdayRoomManager::OnStart() {
  Super::OnStart();
  SoundPlayer()->AttachVoiceOutputAnalyzer();
  m_Player = MakeShared<UILive2DPlayer>(PageVoices(this));
  m_ModalImage = m_Modal->GetComponent<Image>();
  m_VoiceMessage->Owner().SetActive(false);
  if (m_DTO->IsFirstVisit()) {
    // Out of the way of the prologue, which slides the page's buttons in at its end.
    m_Slide->onRightOut();
  } else {
    // Without a prologue the header and buttons come at once. The prologue's canvas goes too,
    // which is why later code tests m_PrologueCanvas before it destroys it.
    SetHeader();
    m_Slide->onRightIn();
    m_PrologueCanvas->Destroy();
  }
  m_DebugMenu->SetActive(false);
}

void BirthdayRoomManager::SetHeader() {
  Header()->SetLayoutPatternC("", true, Bind(this, &BirthdayRoomManager::OnBack));
}

// The order matters: the guests are found inside the room's object, and the prologue hides the
// speech marks that the guests' step has made.
Task BirthdayRoomManager::BuildRoom() {
  co_await CreateRoom();
  co_await CreateLive2dButton();
  if (m_DTO->IsFirstVisit()) co_await CreatePrologue();
}

Task BirthdayRoomManager::CreateRoom() {
  const auto roomLoaded = co_await LoadPrefab(m_DTO->BirthdayRoom());
  if (!roomLoaded) co_return;
  const Shared<Prefab>& room = *roomLoaded;
  m_BirthdayRoom = Instantiate(room, World());
  m_BirthdayRoom->GetTransform().SetWorldPosition(ROOM_POSITION);
}

Task BirthdayRoomManager::CreateLive2dButton() {
  const auto buttonLoaded = co_await LoadPrefab(BirthdayRoomDTO::ShowLive2dButton);
  if (!buttonLoaded) co_return;
  const Shared<Prefab>& button = *buttonLoaded;
  const auto screamerLoaded = co_await LoadPrefab(BirthdayRoomDTO::Screame);
  if (!screamerLoaded) co_return;
  const Shared<Prefab>& screamer = *screamerLoaded;

  const Ref<GameObject> characters = m_BirthdayRoom->Find(CHARACTERS_NODE);
  std::vector<Ref<GameObject>> nodes = characters->Children();
  // Higher nodes come first, so heights 1, 3, 2 are handled as 3, 2, 1 and the lowest guest's
  // button joins the group last. Equal heights keep the order they have in the room.
  std::ranges::stable_sort(nodes, std::greater{},
                           [](const Ref<GameObject>& node) { return node->GetTransform().WorldPosition().y; });

  for (const Ref<GameObject>& node : nodes) {
    const Ref<GameObject> sprite = node->Find(SPRITE_NODE);
    const Ref<SpriteRenderer> picture = sprite ? sprite->GetComponent<SpriteRenderer>() : nullptr;
    // A node without a picture is switched off and gets no fade, button or mark.
    if (!picture || !picture->Sprite()) {
      node->SetActive(false);
      continue;
    }
    const Ref<BirthdayRoomCharaFade> fade = node->AddComponent<BirthdayRoomCharaFade>();
    m_CharaFades.push_back(fade);

    const auto guest = m_DTO->Characters().find(node->Name());
    // The node's name is the key into Characters(). A node that has no entry there, or whose entry
    // shows no model, stays as mere decoration that still fades with the others.
    if (guest != m_DTO->Characters().end() && guest->second->IsDispLive2D()) {
      // The side comes from the two local positions added up: a group at -1 with a node at 0.4
      // gives -0.6, which is left.
      const bool isLeft = characters->GetTransform().LocalPosition().x + node->GetTransform().LocalPosition().x < 0;
      const Ref<GameObject> bt = Instantiate(button, m_ButtonGroup);
      bt->SetName(node->Name());
      Transform& place = bt->GetTransform();
      place.SetPivot(isLeft ? LEFT_BUTTON_PIVOT : RIGHT_BUTTON_PIVOT);
      // The room and the button group lie in different spaces, so the guest's point goes through
      // screen coordinates to reach the group's own.
      const Vec2 screen = LocalToScreen(node->GetTransform(), Vec2(0));
      place.SetLocalPosition(Vec3(ScreenToLocal(m_ButtonGroup->GetTransform(), screen), 0));
      // The name is captured by value, because the handler runs long after this loop's node is
      // gone.
      bt->GetComponent<Button>()->OnClick().Add(Bind(this, [this, id = node->Name()] { RequestLive2D(id); }));

      const Ref<GameObject> mark = Instantiate(screamer, sprite);
      mark->SetLayerRecursively(Layers::Index(UI_LAYER));
      mark->GetTransform().SetLocalPosition(isLeft ? ScreamePosLeft : ScreamePosRight);
      mark->GetTransform().SetLocalScale(ScreameScale);
      const Ref<GameObject> newMark = mark->GetComponent<BirthdayScreamer>()->NewMark();
      if (guest->second->AcquiredVoice()) {
        newMark->SetActive(false);
      } else {
        // The list exists only if at least one line is unheard. It pairs the guest's key with the
        // mark to switch off later.
        if (!m_NewList) m_NewList.emplace();
        m_NewList->emplace(guest->first, newMark);
      }
      m_Screamers.push_back(mark);
    }
    // This has to follow the creation of the speech mark: SetUp collects the sprites that exist
    // now, and the mark sits below the node, so its sprites fade together with the guest.
    fade->SetUp(node);
  }
}

Task BirthdayRoomManager::CreatePrologue() {
  // Hidden before the prefab loads, so that no guest can be tapped while the prologue is on its
  // way or playing.
  m_ButtonGroup->SetActive(false);
  const auto prologueLoaded = co_await LoadPrefab(BirthdayRoomDTO::Prologue);
  if (!prologueLoaded) co_return;
  const Shared<Prefab>& prologue = *prologueLoaded;
  m_Prologue = Instantiate(prologue, World());
  m_Prologue->GetTransform().SetWorldPosition(PROLOGUE_POSITION);
  m_Animator = m_Prologue->GetComponent<Animator>();
  m_Prologue->SetLayerRecursively(Layers::Index(UI_LAYER));
  ShowScreamers(false);
  // Started and not awaited, so the room is ready while the prologue still plays. The callback is
  // the natural ending; a skipped prologue gets the same handover from FadeOutPrologue instead.
  StartTask(FinishAnimationChecker(Bind(this, [this] {
    if (m_PrologueCanvas) m_PrologueCanvas->Destroy();
    if (m_Prologue) m_Prologue->Destroy();
    m_Slide->onRightIn();
    SetHeader();
    ShowScreamers(true);
    m_ButtonGroup->SetActive(true);
  })));
}

// Polls once a frame until the animation has played through, which is a normalized time of 1, or
// the animator is gone, or a skip is asked for. The prologue and the completion share m_Animator,
// so it is cleared at the end.
Task BirthdayRoomManager::FinishAnimationChecker(Action<> finishCallback) {
  while (!m_SkipPrologue && m_Animator && m_Animator->NormalizedTime() < 1) co_await NextFrame{};
  m_Animator = nullptr;
  // After a skip FadeOutPrologue does the closing work, and running the callback as well would do
  // it twice.
  if (!m_SkipPrologue) finishCallback();
}

void BirthdayRoomManager::OnSkipPrologue() {
  // A second tap during the fade would start another fade, and without a prologue there is nothing
  // to skip.
  if (m_SkipPrologue || !m_Prologue) return;
  m_SkipPrologue = true;
  StartTask(FadeOutPrologue());
}

Task BirthdayRoomManager::FadeOutPrologue() {
  m_PrologueFade->Owner().SetActive(true);
  co_await Tweens::Fade(m_PrologueFade, 1, m_SkipFadeDuration);
  m_SkipBt->SetActive(false);
  // The swap happens while the cover is fully opaque, so the player doesn't see the prologue
  // disappear or the marks return.
  if (m_Prologue) m_Prologue->Destroy();
  ShowScreamers(true);
  co_await Tweens::Fade(m_PrologueFade, 0, m_SkipFadeDuration);
  // Lowered only after both fades, which gives the polling in FinishAnimationChecker time to see
  // the skip and drop its callback.
  m_SkipPrologue = false;
  if (m_PrologueCanvas) m_PrologueCanvas->Destroy();
  m_Slide->onRightIn();
  SetHeader();
  m_ButtonGroup->SetActive(true);
}

void BirthdayRoomManager::RequestLive2D(const std::string& buttonID) {
  // Taking the lock here, before the coroutine starts, makes a quick second tap on this or another
  // guest do nothing.
  if (!m_Enable) return;
  m_Enable = false;
  PlaySe(SE::CAMP_CHARACTER_APPEAR);
  m_SelectID = buttonID;
  StartTask(ShowLive2D(buttonID));
}

// The key is taken by value because the coroutine goes on after the caller's string may have gone.
// The early exits for a guest who can't be shown give the lock back, or no guest could be tapped
// again.
Task BirthdayRoomManager::ShowLive2D(std::string buttonID) {
  const auto found = m_DTO->Characters().find(buttonID);
  if (found == m_DTO->Characters().end()) {
    m_Enable = true;
    co_return;
  }
  const Shared<BirthdayRoomCharacterDTO> guest = found->second;
  if (!guest->Character()) {
    m_Enable = true;
    co_return;
  }
  const CharacterMasterDTO& character = *guest->Character();
  const CostumeMasterDTO& costume = *guest->Costume();
  {
    // The inner block ends the loading view as soon as the files are there, before the model is
    // built and shown.
    const LoadingViewHold loading = HoldLoadingView();
    co_await LoadLive2dModel(
        *this, m_Player, Live2dKey,
        {CharacterDTO::Live2dMotionFile, costume.Live2dModelFile(), character.CharaScriptAssetBundeName()},
        {Voice::GetCpkName(character.VoiceCode())});
  }

  m_Player->ClearView();
  const auto script = GetAssetsBinder(Live2dKey)->LoadAsset<TextAsset>(character.CharaScriptAssetName());
  // A missing script is parsed as empty text, so the guest still appears.
  m_Player->ParseScript(script ? script->Text() : "");
  const Ref<GameObject> model = Live2dView::Create(GetAssetsBinder(Live2dKey), costume.Live2dModelJson(),
                                                   character.Code(), UI_LAYER, m_Live2dStage);
  m_Player->SetLive2dView(model, true);
  if (!m_Player->View()) {
    // The room stays usable without this guest's model.
    m_Enable = true;
    co_return;
  }

  const int shape = static_cast<int>(OrvexUtils::GetAspect());
  // The clamp keeps size - 1 within the six entries of Live2dPosYMoveList: 0 becomes 1, and 9
  // becomes 6. Size 1 gives a z of 110, size 6 one of 160. On a 16:9 screen size 6 stands at y =
  // -2.4 - 0.4 = -2.8.
  const int size = std::clamp(static_cast<int>(character.Live2DSize()), 1, 6);
  const float z = static_cast<float>(size) * 10 + 100;
  const float y = Live2dPosYList.at(shape) + Live2dPosYMoveList.at(size - 1);
  Transform& place = model->GetTransform();
  place.SetLocalScale(Live2dScaleList.at(shape));
  place.SetLocalPosition(Vec3(HIDDEN_MODEL_X, y, z));

  m_CharaName->SetText(character.Name());
  const std::string& words = guest->Voice()->Words();
  m_Message->SetText(words);
  Transform& box = m_VoiceMessage->GetTransform();
  // Two breaks keep the box at 110. With three breaks and a preferred height of 128 the box
  // becomes 133.
  const float height = LineBreaks(words) >= TallMessageLineBreaks ? m_Message->PreferredHeight() + 5 : MessageHeight;
  box.SetSizeDelta(Vec2(box.SizeDelta().x, height));

  m_Player->WillAppear();
  // The handle goes into m_GuestTasks before the wait, so that OnVanished can stop the script; an
  // emptied list afterwards tells this coroutine that the guest has left.
  const TaskHandle defaultPlayed = m_GuestTasks.emplace_back(StartTask(m_Player->PlayDefaultScript()));
  co_await defaultPlayed;
  // The guest's tasks are stopped, and taken, when it vanishes; then it goes no further.
  if (m_GuestTasks.empty()) co_return;
  co_await m_Player->Wait(UILive2DPlayer::DELAY_TIME);

  place.SetLocalPosition(Vec3(0, y, z));
  // The callback raises m_SkipVoiceMessage, which CloseLive2D demands. Together with the lock that
  // Appear gives back, it keeps the guest from being closed before both have reported.
  m_GuestTasks.push_back(StartTask(m_Player->PlayScript(costume.Live2dBaseName(), guest->Voice()->FileName(),
                                                        Bind(this, [this] { m_SkipVoiceMessage = true; }))));
  m_Player->Appear(Bind(this, [this] { m_Enable = true; }));
  Header()->OnOutAnimation();
  m_Slide->onRightOut();
  FadeOutChibiChara();
  FadeInModal();
  FadeInVoiceMessage();
}

// Raises the flag itself instead of waiting for the script's callback, so the line can be cut
// short, though not before the model has appeared.
void BirthdayRoomManager::OnSkipVoiceMessage() {
  PlaySe(SE::COM_OK_S);
  if (!m_Enable) return;
  m_SkipVoiceMessage = true;
  CloseLive2D();
}

void BirthdayRoomManager::CloseLive2D() {
  if (!m_Enable || !m_SkipVoiceMessage) return;
  PlaySe(SE::COM_OK_S);
  // The lock stays taken until the model has vanished and CheckVoiceLive2dState has decided what
  // follows. The flag is lowered for the next guest.
  m_Enable = false;
  m_SkipVoiceMessage = false;
  StopVoice();
  m_Player->Vanish(Bind(this, &BirthdayRoomManager::OnVanished));
  FadeOutModal();
  FadeOutVoiceMessage();
  Header()->OnInAnimation();
  m_Slide->onRightIn();
  FadeInChibiChara();
}

// The exchange empties the list before the first task is stopped, so a ShowLive2D that still looks
// at it finds no tasks. The view is cleared only here because the model has to last through its
// exit.
void BirthdayRoomManager::OnVanished() {
  // Only the shown guest's own tasks: a voice banner that is still running plays to its end.
  for (const TaskHandle& task : std::exchange(m_GuestTasks, {})) task.Stop();
  m_Player->ClearView();
  StartTask(CheckVoiceLive2dState());
}

// Decides what closing a guest leads to. A line that was heard before just frees the page; a new
// one is reported to the server first and then celebrated.
Task BirthdayRoomManager::CheckVoiceLive2dState() {
  // The default iterator stands in only when there is no list, and the test below checks the list
  // first, so that iterator is never compared.
  const auto mark = m_NewList ? m_NewList->find(m_SelectID) : decltype(m_NewList->find(m_SelectID)){};
  if (!m_NewList || mark == m_NewList->end()) {
    m_Enable = true;
    co_return;
  }
  const auto found = m_DTO->Characters().find(m_SelectID);
  if (found == m_DTO->Characters().end()) co_return;
  const Shared<BirthdayRoomCharacterDTO> guest = found->second;
  if (guest->AcquiredVoice()) {
    m_Enable = true;
    co_return;
  }
  if (mark->second) mark->second->SetActive(false);
  m_NewList->erase(mark);
  {
    const LoadingViewHold loading = HoldLoadingView();
    // A failure is the root's to tell; the room waits behind the loading view as it retries.
    if (!co_await GetProxy<CampProxy>().RequestGetBirthdayComment(guest->Voice()->Code())) co_return;
  }
  // The mark was erased above, so an empty list means that this was the last new line. With two
  // unheard guests the first close leaves one entry and gives false, the second gives true.
  const bool complete = m_NewList->empty();
  // Not awaited: the banner runs beside the completion, or beside the next guest if the page is
  // freed below.
  StartTask(GetVoiceAnimation(guest->Voice(), complete));
  guest->Acquired();
  // In this case the lock stays taken, and the completion's callback gives it back.
  if (complete) {
    StartTask(CreateComplete());
  } else {
    m_Enable = true;
  }
}

Task BirthdayRoomManager::GetVoiceAnimation(Shared<VoiceMasterDTO> dto, bool complete) {
  PlaySe(SE::CAMP_PICKUP_ITEM);
  m_HideGetVoiceInfoBt->SetActive(true);
  if (complete) m_CompleteLabel->SetActive(true);
  // The icon is built for the first banner only; later banners find it in place and change just
  // the label.
  if (m_Icon->ChildCount() == 0) {
    const LoadingViewHold loading = HoldLoadingView();
    const auto reward =
        MakeShared<RewardDTO>(RewardVO{VoiceMasterDTO::MASTER_NAME, dto->Code(), 1}, GetProxy<MasterProxy>());
    co_await RequestPreload({reward->AssetName()});
    IconBuilder()->CreateIconS(m_Icon, reward, -1);
  }
  // The format comes from the template at run time, and fmt checks formats at compile time unless
  // told otherwise by fmt::runtime.
  m_VoiceLabel->SetText(fmt::format(fmt::runtime(m_GetVoiceLabelFormat), dto->Name()));
  m_GetVoice->SetActive(true);
  co_await Tweens::MoveX(*m_Frame, FrameEndPosX, Duration);
  // Not awaited, so the text moves while it fades in. With the header's values a banner takes
  // about 0.3 + 0.3 + 0.2 + 3 + 0.3 = 4.1 seconds.
  Tweens::MoveX(m_Info->GetTransform(), InfoEndPosX, Duration);
  co_await Tweens::Fade(m_Info, 1, Duration);
  co_await Seconds{BANNER_PAUSE};
  // The hide flag is read only here, so a tap while the banner still slides in takes effect once
  // it stands, and the showing time is then zero.
  for (float shown = 0; shown < m_ShowGetVoiceInfoTime && !m_HideGetVoiceInfo; shown += engine::Time::Delta()) {
    co_await NextFrame{};
  }
  co_await Tweens::MoveX(*m_Frame, FrameStartPosX, Duration);
  m_GetVoice->SetActive(false);
  m_CompleteLabel->SetActive(false);
  // Puts the text back to its start for the next banner. The hide flag is lowered last, so a tap
  // during the slide out doesn't shorten that one.
  m_Info->SetAlpha(0);
  m_Info->GetTransform().SetLocalPosition(Vec3(InfoStartPosX, 0, 0));
  m_HideGetVoiceInfoBt->SetActive(false);
  m_HideGetVoiceInfo = false;
}

Task BirthdayRoomManager::CreateComplete() {
  m_Enable = false;
  const auto prefabLoaded = co_await LoadPrefab(BirthdayRoomDTO::Complete);
  if (!prefabLoaded) co_return;
  const Shared<Prefab>& prefab = *prefabLoaded;
  const Ref<GameObject> complete = Instantiate(prefab, World());
  complete->SetLayerRecursively(Layers::Index(UI_LAYER));
  complete->GetTransform().SetWorldPosition(COMPLETE_POSITION);
  m_Animator = complete->GetComponent<Animator>();
  // The completion is awaited to its end, and the page takes taps again only after its object is
  // destroyed.
  co_await FinishAnimationChecker(Bind(this, [this, complete] {
    if (complete) complete->Destroy();
    m_Enable = true;
  }));
}

void BirthdayRoomManager::FadeInModal() {
  m_Modal->SetActive(true);
  Tweens::Fade(m_ModalImage, MODAL_ALPHA, Duration);
}

void BirthdayRoomManager::FadeOutModal() {
  // Switched off in the completion callback, since doing it right away would cut the fade.
  Tweens::Fade(m_ModalImage, 0, Duration).OnComplete(Bind(this, [this] { m_Modal->SetActive(false); }));
}

void BirthdayRoomManager::FadeInVoiceMessage() {
  // An inactive object shows no fade, and both OnStart and the last fade out leave this one
  // inactive.
  m_VoiceMessage->Owner().SetActive(true);
  Tweens::Fade(m_VoiceMessage, 1, Duration);
}

void BirthdayRoomManager::FadeOutVoiceMessage() {
  Tweens::Fade(m_VoiceMessage, 0, Duration).OnComplete(Bind(this, [this] {
    m_VoiceMessage->Owner().SetActive(false);
  }));
}

void BirthdayRoomManager::FadeInChibiChara() { FadeCharacters(0, 1); }
void BirthdayRoomManager::FadeOutChibiChara() { FadeCharacters(1, 0); }

void BirthdayRoomManager::FadeCharacters(float from, float to) {
  // The colour parts stay at 1 and only the opacity moves. The speech marks fade along, as they
  // are among the collected sprites.
  Tweens::Run(this, from, to, Duration, [this](float alpha) {
    for (const Ref<BirthdayRoomCharaFade>& fade : m_CharaFades) {
      if (fade) fade->SetColor(Color(1, 1, 1, alpha));
    }
  });
}

void BirthdayRoomManager::ShowScreamers(bool isShow) {
  for (const Ref<GameObject>& mark : m_Screamers) {
    if (mark) mark->SetActive(isShow);
  }
}

void BirthdayRoomManager::OnHideUI() {
  PlaySe(SE::COM_OK_S);
  Header()->Hide();
  // Only the children are switched off, so the slide itself stays active. m_UIOn is shown in their
  // place until OnShowUI reverses this.
  for (const Ref<GameObject>& child : m_Slide->Owner().Children()) child->SetActive(false);
  ShowScreamers(false);
  m_UIOn->SetActive(true);
}

void BirthdayRoomManager::OnShowUI() {
  Header()->Show();
  for (const Ref<GameObject>& child : m_Slide->Owner().Children()) child->SetActive(true);
  ShowScreamers(true);
  m_UIOn->SetActive(false);
}

void BirthdayRoomManager::OnDebugShowMenu() {
  m_IsShowedDebugMenu = !m_IsShowedDebugMenu;
  m_DebugButtonMenu->SetActive(m_IsShowedDebugMenu);
  m_ShowDebugMenuBtLabel->SetText(m_IsShowedDebugMenu ? "▲" : "▼");
}

// Uses the real path, so the buttons and marks are hidden and come back when it ends.
void BirthdayRoomManager::OnDebugShowPrologue() { StartTask(CreatePrologue()); }
void BirthdayRoomManager::OnDebugShowComplete() { StartTask(CreateComplete()); }

// The page doesn't leave by itself: the scene listens for this event and fades out.
void BirthdayRoomManager::OnBack() { DispatchViewEvent(BirthdayRoom::OnBackEvent); }

}  // namespace tunora
