#pragma once

namespace tunora {

/// What a figure does on the stage. The names are those of the states of the figures' base animator "Musical".
NAMED_ENUM(AnimeType, Stay, Fatigue, SpecialStay, RightShot, LeftShot, Smash, JumpSmash, Advance, Back, RightJump,
           LeftJump, Ahead, Volley, JumpVolley, Preshot, Serve, RightNotReach, LeftNotReach, RightRun, LeftRun, Blowoff,
           BigBlowoff, Regret, Joy, Gallery, SpecialSkill, SpecialReceive, Tired, SpecialSkill1, SpecialSkill2,
           SpecialSkill3, SpecialSkill4, SpecialSkill5, SpecialReceive1, SpecialReceive2, SpecialReceive3,
           SpecialReceive4, SpecialReceive5, Num, Empty = 9999);

constexpr bool IsLoopAnim(AnimeType type) {
  using enum AnimeType;
  return type == Stay || type == RightRun || type == LeftRun || type == Gallery || type == Tired || type == Empty;
}

}  // namespace tunora
