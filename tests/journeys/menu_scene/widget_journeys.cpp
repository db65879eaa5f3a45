/*
 * Plays through one gallery scene that holds the menu widgets and checks how they answer taps,
 * drags and long presses. WidgetGallery fills the widgets as the scene comes in and gathers what
 * they tell it: page and item indices go to one shared list, presses to one counter. Each journey
 * starts its own play with EnterGallery, acts through the Player and then reads those records, the
 * widgets' own state or what is in sight. Reading the indices empties the list, so the order of
 * gestures and reads is part of a check.
 */
#include "engine/core/transform.h"
#include "engine/format/date_time.h"
#include "engine/input/raw_input.h"
#include "engine/text/text.h"
#include "local_server/local_server.h"
#include "scenes/dialog/maintenance_popup.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/in_game/base_system.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/lists/drumlist_scroll.h"
#include "scenes/lists/horizontal_list.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "scenes/paging/slide.h"
#include "scenes/paging/sliding_page.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/system_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

using testing::ElementsAre;

// The pager and the row report into the same list, which does not tell which of them spoke, so a
// journey that reads it moves only one of the two.
class WidgetGallery : public InGameSceneBase {
  COMPONENT(WidgetGallery, InGameSceneBase);

 public:
  // Searches inactive objects too, so that a pop-up can be fetched before its journey switches it
  // on. The result is dereferenced at once: the gallery has to hold a T.
  template <class T>
  T& Widget() const {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }

  // May be called again to lay the same pager out anew. It makes five pages from the one "Page"
  // object, starts on index 0 and labels each by its index plus one, so that index 4 reads "Page
  // 5".
  void BuildPager(bool loops) {
    SlidingPage& pager = Widget<SlidingPage>();
    pager.SetLayoutPatternA(SlidingPage::Pages(5, Owner().Find("Page")), loops, 0, Reporter(),
                            pager.Owner().Find("ArrowsParent"));
    for (int i = 0; i < pager.PageLength(); ++i)
      pager.PageElements()[i]->GetComponentInChildren<Text>()->SetText(fmt::format("Page {}", i + 1));
  }
  void BuildRow(bool isBounded) {
    Widget<HorizontalList>().Setup(Owner().FindDeep("Items")->Children(), 0, Reporter(), isBounded, true);
  }
  // Hands over the indices heard since the last call and leaves the list empty, so that a check
  // sees only what came after the one before it.
  std::vector<int> TakeReports() { return std::exchange(m_reports, {}); }
  void OnPress() { ++presses; }

  int presses = 0;

 private:
  // Has run by the time EnterGallery returns, which waits for the "Page 1" written here. Journeys
  // thus start with a looping pager and an unbounded row, and rebuild them for the other case.
  void SceneIn() override {
    BuildPager(true);
    BuildRow(false);
    Widget<DrumlistScroll>().CreateList(1, 13, 3, 2, 2,
                                        [](Ref<Text> text, int n) { text->SetText(std::to_string(n)); });
    Widget<VoiceSubtitlePanel>().SetData(
        "Coach", "Keep your eye on the ball and your ear on the beat, and the rally will look after itself.");
  }
  Action<int> Reporter() {
    return Bind(this, [this](int index) { m_reports.push_back(index); });
  }

  std::vector<int> m_reports;
};

DESCRIBE(WidgetGallery) { ACTIONS(OnPress); }

const PlayOptions IN_GALLERY{.firstScene = "WidgetGallery"};

// Settling lets whatever the scene set going come to rest, so that the first gesture of a journey
// meets widgets that stand still.
WidgetGallery& EnterGallery(Player& player) {
  player.WaitForText("Page 1");
  player.Settle();
  return *player.WaitFor("WidgetGallery")->GetComponent<WidgetGallery>();
}

// Sideways only: a distance below zero leads to the next page or item, one above zero to the
// previous. Settling ends the snap before anything is checked.
void Flick(Player& player, const std::string& path, float distance) {
  player.Drag(path, {distance, 0});
  player.Settle();
}

