#pragma once

/// The view events of the account transfer. Texts travel as std::string.
namespace tunora::InheritanceEvent {

/// With the error's text on the title, and with nothing in the menu.
inline constexpr char NotInputCorrectly[] = "NotInputCorrectly";
inline constexpr char Copy[] = "Copy";
inline constexpr char DeleteManager[] = "DeleteManager";
/// With the code and the password.
inline constexpr char CheckInheritanceData[] = "CheckInheritanceData";
/// With the password.
inline constexpr char IssueInheritanceCode[] = "IssueInheritanceCode";
/// For the title: this device has another account now.
inline constexpr char Restart[] = "Restart";

}  // namespace tunora::InheritanceEvent
