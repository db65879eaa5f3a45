#pragma once

#include <string_view>

/// Turns the back key into a tap on whatever stands for going back on the present screen.
namespace tunora::AndroidBackKeyChecker {

/// True when the key went down in this frame and an object with that tag took it: the first whose middle is not
/// covered.
bool Check(std::string_view tagName);

}  // namespace tunora::AndroidBackKeyChecker
