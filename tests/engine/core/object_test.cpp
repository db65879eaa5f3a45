/*
 * Builds a parent "a" with a child "b", each carrying a component that writes its hooks to a
 * shared list, and checks the life of objects through it: hook order, delayed destruction,
 * cloning, placement, lookup by type and unloading. The fixture's own set-up already runs hooks,
 * so a test that compares the list has to empty it first. Hooks are noted under the owner's name
 * at that moment, which lets renamed and cloned objects be told apart.
 */
#include "engine/core/scene.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Kept outside the components, so that what they record while being destroyed can still be read
// afterwards.
std::vector<std::string> s_calls;

class HookRecorder : public Component {
  COMPONENT(HookRecorder, Component);

 public:
  void Add(int amount) { total += amount; }

  Ref<GameObject> inner;
  Ref<GameObject> outer;
  Signal<> clicked;
  int total = 0;
  bool failsUpdate = false;

 private:
  void Record(const char* hook) { s_calls.push_back(Owner().Name() + "." + hook); }
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }
  void OnUpdate() override {
    // A test that sets failsUpdate leaves inner empty, so this call throws and the count below is
    // not reached.
    if (failsUpdate) inner->SetActive(true);
    ++total;
  }
};

DESCRIBE(HookRecorder) {
  FIELDS(inner, outer, clicked);
  ACTIONS(Add);
}

// Not a Component, so that a lookup by an interface can be tested as well as one by a base class.
class Coloured {
 public:
  virtual ~Coloured() = default;
};

class Shape : public Component {
  COMPONENT(Shape, Component);
};

class Square : public Shape, public Coloured {
  COMPONENT(Square, Shape);
};

/// A subclass without a description of its own.
class PlainSquare : public Square {};

class Label : public Component {
  COMPONENT(Label, Component);
};

DESCRIBE(Shape) {}
DESCRIBE(Square) {}
DESCRIBE(Label) {}

class GameObjectTest : public EngineTest {
 protected:
  // Hands over the list and leaves it empty, so each check sees only the calls since the last one.
  static std::vector<std::string> TakeCalls() { return std::exchange(s_calls, {}); }

  // The order of these members matters: the child needs its parent, and the recorders need both
  // objects.
  Ref<GameObject> m_parent = GameObject::Create("a");
  Ref<GameObject> m_child = GameObject::Create("b", m_parent);
  Ref<HookRecorder> m_recorder = m_parent->AddComponent<HookRecorder>();
  Ref<HookRecorder> m_childRecorder = m_child->AddComponent<HookRecorder>();
};

TEST_F(GameObjectTest, HooksRunParentFirstAndStartWaitsForActivity) {
  m_child->SetActive(false);
  m_parent->SetName("");
  // Drops the hooks of the fixture's set-up and the disable of "b" just above.
  TakeCalls();
  const Ref<GameObject> copy = m_parent->Clone();
  m_parent->DestroyImmediate();
  // The parent's name is empty, so its copy is "(Clone)" and its own hooks begin with a dot. Both
  // children named "b" are inactive: the copied one is created but not enabled, and the original
  // is destroyed without a second disable.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("(Clone).create", "b.create", "(Clone).enable", ".disable", ".destroy", "b.destroy"));

  StepFrames();
  // The original went before its first frame, so it never starts, and the inactive "b" is still
  // waiting.
  EXPECT_THAT(TakeCalls(), ElementsAre("(Clone).start"));
  // Enabling happens within the call, while the start waits for the next frame and comes once,
  // though two are stepped.
  copy->Find("b")->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("b.enable"));
  StepFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("b.start"));
}

TEST_F(GameObjectTest, DestroyedObjectsTestAsNoneAndSilenceTheirCallbacks) {
  int calls = 0;
  const Action<> callback = Bind(m_childRecorder, [&calls] { ++calls; });
  // After two frames the 0.1 seconds are not yet over and the callback still counts; after four
  // they are. The callback is bound to the child's component, which goes with the parent.
  m_parent->Destroy(0.1f);
  StepFrames(2);
  callback();
  EXPECT_EQ(calls, 1);

  StepFrames(2);
  callback();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(m_child);
  EXPECT_THROW(m_childRecorder->Add(1), NullReference);
}

TEST_F(GameObjectTest, AnExceptionInOneHookIsLoggedAndTheFrameGoesOn) {
  m_recorder->failsUpdate = true;
  StepFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Null reference: GameObject* (in HookRecorder on a)")));
  // The child's update still ran in the frame in which its parent's threw.
  EXPECT_EQ(m_childRecorder->total, 1);
}

