/*
 * Answers false at once, with no device call and no state.
 */
#include "foundation/device/review_controller.h"

namespace tunora::ReviewController {

bool RequestReview() { return false; }

}  // namespace tunora::ReviewController
