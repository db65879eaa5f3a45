/*
 * Checks how a view's events travel up the object tree to the pages that handle them, and how
 * views ask the topmost view for shared answers. The fixture nests a page in a scene and a view
 * below the page, so an event passes the page first and then the scene. Handlers append to one
 * string, which therefore records who was reached and in what order; events without a taker are
 * read back as logged errors.
 */
#include "scenes/view/base_page.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

struct Prize {
  virtual ~Prize() = default;
};
struct Gem : Prize {};

inline constexpr ViewEvent<int> Pick{"Pick"};
inline constexpr ViewEvent<int, std::string> PickWithText{"Pick"};
inline constexpr ViewEvent<int, int> PickPair{"Pick"};
inline constexpr ViewEvent<> Unheard{"Unheard"};
inline constexpr ViewEvent<Shared<Prize>> Win{"Win"};
/// The same name with other types, as a page that was built against another declaration would send it.
inline constexpr ViewEvent<int> WinCount{"Win"};
inline constexpr ViewEvent<Shared<int>> WinNumber{"Win"};
/// A button's layout sends its object's name.
inline constexpr ViewEvent<> Ok{"Ok"};

class OpenPage : public BasePage {
 public:
  using BasePage::AddViewEventHandler;
  using BasePage::HandOnViewEvents;
  int64_t ServerTime() override { return time; }

  int64_t time = 0;
};

class ViewEventTest : public EngineTest {
 protected:
  Ref<OpenPage> m_scene = GameObject::Create("Scene")->AddComponent<OpenPage>();
  Ref<OpenPage> m_page = GameObject::Create("Page", m_scene->GetObject())->AddComponent<OpenPage>();
  Ref<BaseView> m_view =
      GameObject::Create("Ok", GameObject::Create("Row", m_page->GetObject()))->AddComponent<BaseView>();
  std::string m_heard;
};

TEST_F(ViewEventTest, TheNearestPageWithAHandlerOfThatArityTakesTheEvent) {
  m_page->AddViewEventHandler(Pick, [this](int) { m_heard += "replaced "; });
  // A second handler for the same declaration replaces the first, so "replaced" must not appear.
  m_page->AddViewEventHandler(Pick, [this](int n) { m_heard += fmt::format("page{} ", n); });
  m_scene->AddViewEventHandler(Pick, [this](int n) { m_heard += fmt::format("scene{} ", n); });
  m_scene->AddViewEventHandler(PickWithText, [this](int, const std::string& text) { m_heard += text; });

  m_view->DispatchViewEvent(Pick, 1);
  // The search starts above the sender, so the page's own handler is skipped and the scene
  // answers.
  m_page->DispatchViewEvent(Pick, 2);
  // The page handles Pick with one argument only, so the two-argument event goes past it to the
  // scene.
  m_view->DispatchViewEvent(PickWithText, 3, "pair");
  EXPECT_EQ(m_heard, "page1 scene2 pair");
}

TEST_F(ViewEventTest, AnEventThatNoPageHandlesIsAnErrorUnlessItIsOptional) {
  m_page->AddViewEventHandler(Pick, [this](int) { m_heard += "one "; });
  m_view->DispatchViewEvent(PickPair, 1, 2);
  m_view->DispatchViewEvent(Unheard);
  // Nothing lies above the scene, so its event has nowhere to go.
  m_scene->DispatchViewEvent(Pick, 3);
  m_view->DispatchOptionalViewEvent(Unheard);
  // An optional event is still delivered when a handler exists; it is just silent when none does.
  m_view->DispatchOptionalViewEvent(Pick, 4);
  // Cut off from its parents, the view can no longer reach the page, and the path in the error
  // shrinks to its own name.
  m_view->Owner().SetParent(nullptr);
  m_view->DispatchViewEvent(Pick, 5);
  EXPECT_EQ(m_heard, "one ");
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Pick with 2 argument(s), raised at Scene/Page/Row/Ok"),
                                   testing::HasSubstr("Unheard with 1"),
                                   testing::HasSubstr("Pick with 1 argument(s), raised at Scene"),
                                   testing::EndsWith("raised at Ok")));
}

