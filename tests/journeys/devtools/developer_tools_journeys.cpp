/*
 * Opens the developer tools from the home screen and works them by key, taps, drags and the back
 * button. OpenTool joins the usual steps: install the menu key, open the menu, tap a tool and wait
 * for its scene. Where a screen depends on a player's gems, a room's layout or the kind of server,
 * the journey sets that on the local server before the play that reads it. Results are checked
 * through texts on the screen and through components found in the current scene.
 */
#include "devtools/gacha_viewer/gacha_animation_viewer.h"
#include "devtools/menu/developer_menu.h"
#include "devtools/motion_tester/motion_tester_app.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/raw_input.h"
#include "engine/text/world_text.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

// A frame passes with the key down and another with it up, so the press is seen and a later call
// counts as a new one. The same key opens a closed menu and closes an open one.
void PressMenuKey(Player& player) {
  RawInput::KeyDown(DeveloperMenu::KEY);
  player.Step();
  RawInput::KeyUp(DeveloperMenu::KEY);
  player.Step();
}

/// From the home screen, through the developer menu.
void OpenTool(Player& player, const std::string& tool, const std::string& scene) {
  // Runs each time a tool is opened, so a journey that has used OpenTool can press the menu key
  // later without installing it again.
  DeveloperMenu::InstallKey();
  PressMenuKey(player);
  player.Tap(tool);
  player.WaitForScene(scene);
}

// A holder that is not on the screen counts as 0, so this can be polled before its dialog has
// appeared. Only the first holder found is counted.
int FiguresIn(const std::string& holder) {
  const auto found = Sight::FindAll(holder);
  return found.empty() ? 0 : static_cast<int>(found.front()->GetComponentsInChildren<ChibiCharaBase>().size());
}

// Paid gems are set to zero so that the total is exactly the given number, whatever the player had
// before.
void WithGems(local::Player& player, int gems) {
  player.State<local::UserState>().freeGems = gems;
  player.State<local::UserState>().paidGems = 0;
}

JOURNEY(developer_tools, the_menu_opens_by_its_key_and_switches_the_scripted_scene_panel) {
  Play([](Player& player) {
    SettleAtHome(player);
    // Pressed before InstallKey on purpose, to show that an uninstalled key leaves the menu
    // closed.
    PressMenuKey(player);
    EXPECT_FALSE(DeveloperMenu::IsOpen()) << "the key does nothing until the tools are installed";

    DeveloperMenu::InstallKey();
    PressMenuKey(player);
    player.WaitFor("DeveloperMenu/DeveloperMenuPage");
    player.Shot("developer_menu");
    EXPECT_EQ(player.TextOf("ScriptPanel"), "Scripted-scene panel: off");
    player.Tap("ScriptPanel");
    EXPECT_EQ(player.TextOf("ScriptPanel"), "Scripted-scene panel: on");
    EXPECT_TRUE(DeveloperMenu::IsScriptPanelOn());
    // The second tap leaves the panel off again, as the journey found it.
    player.Tap("ScriptPanel");
    EXPECT_FALSE(DeveloperMenu::IsScriptPanelOn());

    PressMenuKey(player);
    player.WaitUntilGone("DeveloperMenu");
    PressMenuKey(player);
    player.Tap("DeveloperMenu/Back");
    player.WaitUntilGone("DeveloperMenu");
    // A button of the home screen answers again, so the closed menu no longer catches taps.
    player.Tap("BuyButton");
    player.WaitFor("ShopDialog");
  });
}