/// Whether the text stands in the middle of the widget.
bool IsCentred(Player& player, const std::string& text, const std::string& widget) {
  // Only the first match counts, and at(0) throws if the text is nowhere, so a missing page cannot
  // pass for one off centre.
  const Vec2 offset = Sight::CenterOf(*Sight::FindTexts(text).at(0)) - Sight::CenterOf(*player.WaitFor(widget));
  return std::hypot(offset.x, offset.y) < 1;
}

JOURNEY(widgets, a_pager_wraps_or_stops_at_its_ends) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    player.ShotAsItIs("widgets");
    player.Tap("LeftArrow");
    player.Tap("LeftArrow");  // ignored while it slides
    player.Settle();
    // A step over the end is told twice, first with the index past it and then with the page it
    // stands for: back from 0 gives -1 and 4, and on from 4 gives 5 and 0.
    EXPECT_THAT(gallery.TakeReports(), ElementsAre(-1, 4));
    EXPECT_TRUE(IsCentred(player, "Page 5", "Pager"));
    Flick(player, "Pager", -100);
    EXPECT_THAT(gallery.TakeReports(), ElementsAre(5, 0));
    // Too short to turn the page, which springs back. A report from it would still be in the list
    // at the check for a lone 1 below.
    Flick(player, "Pager", -25);
    EXPECT_TRUE(IsCentred(player, "Page 1", "Pager"));

    gallery.BuildPager(false);
    // Without looping there is nothing before the first page: its left arrow is hidden until Page
    // 2, and the drag to the right falls back without a report.
    EXPECT_FALSE(player.Sees("LeftArrow"));
    Flick(player, "Pager", 150);
    EXPECT_TRUE(IsCentred(player, "Page 1", "Pager"));
    Flick(player, "Pager", -150);
    EXPECT_THAT(gallery.TakeReports(), ElementsAre(1));
    EXPECT_TRUE(IsCentred(player, "Page 2", "Pager"));
    EXPECT_TRUE(player.Sees("LeftArrow"));
  });
}

// A screen that keeps one pager for several sets of pages lays each out by its own callback: the callback of the
// pages before must not hear of the next, nor the new one of the page that it starts on.
JOURNEY(widgets, a_pager_set_up_again_tells_only_its_new_callback) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    gallery.Owner().Find("News")->SetActive(true);
    const Ref<GameObject> page = gallery.Owner().Find("Page");
    const std::vector<SlidingPageBase*> pagers{&gallery.Widget<SlidingPage>(), &gallery.Widget<SlidingPagePopup>()};
    // What each pager's first and second callback heard; they outlive the pagers' use of them.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> heard(pagers.size());
    for (size_t n = 0; n < pagers.size(); ++n) {
      SlidingPageBase& pager = *pagers[n];
      // The vector has its full size before the loop and never grows, so the references that the
      // callbacks keep into it stay valid.
      auto& [first, second] = heard[n];
      pager.SetLayoutPatternB(SlidingPageBase::Pages(2, page), false, 0,
                              [&first](int index) { first.push_back(index); });
      pager.RightSlide();
      player.Settle();
      // Three pages from index 1: starting there may tell neither callback, and the slide to 2 may
      // tell only the second. As 2 is the last index, IsEnd holds as well.
      pager.SetLayoutPatternB(SlidingPageBase::Pages(3, page), false, 1,
                              [&second](int index) { second.push_back(index); });
      pager.RightSlide();
      player.Settle();
      EXPECT_THAT(first, ElementsAre(1)) << pager.Owner().Name();
      EXPECT_THAT(second, ElementsAre(2)) << pager.Owner().Name();
      EXPECT_TRUE(pager.IsEnd()) << pager.Owner().Name();
    }
  });
}

JOURNEY(widgets, a_row_snaps_wraps_and_resists) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    // The unbounded row wraps: one step back from Item 1 lands on Item 3, reported as index 2. The
    // shorter drag after it snaps back and adds no report.
    Flick(player, "Row", 100);
    EXPECT_TRUE(IsCentred(player, "Item 3", "Row"));
    Flick(player, "Row", -25);
    EXPECT_TRUE(IsCentred(player, "Item 3", "Row"));
    EXPECT_THAT(gallery.TakeReports(), ElementsAre(2));

    gallery.BuildRow(true);
    player.Drag("Row", {450, 0});
    // Read before settling, while the row is still out of place: a drag of 450 has to move it by
    // more than 20 but by 100 at the most, so it gives way yet resists.
    EXPECT_THAT(gallery.Widget<HorizontalList>().GlobalPos(), testing::AllOf(testing::Gt(20), testing::Le(100)));
    player.Settle();
    EXPECT_TRUE(IsCentred(player, "Item 1", "Row"));
    EXPECT_THAT(gallery.TakeReports(), ElementsAre(0));
  });
}

