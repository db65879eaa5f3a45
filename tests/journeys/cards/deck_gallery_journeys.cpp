/*
 * Plays one journey through the deck carousel in a scene of its own, where the journey does the
 * page's part. It fills the editable decks from the login, empties one and loads the cards' packs
 * before the list is built. The tabs and the list know each other only through the handlers set
 * here: a tab click slides the list, and the list's slide callback moves the tab cursor. What the
 * panels report is gathered in local vectors and compared with the deck data.
 */
#include "foundation/localization/localization_manager.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/deck/order_formation_list.h"
#include "screens/cards/deck/order_header.h"
#include "screens/cards/status/order_status_dialog.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the deck carousel of the formation screen, which nothing else shows yet.
class DeckGallery : public UISceneBase {
  COMPONENT(DeckGallery, UISceneBase);

 public:
  // Finds children that are still switched off as well, and dereferences at once, so the scene
  // must hold a T.
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  template <class... Args, class Handler>
  void Handle(const ViewEvent<Args...>& event, Handler handler) {
    AddViewEventHandler(event, std::move(handler));
  }
  // Waiting steps the game until the preload task has ended, so panels built afterwards find their
  // packs there.
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
  // Each call opens a fresh clone and leaves the field's dialog as the pattern. The Invalid feel
  // type stands for no song, which is why the journey expects no TypeMatch row.
  void OpenStatus(const Shared<DeckDTO>& deck) {
    Clone(m_statusDialog, GetObject())
        ->Open(deck, IconBuilder(), OrderStatusParam::EnumMode::OrderEdit, MusicFeelTypes::Invalid);
  }

 private:
  Ref<OrderStatusDialog> m_statusDialog;
};

DESCRIBE(DeckGallery) { REQUIRED_FIELDS(m_statusDialog); }