// Switched from the developer menu, an overlay lies over the room on the screen and shows the room's own grid.
JOURNEY(developer_tools, the_room_grid_overlays_show_the_rooms_own_grid) {
  // The first visit ends before the server's data is touched; the second play then enters the room
  // with the new layout.
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    // A sofa offers a seat from the cell in front of it, (14, 11).
    local::AddPossession(me, local::Category::ROOM_OBJECT, "room_12_222010_00", 1);
    // The sofa is added to the default layout, which offers no action cell of its own: the count
    // further down expects the sofa's seat and nothing else.
    CampDataVO layout = local::DefaultLayout();
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{"room_12_222010_00", 14, 12, 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    DeveloperMenu::InstallKey();
    PressMenuKey(player);
    // Scrolls the menu until the RoomGrid button can be tapped; a reopened menu needs the same
    // drag again.
    player.Drag("DeveloperMenuPage/TableLayoutPF", {0, 400});
    player.Tap("RoomGrid");
    EXPECT_EQ(player.TextOf("SwitchActionCells"), "Action cells: off");
    player.Tap("SwitchActionCells");
    EXPECT_EQ(player.TextOf("SwitchActionCells"), "Action cells: on");
    // The overlay lies over the room, so the menu is closed before the picture is taken and the
    // cells are read.
    PressMenuKey(player);
    player.WaitUntilGone("DeveloperMenu");
    player.Shot("room_grid_action_cells");
    std::map<std::string, std::string> counted;
    for (const Ref<GameObject>& number : Sight::FindAll("ActionCells/Number")) {
      const std::string count = number->GetComponent<WorldText>()->GetText();
      // A cell's object is named by its column and row written together, so (14, 11) is "1411".
      // Cells that count 0 are left out, and comparing the whole map then catches both a missing
      // seat and an extra one.
      if (count != "0") counted[number->Parent()->Name()] = count;
    }
    EXPECT_EQ(counted, (std::map<std::string, std::string>{{"1411", "1"}})) << "only the sofa's seat";
    const Color seat = player.WaitFor("ActionCells/1411")->GetComponent<SpriteRenderer>()->Color();
    EXPECT_EQ(seat, (Color{1, 0, 0, 0.5f})) << "red";
    EXPECT_FALSE(Player::Sees("Weight/1411")) << "the other overlays stay off";

    PressMenuKey(player);
    player.Drag("DeveloperMenuPage/TableLayoutPF", {0, 400});
    player.Tap("RoomGrid");
    player.Tap("SwitchActionCells");
    EXPECT_EQ(player.TextOf("SwitchActionCells"), "Action cells: off");
    EXPECT_FALSE(Player::Sees("ActionCells/1411"));
  });
}

