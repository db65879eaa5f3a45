#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_base_parts.h"

namespace tunora {

/// The body of a room figure of that code, put together from the base head and body with the room's animator, as
/// the figure builder puts one together, with no clips of its own.
inline Ref<ChibiCharaBase> RoomFigureBody(int code) {
  const auto load = [](const std::string& name) { return Resources::Load<Prefab>("ChibiChara/Base/" + name); };
  const auto body = Instantiate<ChibiCharaBase>(load("ChibiCharaBase"));
  body->UnitSetup(Instantiate<ChibiCharaBaseParts>(load("new_base_head")), nullptr, nullptr,
                  Instantiate<ChibiCharaBaseParts>(load("new_base_body")), 0);
  body->SetBaseAnimatorController(
      Resources::Load<AnimatorController>("ChibiChara/Base/BaseAnimations/Camp/base_animator"));
  body->SetChibiCharaCode(code);
  return body;
}

}  // namespace tunora
