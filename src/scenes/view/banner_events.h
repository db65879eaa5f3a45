#pragma once

#include "scenes/view/view_event.h"

namespace tunora {

class BannerDTO;

/// What a tapped banner, on the home screen or over the song list, asks of its scene.
namespace BannerEvent {
inline constexpr ViewEvent<Shared<BannerDTO>> JumpScene{"JumpSceneByBanner"};
inline constexpr ViewEvent<Shared<BannerDTO>> DispNotice{"DispNoticeByBanner"};
}  // namespace BannerEvent

}  // namespace tunora
