#pragma once

#include "scenes/view/view_event.h"

/// The view events of the account transfer. Texts travel as std::string.
namespace tunora::InheritanceEvent {

/// With the error's text, on the title.
inline constexpr ViewEvent<std::string> NotInputCorrectly{"NotInputCorrectly"};
/// A password too short, in the menu.
inline constexpr ViewEvent<> PasswordTooShort{"PasswordTooShort"};
inline constexpr ViewEvent<> Copy{"Copy"};
/// The transfer's dialog was cancelled: its manager goes.
inline constexpr ViewEvent<> InheritanceClosed{"InheritanceClosed"};
/// With the code and the password.
inline constexpr ViewEvent<std::string, std::string> CheckInheritanceData{"CheckInheritanceData"};
/// With the password.
inline constexpr ViewEvent<std::string> IssueInheritanceCode{"IssueInheritanceCode"};
/// For the title: this device has another account now.
inline constexpr ViewEvent<> Restart{"Restart"};

}  // namespace tunora::InheritanceEvent