JOURNEY(widgets, the_drum_snaps_to_a_row) {
  Play(IN_GALLERY, [](Player& player) {
    const DrumlistScroll& drum = EnterGallery(player).Widget<DrumlistScroll>();
    // Gives the text of the row whose middle is level with the drum's, or words that equal no
    // number when the drum has stopped between two rows.
    const auto centredValue = [&] {
      const Vec2 centre = Sight::CenterOf(drum.Owner());
      for (const auto& row : Sight::FindAll("Drum/Content/Row")) {
        if (std::abs(Sight::CenterOf(*row).y - centre.y) < 1) return Sight::TextsOf(*row);
      }
      return std::string("between rows");
    };
    EXPECT_EQ(centredValue(), "4");
    player.Drag("Drum", {0, 70}, 1);
    player.Settle();
    EXPECT_GT(drum.GetValue(), 3);
    // The value counts from zero and the rows from one, so a value of 3 belongs to the row that
    // reads 4.
    EXPECT_EQ(centredValue(), std::to_string(drum.GetValue() + 1));
    player.Drag("Drum", {0, -500});
    EXPECT_EQ(drum.GetValue(), 0) << "also while it is pulled beyond its end";
    player.Settle();
    EXPECT_EQ(centredValue(), "1");
  });
}

JOURNEY(widgets, a_short_drag_is_a_tap_and_a_long_press_is_not) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    // Nine units still count as a press. A hundred are a scroll, which leaves the counter at 1 and
    // takes the list to page index 2.
    player.Drag("Entry2", {0, 9});
    EXPECT_EQ(gallery.presses, 1);
    player.Drag("Entry2", {0, 100});
    EXPECT_EQ(gallery.presses, 1);
    EXPECT_EQ(gallery.Widget<ScrollRect2Button>().PageIndex(), 2);

    player.Tap("Plus");
    // One press from the short drag and one from this tap. The counter goes back to 0 so that the
    // hold is counted by itself.
    EXPECT_EQ(std::exchange(gallery.presses, 0), 2);
    player.Hold("Plus", 1.1);
    EXPECT_EQ(gallery.presses, 1) << "one repeat, and no tap at its end";
    EXPECT_FALSE(player.Sees("Help")) << "it has no help page";
  });
}

JOURNEY(widgets, subtitles_slides_and_the_keyboard) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    int slides = 0;
    gallery.Widget<Slide>().onRightOut([&] { ++slides; });
    player.WaitUntil("the slide out", [&] { return slides == 1; });
    EXPECT_FALSE(player.CanTap("Subtitle"));
    gallery.Widget<Slide>().onBottomIn([&] { ++slides; });
    player.Tap("Subtitle");
    // Checked without a wait after the tap, so the tap must not have landed before the slide in
    // was over and had called back.
    EXPECT_EQ(slides, 2);
    EXPECT_TRUE(player.SeesText("itself."));
    player.WaitUntilGone("Subtitle");

    std::string entered;
    // The leading space has to go before the text is cut to four characters: " Tunora" then gives
    // "Tuno", whereas cutting first would leave only "Tun".
    gallery.Owner().AddComponent<CommonKeyboard>()->OpenSimpleKeyboard(
        InputContent::Any, " Tunora", "", 4, 1, [&](std::string text) { entered = std::move(text); }, {});
    player.Step(2);
    player.Type("s");  // refused: the start is past the limit already
    RawInput::KeyDown("Return");
    player.Step(3);
    EXPECT_EQ(entered, "Tuno");
  });
}

