/*
 * Describes the page type with no required fields or actions.
 */
#include "screens/events/valentine/event_valentine_page_manager.h"

namespace tunora {

DESCRIBE(EventValentinePageManager) {}

}  // namespace tunora
