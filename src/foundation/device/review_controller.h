#pragma once

namespace tunora::ReviewController {

/// Whether an in-app review was shown. The game never shows one, so the caller asks in its own way.
inline bool RequestReview() { return false; }

}  // namespace tunora::ReviewController
