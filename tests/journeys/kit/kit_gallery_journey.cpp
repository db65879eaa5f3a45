/*
 * Puts the engine's widgets on one screen and drives them as a player would, by taps, drags,
 * typing and the wheel. KitGallery offers its methods as actions for the layout's controls and
 * turns each into something visible, such as a text or a page, which the journey then checks. The
 * steps of the journey share one scene and run in a fixed order, each starting from what the one
 * before left on screen.
 */
#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/graphics/image.h"
#include "engine/input/raw_input.h"
#include "engine/text/text.h"
#include "engine/widgets/screen_keyboard.h"
#include "presentation/audio/game_audio_manager.h"
#include "scenes/dialog/pop_up.h"
#include "tests/journeys/rig/journey.h"

namespace tunora {

// Close only plays the closing clip; the dialog stays active until OnFinish switches it off.
// OnFinish and OnOpened are offered as actions and are not called from within the class.
class GalleryDialog : public Component {
  COMPONENT(GalleryDialog, Component);

 public:
  void Open() {
    SetActive(true);
    GetComponent<ClipPlayer>()->Play("open");
  }
  void Close() { GetComponent<ClipPlayer>()->Play("close"); }
  void OnOpened() { GameAudioManager::Instance()->PlaySe(SE::COM_OK); }
  void OnFinish() { SetActive(false); }
};

DESCRIBE(GalleryDialog) { ACTIONS(Close, OnOpened, OnFinish); }

/// Shows every piece of the kit, and answers the controls just enough for a journey to see that they work.
class KitGallery : public Component {
  COMPONENT(KitGallery, Component);

 public:
  /// The tab that goes off calls this too, but first.
  void ShowPage(int index) {
    // Sets every page on each call, so of two calls in a row the last one decides. An index
    // outside the list hides them all.
    for (int i = 0; i < std::ssize(m_pages); ++i) m_pages[i]->SetActive(i == index);
  }
  void ShowVolume(float volume) { m_volume->SetText(fmt::format("{}", volume)); }
  void Greet(const std::string& name) { m_greeting->SetText("Hello, " + name + "!"); }
  void OpenDialog() { m_dialog->Open(); }
  void OpenPopup() {
    m_popup->SetActive(true);
    m_popup->onOpen({});
  }
  void ClosePopup() {
    // The popup stays active until onClose calls back, so it can still be seen while it closes.
    m_popup->onClose(Bind(this, [this] { m_popup->SetActive(false); }));
  }
  void OpenKeyboard() { m_entry = ScreenKeyboard::Open({.text = "Team "}); }

 private:
  void OnStart() override {
    GameAudioManager::Instance()->InitForTitle({});
    for (const std::string& path : Resources::List("icons")) {
      GameObject::Create(path, Owner().FindDeep("Icons"))
          ->AddComponent<Image>()
          ->SetSprite(Resources::Load<Sprite>(path));
    }
  }
  void OnUpdate() override {
    // Taking the entry out as its text is read makes a finished entry greet once and not again on
    // every frame.
    if (m_entry && m_entry->status == KeyboardStatus::Done) Greet(std::exchange(m_entry, nullptr)->text);
  }

  std::vector<Ref<GameObject>> m_pages;
  Ref<Text> m_volume;
  Ref<Text> m_greeting;
  Ref<GalleryDialog> m_dialog;
  Ref<PopUp> m_popup;
  Shared<KeyboardEntry> m_entry;
};

DESCRIBE(KitGallery) {
  REQUIRED_FIELDS(m_pages, m_volume, m_greeting, m_dialog, m_popup);
  ACTIONS(ShowPage, ShowVolume, Greet, OpenDialog, OpenPopup, ClosePopup, OpenKeyboard);
}

namespace journey {
namespace {

void UseTheControls(Player& player) {
  player.Tap("Speed3");
  player.Tap("Voices");
  // The speeds share one mark, which moves from one to the other, while the voices keep a mark of
  // their own.
  EXPECT_TRUE(player.Sees("Speed3/Mark") && !player.Sees("Speed2/Mark") && player.Sees("Voices/Mark"));
  player.Drag("Slider/Handle", {102, 0});
  EXPECT_EQ(player.TextOf("Volume"), "75");

  player.Tap("Settings/Name");
  player.Type("Haru はる");
  player.Tap("Rename");
  player.WaitForText("Hello, Haru はる!");
  // The keyboard opens with "Team " already in it, so typing "Sky" makes "Team Sky".
  RawInput::Type("Sky");
  player.Step();
  player.ShotAsItIs("keyboard");
  player.Tap("Confirm");
  player.WaitForText("Hello, Team Sky!");
}

void ReadThePopupTwice(Player& player) {
  // The second round shows that a popup switched off by its closing can be opened again.
  for (int i = 0; i < 2; ++i) {
    player.Tap("Details");
    player.Shot(i == 0 ? "popup" : "popup_read_again");
    player.Tap("Popup/Close");
    player.WaitUntilGone("Popup");
  }
}

void ScrollTheLists(Player& player) {
  player.Tap("Tab2");
  player.Drag("Song4/Choose", {0, 150});
  player.Drag("Strip", {-150, 0});
  EXPECT_FALSE(player.Sees("Dialog")) << "a drag is no tap";
  // Out of reach at first, so that reaching it later is the wheel's doing.
  EXPECT_FALSE(player.CanTap("Song12/Choose"));
  player.Shot("lists");
  RawInput::Wheel(Sight::CenterOf(*player.WaitFor("Songs")), -20);
  player.WaitUntil("the wheel to bring the twelfth song in reach", [] { return Player::CanTap("Song12/Choose"); });
  player.Settle();
}

void AnswerTheDialog(Player& player) {
  // Listens from before the tap, so that a short sound cannot be missed.
  AudioTap ears;
  player.Tap("Song12/Choose");
  player.WaitUntil("the dialog's sound", [&] { return ears.TakeLevel() > 0.01f; });
  player.ShotAsItIs("dialog");
  // While the dialog is up, the tabs behind it must not take taps.
  EXPECT_FALSE(player.CanTap("Tab1"));
  player.Tap("Dialog/Close");
  player.WaitUntilGone("Dialog");
}

JOURNEY(kit, gallery) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.ShotAsItIs("controls");
    UseTheControls(player);
    ReadThePopupTwice(player);
    // Leaves the twelfth song within reach, which the next step taps to open the dialog.
    ScrollTheLists(player);
    AnswerTheDialog(player);
    player.Tap("Tab3");
    player.Shot("icons");
  });
}

}  // namespace
}  // namespace journey
}  // namespace tunora