TEST_F(ViewEventTest, ArgumentsArriveAsTheirBases) {
  const auto gem = MakeShared<Gem>();
  Shared<Prize> received;
  m_page->AddViewEventHandler(Ok, [this](Ref<Component> sender) { m_heard = sender->Owner().Name(); });
  m_page->AddViewEventHandler(Win, [&](Shared<Prize> prize) { received = std::move(prize); });

  // This is the route of a button set up in a layout: the action gets no arguments and takes the
  // event's name from the object, here "Ok".
  BaseView::StaticComponentType().FindAction("DispatchViewEvent")->call(*m_view, {});
  EXPECT_EQ(m_heard, "Ok");
  m_view->DispatchViewEvent(Win, gem);
  EXPECT_EQ(received, gem);
  // A null pointer is a valid argument: the handler runs and overwrites the gem received before.
  m_view->DispatchViewEvent(Win, nullptr);
  EXPECT_FALSE(received);
}

TEST_F(ViewEventTest, DeclarationsThatShareANameReachOnlyTheirOwnHandlers) {
  const auto gem = MakeShared<Gem>();
  Shared<Prize> received;
  m_page->AddViewEventHandler(Win, [&](Shared<Prize> prize) { received = std::move(prize); });
  // Name and argument count equal those of Win, so the argument types have to tell the two apart.
  // Otherwise this would replace the handler above, or an int would arrive as a pointer.
  m_page->AddViewEventHandler(WinCount, [this](int count) { m_heard += fmt::format("page{} ", count); });
  m_scene->AddViewEventHandler(WinNumber,
                               [this](const Shared<int>& number) { m_heard += fmt::format("scene{}", *number); });

  m_view->DispatchViewEvent(Win, gem);
  m_view->DispatchViewEvent(WinCount, 7);
  m_view->DispatchViewEvent(WinNumber, MakeShared<int>(8));
  m_view->DispatchViewEvent(Ok);
  EXPECT_EQ(received, gem);
  EXPECT_EQ(m_heard, "page7 scene8");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ok with 1 argument(s)")));
}

TEST_F(ViewEventTest, AnEventHandedOnReachesThePartBesideTheViewsOnlyWhereThePartHandlesIt) {
  // The part is a sibling of the page, so events from the view would never pass it on their way
  // up.
  const Ref<OpenPage> part = GameObject::Create("Part", m_scene->GetObject())->AddComponent<OpenPage>();
  part->AddViewEventHandler(Pick, [this](int n) { m_heard += fmt::format("part{} ", n); });
  part->AddViewEventHandler(WinCount, [this](int n) { m_heard += fmt::format("part-win{} ", n); });
  m_scene->AddViewEventHandler(WinCount, [this](int n) { m_heard += fmt::format("scene-win{} ", n); });
  // The scene passes on just the events listed here, and its own handlers come first: WinCount
  // stays with the scene although the part handles it too.
  m_scene->HandOnViewEvents(part, Pick, PickPair, WinCount);

  m_view->DispatchViewEvent(Pick, 1);
  m_view->DispatchViewEvent(WinCount, 2);
  m_view->DispatchViewEvent(PickWithText, 3, "unhanded");
  // PickPair is listed, but the part has no handler for it, so it ends as an error like an event
  // that was not listed.
  m_view->DispatchViewEvent(PickPair, 4, 5);
  // The scene still has its forwarding entry, which must cope with a part that is gone: the event
  // is reported as unhandled.
  part->Owner().DestroyImmediate();
  m_view->DispatchViewEvent(Pick, 6);
  EXPECT_EQ(m_heard, "part1 scene-win2 ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Pick with 2 argument(s)"),
                                                 testing::HasSubstr("Pick with 2 argument(s)"),
                                                 testing::HasSubstr("Pick with 1 argument(s)")));
}

TEST_F(ViewEventTest, AViewAsksTheTopmostViewAndKeepsItWhenItMoves) {
  m_scene->time = 1;
  m_page->time = 2;
  EXPECT_EQ(m_view->ServerTime(), 1);
  // The topmost view was looked up by the call above, so the answer stays 1 after the view leaves
  // the tree.
  m_view->Owner().SetParent(nullptr);
  EXPECT_EQ(m_view->ServerTime(), 1);
  m_scene->Owner().DestroyImmediate();
  // Once the remembered view is destroyed, the answers fall back to defaults: time 0 and a voice
  // that counts as playing.
  EXPECT_EQ(m_view->ServerTime(), 0);
  EXPECT_TRUE(m_view->IsPlayingVoice());
}

}  // namespace
}  // namespace tunora
