#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/shared.h"
#include "foundation/async/answer.h"

namespace tunora {

class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;

/// A figure that a page asks its scene (a ChibiCharaSceneBase) to build.
struct ChibiFigureOrder {
  /// None for the figure's own.
  Shared<CostumeDetailMasterDTO> costume;
  Shared<CharacterMasterDTO> character;
  std::vector<std::string> motionNames;
  std::string animatorBaseName;
  /// Under which the scene keeps the figure's packs, until the next figure of that key.
  std::string key;
};

/// The scene's build of an ordered figure, which the page awaits: none when the build fails; it fails when a newer
/// order overtakes it.
using ChibiFigureBuild = std::function<Answer<Ref<ChibiCharaBase>>(ChibiFigureOrder order)>;

/// The orders of figures that wait for a scene's builds, the newest only: an order takes the place of the one that
/// waits, whose answer then fails. The scene takes the one that waits when it is free to build it, and gives the
/// answer its figure, or drops the order unanswered, which fails its answer as well.
template <class Order, class Figure = Ref<ChibiCharaBase>>
class ChibiFigureOrders {
 public:
  struct Taken {
    Order order;
    Action<Figure> give;
  };

  Answer<Figure> Place(Order order) {
    Answer<Figure> figure;
    m_waiting = Taken{std::move(order), figure.Setter()};
    return figure;
  }
  bool IsWaiting() const { return m_waiting.has_value(); }
  std::optional<Taken> Take() { return std::exchange(m_waiting, std::nullopt); }

 private:
  std::optional<Taken> m_waiting;
};

}  // namespace tunora