JOURNEY(widgets, the_maintenance_notice_shows_what_it_has) {
  Play(IN_GALLERY, [](Player& player) {
    MaintenancePopup& popup = EnterGallery(player).Widget<MaintenancePopup>();
    // A period across midnight makes both ends show their own date and weekday: five hours after
    // 22:30 is 3:30 on the next day, and the extension, seven hours after, is 5:30.
    const DateTime start = DateTime::Local(2030, 3, 9, 22, 30);
    popup.SetCloseCallback(Bind(&popup, &MaintenancePopup::Hide));
    popup.SetVO({.start_at = start.UnixSeconds(),
                 .end_at = start.AddHours(5).UnixSeconds(),
                 .extend_at = start.AddHours(7).UnixSeconds(),
                 .message = "We are restringing the rackets.\nThank you for your patience.",
                 .announcement_id = 3});
    popup.Show();
    player.WaitForText("3/9 (Sat) 22:30 – 3/10 (Sun) 3:30");
    player.WaitUntil("the end of the maintenance and its link",
                     [&] { return player.SeesText("3/10 (Sun) 5:30") && player.Sees("ShowInfo"); });
    player.Shot("maintenance");
    player.PressBack();
    player.WaitUntilGone("Maintenance");

    // The same pop-up is filled again, so the parts shown before have to disappear. An extension
    // time without a start and an end shows no extension either.
    popup.SetVO({.extend_at = 1, .message = "Back soon."});
    popup.Show();
    player.WaitForText("Back soon.");
    EXPECT_FALSE(player.Sees("Period") || player.Sees("Extension") || player.Sees("ShowInfo"));
  });
}

JOURNEY(widgets, pop_ups_hold_their_pages_and_lists_while_they_move) {
  Play(IN_GALLERY, [](Player& player) {
    WidgetGallery& gallery = EnterGallery(player);
    SlidingPagePopup& news = gallery.Widget<SlidingPagePopup>();
    gallery.Owner().Find("News")->SetActive(true);
    news.SetLayoutPatternA(SlidingPage::Pages(2, gallery.Owner().Find("Page")), false, 0, {});
    news.PopUpOpen();
    player.Tap("NewsArrows/RightArrow");
    EXPECT_TRUE(news.IsEnd());
    news.PopUpClose();
    player.Settle();

    PopUpController& storage = gallery.Widget<PopUpController>();
    // Looked up from the pop-up, not from the gallery, so that it is the list inside this pop-up
    // whatever other lists there are.
    const auto shelf = storage.GetComponentInChildren<ScrollRect2Button>(Search::IncludeInactive);
    storage.SetActive(true);
    storage.Open();
    // The list must not scroll while the pop-up is still opening, hence the check before settling.
    EXPECT_FALSE(shelf->Vertical());
    player.Settle();
    player.Drag("Shelf", {0, 120});
    storage.Close();
    EXPECT_GT(shelf->Content()->AnchoredPosition().y, 0) << "it does not jump while it is in sight";
    player.Settle();
    EXPECT_EQ(shelf->Content()->AnchoredPosition().y, 0);
  });
}

JOURNEY(widgets, a_help_button_opens_its_page) {
  // Set before the play begins, so that the game finds the entry when it reads its tables.
  // "Welcome" is not part of the entry: waiting for it shows that the linked page came up, and not
  // just its title.
  Server().SetTable(std::vector<HelpMasterVO>{
      {.code = "help", .title = "About the gallery", .view_target = "gallery", .link_path_android = "/terms.html"}});
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    player.Tap("Help");
    player.WaitForText("About the gallery");
    player.WaitForText("Welcome");
  });
}

JOURNEY(widgets, a_play_reads_its_assets_in_any_case) {
  Play(IN_GALLERY, [](Player& player) {
    GoUtil::CreateGo<BaseSystem>()->Setup(&EnterGallery(player));
    const auto resources = BaseSystem::SI()->ResourceMng();
    std::vector<bool> found;
    player.ExpectError("Missing.prefab");
    for (const char* path : {"Out_Game/Guide/Guide_Tips.prefab", "Missing.prefab"}) {
      // The callback has to run for a failed load too, with an empty asset: found then holds one
      // answer for each path, in their order.
      resources->StartTask(resources->GetAssetAsyncCo<Prefab>(path, [&](auto asset) { found.push_back(!!asset); }));
      player.Step(3);
    }
    EXPECT_THAT(found, ElementsAre(true, false));
  });
}

}  // namespace
}  // namespace tunora::journey