// Plays both sides of the limit: 49 gems are one too few to continue and lead to the shop, while
// 50 are enough and open none.
JOURNEY(developer_tools, the_pause_dialogs_lead_to_the_gem_shop_only_when_gems_are_short) {
  // Brings the player as far as home once, before the gems are set on the server.
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) { WithGems(player, 49); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenTool(player, "PauseTest", "MusicalPause_Test");
    player.ShotAsItIs("pause_test");

    player.Tap("Pause");
    player.WaitFor("PauseDialog/Answers/Right");
    player.Shot("pause_dialog");
    player.Tap("PauseDialog/Answers/Right");
    player.WaitFor("NoGameDialog/Answers/Left");
    player.Shot("no_game_dialog");
    // The left answer goes back one dialog, here from NoGameDialog to PauseDialog; there it closes
    // the dialog.
    player.Tap("NoGameDialog/Answers/Left");
    player.WaitFor("PauseDialog/Answers/Left");
    player.Tap("PauseDialog/Answers/Left");
    player.WaitUntilGone("PauseDialog/Answers/Left");

    player.Tap("Interruption");
    player.WaitFor("InterruptionDialog/Answers/Right");
    // The dialog asks the scene for the leader's figure, which slumps and then stays slumped.
    player.WaitUntil("the leader's figure", [] { return FiguresIn("InterruptionDialog/Player") == 1; });
    // The wait above has just found one figure in this holder, so taking the first holder and its
    // figure is sound here.
    const Ref<ChibiCharaBase> figure =
        Sight::FindAll("InterruptionDialog/Player").front()->GetComponentInChildren<ChibiCharaBase>();
    player.WaitUntil(
        "the slump's end", [&] { return figure->BodyAnimator()->StateName() == "M_H1012_00_00_L_loop"; }, 2);
    EXPECT_NEAR(figure->GetTransform().LocalScale().x, 0.83f, 1e-5);
    EXPECT_EQ(figure->BodyAnimator()->StateName(), "M_H1012_00_00_L_loop") << "on from the slump";
    player.ShotAsItIs("interruption_dialog");
    player.Tap("InterruptionDialog/Answers/Right");
    player.WaitFor("RetryDialog/Answers/Right");
    player.Shot("continue_dialog_short");
    player.Tap("RetryDialog/Answers/Right");
    player.WaitFor("ShopDialog/Close");
    player.Shot("gem_shop");
    // Closing the shop without buying leads back to RetryDialog, and from there the left answer
    // returns to InterruptionDialog.
    player.Tap("ShopDialog/Close");
    player.WaitFor("RetryDialog/Answers/Left");
    player.Tap("RetryDialog/Answers/Left");
    player.WaitFor("InterruptionDialog/Answers/Left");
    player.Tap("InterruptionDialog/Answers/Left");
    player.WaitFor("NoGameDialog/Answers/Left");
    // NoGameDialog returns to the dialog that opened it: to InterruptionDialog here, to
    // PauseDialog earlier.
    player.Tap("NoGameDialog/Answers/Left");
    player.WaitFor("InterruptionDialog/Answers/Left");
    // Leaves time for a second figure to turn up, in case the reopened dialog asked for one again.
    player.Wait(1);
    EXPECT_EQ(FiguresIn("InterruptionDialog/Player"), 1) << "the figure is asked for once";
  });
  Server().WithPlayer([](local::Player& player) { WithGems(player, 50); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenTool(player, "PauseTest", "MusicalPause_Test");
    player.Tap("Interruption");
    player.Tap("InterruptionDialog/Answers/Right");
    player.WaitFor("RetryDialog/Answers/Right");
    player.Shot("continue_dialog_enough");
    player.Tap("RetryDialog/Answers/Right");
    player.WaitUntilGone("RetryDialog/Answers/Right");
    // Something that must not appear can only be checked after a while, so the journey waits
    // before it looks for the shop.
    player.Wait(1);
    EXPECT_FALSE(Player::Sees("ShopDialog")) << "enough gems open no shop";
    EXPECT_FALSE(Player::Sees("InterruptionDialog/Answers/Right"));
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(developer_tools, the_gacha_viewer_chooses_a_gacha_and_up_to_ten_cards) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenTool(player, "GachaViewer", "GachaAnimationViewer");
    // Finds the viewer at each call instead of keeping a reference to it.
    const auto viewer = [] { return Scene::FindComponent<GachaAnimationViewer>(); };
    const auto canSave = [&player] { return player.WaitFor("Summary/Save")->GetComponent<Button>()->Interactable(); };
    player.WaitFor("Gachas/List/Viewport/Content/GACHA_1");
    player.Shot("gacha_viewer_gachas");
    EXPECT_EQ(player.TextOf("Summary/Rarity"), "-");
    EXPECT_FALSE(canSave());
    EXPECT_EQ(player.TextOf("Summary/Count"), "0 of 10 chosen");

    player.Tap("Gachas/List/Viewport/Content/GACHA_1");
    player.WaitFor("Cards/All");
    EXPECT_EQ(viewer()->Setting().GetGachaCode(), "GACHA_1");
    // A copy taken before the first tap. It keeps the original order while chosen cards leave the
    // viewer's own list.
    const auto choosable = viewer()->Setting().GetAllCardMasters();
    // Ten cards fill the choice and one more is needed to be refused.
    ASSERT_GE(choosable.size(), 11);
    for (int i = 0; i < 11; ++i) {
      player.Tap("Cards/All/Viewport/Content/" + choosable[i]->Code());
      if (i == 0) {
        player.ShotAsItIs("gacha_viewer_one_card");
        EXPECT_EQ(player.TextOf("Summary/Count"), "1 of 10 chosen");
        EXPECT_TRUE(canSave());
      }
      if (i == 1) {
        // Saving is possible with one card and with ten, but not with none or with two.
        EXPECT_EQ(player.TextOf("Summary/Count"), "2 of 10 chosen");
        EXPECT_FALSE(canSave());
      }
    }
    EXPECT_EQ(viewer()->Setting().Count(), 10) << "an eleventh card is refused";
    // The refused card is still among those on offer, whereas a chosen card moves to the other
    // list.
    EXPECT_TRUE(Player::Sees("Cards/All/Viewport/Content/" + choosable[10]->Code()));
    EXPECT_TRUE(canSave());
    player.Shot("gacha_viewer_ten_cards");
    player.Tap("Cards/Chosen/Viewport/Content/" + choosable[0]->Code());
    EXPECT_EQ(viewer()->Setting().Count(), 9);
    // A card taken back joins the end of the list; this one stood first before it was chosen.
    EXPECT_EQ(viewer()->Setting().GetAllCardMasters().back()->Code(), choosable[0]->Code());
  });
}

