#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/shop_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/user_vo.h"

// The shops of the item events, where event items buy rewards, and the event-less shop of auto tickets. Both answer at
// one address: a list names the event type of the auto tickets or an event; an exchange names a row, which belongs to
// an event or to none.
namespace tunora::local {
namespace {

/// The event type under which the client asks for the auto tickets, whose rows belong to no event.
constexpr int AUTO_TICKET_EVENT_TYPE = 100;
/// Story codes are a chapter's prefix of this length and then the episode's number.
constexpr size_t STORY_PREFIX = 14;

/// How often the player has exchanged each row, by the row's code.
struct EventShopState {
  std::map<std::string, int> exchanged;
  RECORD_FIELDS(exchanged)
};

bool SellsAutoTickets(const Call& call, const EventShopMasterVO& product) {
  return product.gain_master_code == AUTO_TICKET && product.event_master_code.empty() && IsReleased(product, call.now);
}

AutoTicketListVO ListAutoTickets(Call& call) {
  Require(call.Int("event_type") == AUTO_TICKET_EVENT_TYPE, "That shop is closed.");
  AutoTicketListVO list{
      .ticket = MakeShared<AutoTicketInfoVO>(AutoTicketInfoVO{AUTO_TICKET, ItemCount(call.Me(), AUTO_TICKET)})};
  for (const auto& product : call.masters.All<EventShopMasterVO>()) {
    if (!SellsAutoTickets(call, product)) continue;
    list.shop_items.push_back(MakeShared<AutoTicketProductVO>(AutoTicketProductVO{product.code}));
  }
  return list;
}

ExchangedAutoTicketVO ExchangeAutoTickets(Call& call, const EventShopMasterVO& product) {
  Player& player = call.Me();
  const int64_t count = call.Int("count");
  Require(SellsAutoTickets(call, product) && count > 0, "That is not for sale.");
  Require(HasRoomFor(player, AUTO_TICKET, product.gain_quantity * count), "You cannot hold any more tickets.");
  for (const auto* price : call.masters.Where(&EventShopDetailMasterVO::event_shop_master_code, product.code)) {
    PayItem(player, price->required_item_master_code, price->required_item_quantity * count);
  }
  AddItem(player, AUTO_TICKET, product.gain_quantity * count);
  const PulseGemUpdatedVO gems = PulseGems(player);
  return {.ticket = MakeShared<AutoTicketVO>(AutoTicketVO{AUTO_TICKET, ItemCount(player, AUTO_TICKET)}),
          .free_pulse_gem = gems.free_pulse_gem,
          .paid_pulse_gem = gems.paid_pulse_gem,
          .monthly_billing = gems.monthly_billing};
}

/// The event whose shop is open: from its start until its results are no longer shown.
const EventMasterVO& OpenShopEvent(const Call& call, const std::string& code) {
  const auto* event = call.masters.Find<EventMasterVO>(code);
  Require(event && event->start_at <= call.now && call.now <= event->result_end_at, "That exchange is closed.");
  return *event;
}

int Exchanged(Player& player, const EventShopMasterVO& product) {
  const auto& exchanged = player.State<EventShopState>().exchanged;
  const auto found = exchanged.find(product.code);
  return found == exchanged.end() ? 0 : found->second;
}

EventShopVO ListEventShop(Call& call, const std::string& category) {
  const EventMasterVO& event = OpenShopEvent(call, call.Text("event_master_code"));
  EventShopVO shop;
  for (const auto* product : call.masters.Where(&EventShopMasterVO::event_master_code, event.code)) {
    if (!IsReleased(*product, call.now) || (!category.empty() && product->gain_category != category)) continue;
    const int exchanged = Exchanged(call.Me(), *product);
    shop.shop_items.push_back(
        MakeShared<EventShopItemVO>(EventShopItemVO{product->code, exchanged, exchanged < product->exchange_limit}));
  }
  return shop;
}

Json ListProducts(Call& call) {
  if (call.Has("event_type")) return ToJson(ListAutoTickets(call));
  return ToJson(ListEventShop(call, {}));
}

EventShopVO ListCategory(Call& call) {
  const std::string category = call.Text("category");
  Require(!category.empty(), "That exchange is closed.");
  return ListEventShop(call, category);
}

/// A story is exchanged in its order: the one before it in its chapter, when there is one, must be unlocked first.
void RequirePreviousStory(Player& player, const EventShopMasterVO& product) {
  const std::string& code = product.gain_master_code;
  if (product.gain_category != Category::STORY || code.size() <= STORY_PREFIX) return;
  const std::string digits = code.substr(STORY_PREFIX);
  if (!std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) return;
  const int episode = std::stoi(digits);
  if (episode <= 0) return;
  const std::string previous = fmt::format("{}{:04}", code.substr(0, STORY_PREFIX), episode - 1);
  const auto* story = player.world.masters.Find<StoryMasterVO>(previous);
  Require(!story || IsStoryUnlocked(player, *story), "Read the story before this one first.");
}

EventShopExchangeVO ExchangeEventProduct(Call& call, const EventShopMasterVO& product) {
  Player& player = call.Me();
  OpenShopEvent(call, product.event_master_code);
  Require(IsReleased(product, call.now), "That is not for sale.");
  const int64_t count = call.Id("count");
  const int exchanged = Exchanged(player, product);
  Require(count >= 1 && count <= product.exchange_limit - exchanged, "You cannot exchange that many.");
  RequirePreviousStory(player, product);

  const auto prices = call.masters.Where(&EventShopDetailMasterVO::event_shop_master_code, product.code);
  for (const auto* price : prices) {
    Require(ItemCount(player, price->required_item_master_code) >= price->required_item_quantity * count,
            "You do not have enough items for that.");
  }
  for (const auto* price : prices) {
    PayItem(player, price->required_item_master_code, price->required_item_quantity * count);
  }
  RewardVO reward = RewardOf(product);
  reward.gain_quantity *= static_cast<int>(count);
  Require(reward.gain_category != Category::ITEM || HasRoomFor(player, reward.gain_master_code, reward.gain_quantity),
          "You cannot hold any more of that.");
  Grant(player, reward);
  player.State<EventShopState>().exchanged[product.code] = exchanged + static_cast<int>(count);

  EventShopExchangeVO answer{
      .exchanged_shop = MakeShared<EventShopExchangedVO>(EventShopExchangedVO{product.code, exchanged + int(count)})};
  for (const auto* price : prices) {
    const std::string& item = price->required_item_master_code;
    answer.used_materials.push_back(
        MakeShared<EventShopUsedItemVO>(EventShopUsedItemVO{item, ItemCount(player, item)}));
  }
  return answer;
}

Json Exchange(Call& call) {
  const auto& product = call.masters.Get<EventShopMasterVO>(call.Text("event_shop_master_code"));
  if (product.event_master_code.empty()) return ToJson(ExchangeAutoTickets(call, product));
  return ToJson(ExchangeEventProduct(call, product));
}

const Routes ROUTES{Get("/api/event_shops", ListProducts), Get("/api/event_shops/specific_list", ListCategory),
                    Put("/api/event_shops", Exchange)};

}  // namespace
}  // namespace tunora::local
