// What the view-event check is given: each line that it must reject ends in "rejected", and it must reject nothing
// else. The file is never compiled, and keeps its declarations spread over lines as they are written.

// clang-format off

// The first declaration of each text and types stands; one of the same text with other arguments is another event.
namespace GachaEvent {
inline constexpr ViewEvent<int, std::string> Picked{"Picked"};
inline constexpr ViewEvent<std::string, int> PickedBackwards{"Picked"};
inline constexpr ViewEvent<int> PickedCount{"Picked"};
inline constexpr ViewEvent<> Closed{"Closed"};
inline constexpr ViewEvent<Ref<BaseView>> Tapped{"Tapped"};
inline constexpr ViewEvent<Rarity, Action<int, bool>> Drawn{"Drawn"};
// Only in a comment: inline constexpr ViewEvent<> Again{"Closed"};
}  // namespace GachaEvent

// Another feature's declarations of the same events, however they are written, reach the first ones' handlers.
namespace ShopEvent {
inline constexpr ViewEvent<int, std::string> Picked{"Picked"};       // rejected
inline constexpr ViewEvent<int, ::std::string> PickedAlso = {"Picked"};  // rejected
inline constexpr ViewEvent<> ShopClosed{"Closed"};                   // rejected
inline constexpr ViewEvent<Ref<tunora::BaseView>> Tapped{"Tapped"};  // rejected
inline constexpr ViewEvent<Rarity,                                   // rejected
                           Action<int, bool>>
    Drawn{
        "Drawn"};
inline constexpr ViewEvent<> ShopOpened{"Opened"};
inline constexpr ViewEvent<int> Tapped2{"Tapped"};
}  // namespace ShopEvent

// As a member of the view that raises it, and as an array of events, one for each of a row of buttons.
class ShopTop {
  static constexpr ViewEvent<> EVENT_CLOSE{"Closed"};  // rejected
  static constexpr ViewEvent<> EVENT_OPEN{"ShopTopOpened"};
  static constexpr ViewEvent<Shared<CardDTO>> TABS[] = {{"Tab1"}, {"Tab2"},
                                                        {"Tab1"}};  // rejected
  static constexpr ViewEvent<> BUTTONS[] = {{"Opened"}, {"Button2"}};  // rejected
};

// What holds an event, or takes one, declares none.
class Picker {
  ViewEvent<int, std::string> picked;
  void Listen(ViewEvent<> event);
};
// clang-format on
