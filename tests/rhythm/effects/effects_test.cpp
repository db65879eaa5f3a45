/*
 * Checks that effects are reused before new ones are made, and pins the size and some codes of the
 * effect file table.
 */
#include "rhythm/effects/effect_pool.h"
#include "rhythm/effects/musical_types.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using PlayEffects = EngineTest;

TEST_F(PlayEffects, APoolGrowsOnlyWhenNothingIsFree) {
  const Ref<GameObject> parent = GameObject::Create("Effects");
  // The pool starts with two effects, so the third Take adds a child.
  EffectPool pool(MakeShared<Prefab>(GameObject::Assemble("Spark")), parent, 2);
  const Ref<GameObject> first = pool.Take();
  pool.Take();
  EXPECT_EQ(parent->ChildCount(), 2);
  pool.Take();
  // Switching an effect off is what hands it back to the pool.
  first->SetActive(false);
  EXPECT_EQ(pool.Take(), first);
  EXPECT_EQ(parent->ChildCount(), 3);
}

TEST_F(PlayEffects, EveryEffectHasItsFileCode) {
  const auto table = MusicalTypes::CreateNormalEffectFileTable();
  EXPECT_EQ(table.size(), 75u);
  EXPECT_EQ(table.at("p_stay"), "29_7001_4001");
  EXPECT_EQ(table.at("p_Spstay_jumpsmash"), "29_7001_4011");
  EXPECT_EQ(table.at("e_jumpvolley"), "29_7001_4137");
  EXPECT_EQ(table.at("g_gallery"), "29_7001_4201");
}

}  // namespace
}  // namespace tunora