namespace {

const PlayOptions IN_GALLERY{.firstScene = "DeckGallery"};

template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

JOURNEY(deck_gallery, formation_decks_wrap_jump_take_a_new_name_and_show_their_parameters) {
  Play(IN_GALLERY, [](Player& player) {
    DeckGallery& scene = *player.WaitFor("DeckGallery")->GetComponent<DeckGallery>();
    DeckProxy& decks = Proxy<DeckProxy>();
    const Shared<LoginDTO> login = Proxy<UserProxy>().LoginInfo();
    // Both deck lists that the carousel takes, EditableDecks and PutDecks, are read after this
    // call, so it comes first.
    decks.InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);
    // The third deck is emptied.
    constexpr int EMPTY = 2;
    // A null card clears a slot. This happens before the list is created, so the third panel is
    // built from an empty deck.
    for (const DeckDTO::CardIndex slot : DeckDTO::CardIndexes) decks.ChangeCard(EMPTY, static_cast<int>(slot), nullptr);
    PackPaths packs;
    for (const Shared<CardDTO>& card : login->Cards()) packs.push_back(card->AssetBundleName());
    scene.Load(player, packs);

    OrderFormationList& list = scene.The<OrderFormationList>();
    OrderHeader& tabs = scene.The<OrderHeader>();
    bool isCreated = false;
    std::vector<int> slides;
    std::vector<Ref<OrderFormationContent>> renames;
    std::vector<int64_t> held;
    // The handlers are in place before CreateOrderList, so the created event cannot slip by
    // unheard.
    scene.Handle(OrderListEvent::EVENT_ORDERLIST_CREATED, [&] { isCreated = true; });
    scene.Handle(OrderHeader::EVENT_ORDERHEADER_PAGECLICK, [&](int index) { list.PageSlide(index); });
    scene.Handle(OrderFormationContentEvent::EVENT_ORDERFORMATIONCONTENT_CHANGENAME,
                 [&](Ref<OrderFormationContent> panel) { renames.push_back(std::move(panel)); });
    scene.Handle(OrderContentEvent::EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS,
                 [&](Ref<SceneCardIcon> icon) { held.push_back(icon->CardDTO()->ID()); });
    scene.Handle(OrderContentEvent::EVENT_ORDERCONTENT_DETAIL, [&](Shared<DeckDTO> deck) { scene.OpenStatus(deck); });
    // A hold that goes on past the long press ends in a tap, with which the order page would change the card.
    scene.Handle(OrderContentEvent::EVENT_ORDERCONTENT_CARDCLICK, [](Shared<CardDTO>) {});
    list.CreateOrderList({
        .decks = decks.EditableDecks(),
        .putDecks = decks.PutDecks(),
        .iconBuilder = scene.IconBuilder(),
        .updateSlideCallback =
            [&](int index) {
              slides.push_back(index);
              tabs.ChangePage(index);
            },
        .serverTime = decks.ServerTime(),
    });
    // The callback tells of slides only: the record checked below begins with 1, not 0. The tabs
    // are therefore given their first page by hand.
    tabs.ChangePage(0);
    player.WaitUntil("the decks", [&] { return isCreated; });
    player.Shot("formation_decks");

    // Each panel is named, or numbered from 1 in the deck order.
    const auto names = Sight::FindAll("Strip/DeckName");
    // The loop below indexes the labels by deck, so a wrong count has to stop the journey here.
    ASSERT_EQ(names.size(), DeckDTO::DECK_LIMIT);
    for (int index = 0; index < DeckDTO::DECK_LIMIT; ++index) {
      const std::string& name = decks.PutDecks()[index].name;
      EXPECT_EQ(Sight::TextsOf(*names[index]),
                name.empty() ? LocalizationManager::GetText("common/deck_order", index + 1) : name);
    }

    const GameObject& empty = Sight::FindAll("Decks/Strip")[0]->Child(EMPTY);
    for (const char* stat : {"Total", "Spirit", "Technique", "Physical", "Tension", "Luck"})
      EXPECT_EQ(Sight::TextsOf(*empty.FindDeep(stat)->FindDeep("Value")), "---") << stat;
    EXPECT_EQ(Sight::TextsOf(*empty.FindDeep("SkillName")), "---");
    // The mask belongs to the empty deck alone; the first deck, which has cards, is the
    // counterpart.
    EXPECT_TRUE(empty.FindDeep("InfoMask")->IsActiveSelf());
    EXPECT_FALSE(Sight::FindAll("Decks/Strip")[0]->Child(0).FindDeep("InfoMask")->IsActiveSelf());

    // Ends only when the strip stands exactly at the deck's own position, so that the next tap
    // does not fall into a slide.
    const auto settle = [&](int index) {
      player.WaitUntil(fmt::format("the strip at deck {}", index),
                       [&] { return list.GlobalPos() == list.GetGlobalPos(index); });
    };
    player.Tap("DeckArrows/RightArrow");
    settle(1);
    // Tab names count from 1 and pages from 0: DeckTab10 slides to index 9, and the cursor then
    // reads 10 again.
    player.Tap("DeckTab10");
    settle(9);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "10");
    player.Tap("DeckArrows/RightArrow");
    settle(0);
    EXPECT_EQ(slides, (std::vector<int>{1, 9, 0})) << "past the last deck comes the first";

    player.Tap("Rename");
    ASSERT_EQ(renames.size(), 1);
    // The panel in view is the first deck's, so DeckIndex counts from 1, unlike the indexes of the
    // list.
    EXPECT_EQ(renames[0]->DeckIndex(), 1);
    // The rename event merely hands over the panel; the label changes because the journey calls
    // ShowName itself.
    renames[0]->ShowName("Aces");
    EXPECT_EQ(Sight::TextsOf(*names[0]), "Aces");

    const Ref<SceneCardIcon> leader = Sight::FindAll("Strip/CardSlot1")[0]->GetComponentInChildren<SceneCardIcon>();
    ASSERT_TRUE(leader);
    // A drag over no distance, held for 1.5, is a long press. It must report the leader's card
    // exactly once.
    player.DragAt(Sight::CenterOf(leader->Owner()), {}, 1.5);
    EXPECT_EQ(held, (std::vector<int64_t>{decks.EditableDecks()[0]->LeaderCard()->ID()}));

    // Away from a song the type bonus has no row, and a card's sum leaves it out.
    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.Shot("formation_status");
    for (const char* row : {"TypeMatch", "Battle", "Event"})
      EXPECT_FALSE(player.Sees(std::string("StatusDialog/") + row));
    const Shared<DeckDTO>& deck = decks.EditableDecks()[0];
    const Shared<CardDTO> card = deck->LeaderCard();
    // The second Sum is the leader's, and Value2 is the column of the B parameter.
    const auto leaderSum = Sight::FindAll("StatusDialog/Sum").at(1)->FindDeep("Value2");
    // The card's own value and both bonuses are added: 100, 10 and 5 would read 115.
    EXPECT_EQ(Sight::TextsOf(*leaderSum),
              std::to_string(card->ParameterB() + deck->GetCampBonusB(DeckDTO::CardIndex::Leader) +
                             deck->GetPlayerSkillBonusB(DeckDTO::CardIndex::Leader)));
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
  });
}

}  // namespace
}  // namespace tunora::journey