JOURNEY(developer_tools, the_viewer_tables_come_from_the_server_with_and_without_their_files) {
  Play([](Player& player) {
    SettleAtHome(player);
    DeveloperMenu::InstallKey();
    PressMenuKey(player);
    player.Tap("ViewerTables");
    // Read before anything has been saved, so there is no file to find yet.
    player.Tap("ReadFiles");
    EXPECT_EQ(player.TextOf("GroupsOutcome"), "Groups: no readable file");
    // Waits for the row's text to change, because a fetch does not answer within the tap.
    const auto shows = [&player](const std::string& row, const std::string& text) {
      player.WaitUntil(text, [&] { return player.TextOf(row) == text; });
    };
    player.Tap("Fetch");
    // Movies is the last table to be fetched, so the other rows can be read without waiting once
    // it has its text.
    shows("MoviesOutcome", "Movies: 2 rows");
    EXPECT_EQ(player.TextOf("GroupsOutcome"), "Groups: 2 rows");
    EXPECT_EQ(player.TextOf("MembersOutcome"), "Members: 6 rows");
    player.Tap("FetchAndSave");
    shows("MoviesOutcome", "Movies: 2 rows");
    // The Movies row ends with the same text after either fetch, so it is this row's new text that
    // marks the save.
    shows("ActionObjectsOutcome", "ActionObjects: written to its file");
    EXPECT_EQ(player.TextOf("GroupsOutcome"), "Groups: written to its file");
    EXPECT_EQ(player.TextOf("MembersOutcome"), "Members: 6 rows, and written to its file");
    EXPECT_EQ(player.TextOf("ActionsOutcome"), "Actions: 2 rows, and written to its file");
    player.Shot("viewer_tables_saved");
    // The same button as at the start, now with files to read. Motions has none and says so in its
    // row.
    player.Tap("ReadFiles");
    EXPECT_EQ(player.TextOf("GroupsOutcome"), "Groups: 2 rows read from its file");
    EXPECT_EQ(player.TextOf("ActionDetailsOutcome"), "ActionDetails: 1 row read from its file");
    EXPECT_EQ(player.TextOf("MotionsOutcome"), "Motions: read from the server only");
    player.ShotAsItIs("viewer_tables_read");
    // From the page of tables, Back leads to the menu's first page and does not close the menu.
    player.Tap("DeveloperMenu/Back");
    player.WaitFor("ScriptPanel");
  });
}