TEST_F(GameObjectTest, CloningRemapsInnerReferencesAndKeepsOnlyLayoutHandlers) {
  const Ref<GameObject> stranger = GameObject::Create("stranger");
  m_recorder->inner = m_child;
  m_recorder->outer = stranger;
  const BoundAction bound{m_childRecorder, "Add", 5};
  const std::vector layoutHandlers{bound};
  // Puts the handler in through the type's description, as a list of bound actions, because Add
  // would make it one added by code.
  CopyValue(ValueTypeOf<Signal<>>(), &layoutHandlers, &m_recorder->clicked);
  m_recorder->clicked.Add(m_recorder, [] { FAIL() << "added by code"; });

  const Ref<HookRecorder> copy = Clone(m_recorder);
  // RemoveAll spares the handlers from the layout: the Emit after it still calls Add with 5.
  copy->clicked.RemoveAll();
  copy->clicked.Emit();
  EXPECT_EQ(copy->inner, copy->Owner().Find("b"));
  EXPECT_EQ(copy->outer, stranger);
  // The handler's target was remapped along with inner, so the 5 lands on the copy's "b" and the
  // original stays at 0.
  EXPECT_EQ(copy->inner->GetComponent<HookRecorder>()->total, 5);
  EXPECT_EQ(m_childRecorder->total, 0);
}

TEST_F(GameObjectTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorldPlacement) {
  Transform& parent = m_parent->GetTransform();
  Transform& child = m_child->GetTransform();
  // The child spans the parent's width along its top edge. The parent gets its size only
  // afterwards, so the rectangle must follow: 200 less 10 on each side is 180 wide, and -40 to 0
  // is 40 high.
  child.SetAnchors({0, 1}, {1, 1});
  child.SetOffsets({10, -40}, {-10, 0});
  parent.SetSize({200, 100});
  parent.SetLocalScale({2, 2, 0});
  parent.SetLocalRotation(90);
  EXPECT_EQ(child.Size(), Vec2(180, 40));
  // In the parent, the child reaches from 10 to 50 in height, so its centre is at 30. Doubled that
  // is 60, and the turn by 90 degrees carries it to -60 on the x axis.
  EXPECT_NEAR(child.WorldPosition().x, -60, 1e-4);
  // The parent's z scale is 0, which must not spoil the way back for x.
  EXPECT_NEAR(child.InverseTransformPoint(child.TransformPoint({7, 3, 0})).x, 7, 1e-4);

  m_child->SetParent(nullptr, Keep::WorldPlacement);
  EXPECT_EQ(child.Size(), Vec2(180, 40));
  EXPECT_NEAR(child.LocalPosition().x, -60, 1e-4);
  EXPECT_EQ(child.LocalRotation(), 90);
}

TEST_F(GameObjectTest, ComponentsAreFoundByTheirClassTheirBasesAndTheirInterfaces) {
  const Ref<Label> label = m_parent->AddComponent<Label>();
  const Ref<PlainSquare> plain = m_parent->AddComponent<PlainSquare>();
  const Ref<Shape> shape = m_child->AddComponent<Shape>();

  EXPECT_EQ(m_parent->GetComponent<Label>(), label);
  EXPECT_EQ(m_parent->GetComponent<Shape>(), plain);
  EXPECT_EQ(m_parent->GetComponent<Square>(), plain);
  EXPECT_EQ(m_parent->GetComponent<PlainSquare>(), plain);
  // Coloured is a second base and may lie at another address than the component, so the lookup has
  // to return the converted pointer.
  EXPECT_EQ(m_parent->GetComponent<Coloured>().Get(), static_cast<Coloured*>(plain.Get()));
  EXPECT_EQ(m_parent->GetComponent<const Square>(), plain);
  // Every component matches here, and the transform comes before those added later.
  EXPECT_EQ(m_parent->GetComponent<Component>(), &m_parent->GetTransform());

  EXPECT_FALSE(m_child->GetComponent<Square>());
  EXPECT_FALSE(m_child->GetComponent<PlainSquare>());
  EXPECT_FALSE(m_child->GetComponent<Coloured>());
  EXPECT_FALSE(m_child->GetComponent<Label>());
  EXPECT_EQ(m_child->GetComponentInParent<Label>(), label);
  EXPECT_THAT(m_parent->GetComponentsInChildren<Shape>(), ElementsAre(plain, shape));
  EXPECT_THAT(m_parent->GetComponentsInChildren<Square>(), ElementsAre(plain));
}

TEST_F(GameObjectTest, UnloadingASceneSparesPersistentObjects) {
  // Adopting takes the child out of its parent's scene, so the parent's end does not take it
  // along.
  Scene::Persistent().Adopt(*m_child);
  m_parent->GetScene()->Unload();
  EXPECT_FALSE(m_parent);
  EXPECT_EQ(Scene::FindComponent<HookRecorder>(), m_childRecorder);
}

}  // namespace
}  // namespace engine
