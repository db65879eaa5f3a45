/*
 * Checks how icons made by a builder find their pictures when they stand outside the scene's
 * object tree. An icon asks the family that created it, the family's builder points at the current
 * view, and that view supplies the binder. The fixture builds this chain by hand, with the family
 * as a child of the builder.
 */
#include "scenes/icons/ui_icon_builder.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class TestScene : public BaseView {
 public:
  Shared<IAssetsBinder> AssetsBinder() override { return binder; }

  Shared<IAssetsBinder> binder;
};

class TestFamily : public IconFamily {
 public:
  using IconFamily::Create;
};

/// A builder as the menu scenes make it: inactive, outside every scene, and pointed at the current one.
class IconFamilyTest : public EngineTest {
 protected:
  IconFamilyTest() {
    m_scene->binder = MakeShared<tunora::AssetsBinder>(m_scene->GetObject(), "scene");
    m_builder->SetRootView(m_scene);
    // Finding a family has to work while its builder is inactive.
    m_builder->GetObject()->SetActive(false);
  }

  Ref<TestScene> m_scene = GameObject::Create("Scene")->AddComponent<TestScene>();
  Ref<UIIconBuilder> m_builder = GameObject::Create("IconBuilder")->AddComponent<UIIconBuilder>();
  // Members are built in order of declaration, so this has to stay below the builder whose object
  // it takes as parent.
  Ref<TestFamily> m_family = GameObject::Create("Family", m_builder->GetObject())->AddComponent<TestFamily>();
};

TEST_F(IconFamilyTest, AnIconOutsideAnySceneTakesItsPicturesFromTheCurrentOneThroughItsFamily) {
  ASSERT_EQ(GetIconFamily<TestFamily>(m_builder), m_family);
  const auto source = GameObject::Create("Template", m_family->GetObject());
  source->AddComponent<CommonIcon>();
  // The shelf has no parent, so walking up from the icon would reach no scene.
  const auto shelf = GameObject::Create("Shelf");

  const Ref<CommonIcon> icon = m_family->Create<CommonIcon>(source, shelf);
  EXPECT_EQ(icon->GetObject()->Parent(), shelf);
  EXPECT_EQ(icon->AssetsBinder(), m_scene->binder);

  const auto next = GameObject::Create("NextScene")->AddComponent<TestScene>();
  next->binder = MakeShared<tunora::AssetsBinder>(next->GetObject(), "next scene");
  // The icon already exists here, so it must not hold on to the binder it got first.
  m_builder->SetRootView(next);
  EXPECT_EQ(icon->AssetsBinder(), next->binder);
}

TEST_F(IconFamilyTest, AFamilyThatTheLayoutLeavesOutIsNamed) {
  // The exception carries the type's name, which tells whoever edits the layout which family to
  // add.
  EXPECT_THAT([&] { GetIconFamily<SongIconBuilder>(m_builder); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("SongIconBuilder")));
}

}  // namespace
}  // namespace tunora