JOURNEY(developer_tools, a_players_server_refuses_the_viewer_tables) {
  // Set before the play starts, so the server already refuses when the first table is asked for.
  Server().SetCondition(&local::Conditions::isDeveloperServer, false);
  Play([](Player& player) {
    SettleAtHome(player);
    DeveloperMenu::InstallKey();
    PressMenuKey(player);
    player.Tap("ViewerTables");
    player.Tap("Fetch");
    // Every table is asked for, and refused like a call that the server does not know.
    player.WaitUntil("the last table", [&] { return player.TextOf("MoviesOutcome") == "Movies: nothing came"; });
    EXPECT_EQ(player.TextOf("GroupsOutcome"), "Groups: nothing came");
    EXPECT_EQ(player.TextOf("ActionObjectsOutcome"), "ActionObjects: nothing came");
    player.ShotAsItIs("viewer_tables_refused");
  });
}

// Each tool's scene is left for Home before the next is opened, because OpenTool starts from
// there.
JOURNEY(developer_tools, the_test_scenes_open_and_lead_back_home) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenTool(player, "TutorialTest", "TutorialTest");
    player.Shot("tutorial_test");
    player.Tap("Leave");
    player.WaitForScene("Home");

    OpenTool(player, "MenuTest", "Menu_Test");
    player.Shot("menu_test");
    player.PressBack();
    player.WaitForScene("Home");

    OpenTool(player, "GemShopTest", "PGShop_Test");
    player.Tap("Open");
    player.WaitFor("ShopDialog/Close");
    player.Shot("gem_shop_test");
    // The dialog is closed and gone before Back is pressed, so that Back leaves the scene.
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    player.PressBack();
    player.WaitForScene("Home");

    // OpenTool is not used here, since DebugUrl opens a page and no scene of its own.
    PressMenuKey(player);
    player.Drag("DeveloperMenuPage/TableLayoutPF", {0, 300});
    player.Tap("DebugUrl");
    player.WaitFor("Input");
    player.ShotAsItIs("debug_url_page");
  });
}

JOURNEY(developer_tools, the_motion_tester_walks_school_character_and_uniform_and_plays_the_table) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenTool(player, "MotionTester", "MotionTesterApp");
    const auto tester = [] { return Scene::FindComponent<MotionTesterApp>(); };
    player.WaitFor("Motions/Viewport/Content/1)腕を下ろす+normal");
    player.Shot("motion_tester");
    ASSERT_EQ(tester()->Models().size(), 1);
    EXPECT_EQ(tester()->Models().front()->Name(), "0101_01");

    player.Tap("Motions/Viewport/Content/3)19_0101_0002+laugh");
    // Fetched after the tap, so that it is the model the chosen row applies to.
    const Ref<GameObject> model = tester()->Models().front();
    EXPECT_NEAR(model->GetTransform().LocalScale().x, 1.1f, 1e-5) << "the row's scale";
    // The default height is -150 and the row moves the model by -20, which gives -170.
    EXPECT_NEAR(model->GetTransform().LocalPosition().y, -170, 1e-3) << "its offset from the default place";
    player.Tap("Zoom");
    EXPECT_EQ(tester()->DefaultScale(), Vec3(2.2f, 2.2f, 2.2f));
    player.Shot("motion_tester_zoomed");
    // Zoom is a switch: the second tap brings back both the default scale and the default place.
    player.Tap("Zoom");
    EXPECT_EQ(tester()->DefaultScale(), Vec3(1, 1, 1));
    EXPECT_EQ(tester()->DefaultPosition(), Vec3(0, -150, 0));

    player.Tap("Uniforms/Viewport/Content/School Uniform");
    // The name joins the character and the number of the uniform. Waiting for a single model as
    // well makes sure that the one in the first uniform is gone.
    player.WaitUntil("the uniform's model",
                     [&] { return tester()->Models().size() == 1 && tester()->Models().front()->Name() == "0101_02"; });
    player.Tap("ShowAll");
    // The character has three uniforms, so three models stand there at once in place of one.
    player.WaitUntil("every uniform side by side", [&] { return tester()->Models().size() == 3; });
    player.Shot("motion_tester_all_uniforms");
    EXPECT_EQ(player.WaitFor("Motions/Viewport/Content")->ChildCount(), 8) << "one button for each row of the table";
    player.PressBack();
  });
}

}  // namespace
}  // namespace tunora::journey
