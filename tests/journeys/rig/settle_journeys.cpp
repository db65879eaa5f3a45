#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

// The screen stands still once what moves on a way that ends has arrived; what moves without end holds nothing up,
// and a wait that runs out names what is still on its way.
JOURNEY(rig, the_screen_stands_still_once_its_tweens_have_ended_but_not_for_an_endless_one) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Settle();
    const Ref<GameObject> mover = GameObject::Create("Mover");

    Tweens::Move(mover->GetTransform(), {100, 0, 0}, 1);
    double start = Time::Real();
    player.Settle();
    EXPECT_GE(Time::Real() - start, 1 - 1e-6) << "not before the way's end";
    EXPECT_LT(Time::Real() - start, 1.2) << "and soon after it";
    EXPECT_EQ(mover->GetTransform().LocalPosition(), Vec3(100, 0, 0));

    const Tween pulse = Tweens::Scale(mover->GetTransform(), 2.f, 0.5f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    start = Time::Real();
    player.Settle();
    EXPECT_EQ(Time::Real(), start) << "an endless pulse looks the same at any moment";
    pulse.Kill();

    Tweens::MoveX(mover->GetTransform(), 0, 5);
    EXPECT_THAT([&] { player.Settle(0.5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a tween at " + mover->Path())));
  });
}

}  // namespace tunora::journey
