#pragma once

namespace tunora::ReviewController {

/// Asks the device for its in-app store-review prompt, and says whether it was shown. A desktop has none, so nothing
/// is shown and the caller offers its own.
bool RequestReview();

}  // namespace tunora::ReviewController
