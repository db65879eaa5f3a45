/*
 * Edits the player's profile through ProfileProxy and checks it from outside, through the profile
 * shown for the player's display code. Load comes before the card and title calls in each test
 * that uses them. The rest covers the title filters, the costumes that the server refuses for a
 * card and the longest comment it takes.
 */
#include "proxies/profile/profile_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class ProfileTest : public CardsTest {
 protected:
  ProfileProxy& Editor() { return Proxy<ProfileProxy>(); }

  Shared<ProfileDTO> Load() { return *Await(Editor().RequestUserProfile()); }

  static std::vector<std::string> Codes(const ProfileProxy::DecorationList& masters) {
    std::vector<std::string> codes;
    for (const auto& master : masters) codes.push_back(master->Code());
    return codes;
  }
};

TEST_F(ProfileTest, TheChosenCardAndTitlesAreWhatOthersSee) {
  Give({{"CardMaster", "card_4201", 1}, {"DecorationMaster", "deco_expert", 1}});
  const auto profile = Load();
  const auto cards = Editor().CreateAllProfileCard(*Login());
  // One held card gives two entries, told apart by the end of the key: _0 for the plain picture
  // and _1 for the awakened one.
  EXPECT_EQ(cards.at(0)->GetKey(), "card_4201_0");
  EXPECT_EQ(cards.at(1)->GetKey(), "card_4201_1");
  EXPECT_EQ(Editor().GetFilteredCard({1}).size(), 3u) << "the first school's starting cards";

  ASSERT_TRUE(Await(Editor().RequestUpdateCard(cards[0], cards[0]->CostumeMaster()->Code())));
  // The middle slot is left empty on purpose. After the update the title from the third slot
  // stands at index 1, so the gap has been closed.
  const ProfileDTO::Slots slots{Editor().DecorationDic().at("deco_expert"), nullptr, profile->Decorations()[0]};
  ASSERT_TRUE(Await(Editor().RequestUpdateDecoration(slots, profile)));
  EXPECT_EQ(profile->Decorations()[1]->DecorationMasterCode(), "deco_rookie");

  // Fetched by display code, so it shows what the server stored and not what the editor holds.
  const auto shown = *Await(Editor().RequestShowProfile(Login()->User()->DisplayCode()));
  EXPECT_EQ(shown->CardMaster()->Code(), "card_4201");
  EXPECT_THAT(Codes(shown->DecorationMasters()), ElementsAre("deco_expert", "deco_rookie"));
}

TEST_F(ProfileTest, TitlesAreFilteredByOwnershipAndSchool) {
  Give({{"DecorationMaster", "deco_emberhill", 1}});
  Load();
  // Key 1 asks for titles that are held and key 2 for those that are not; with neither, as in {3,
  // 4, 5}, nothing matches. The keys from 3 on narrow by school, and an unknown one such as 99
  // changes nothing.
  const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
      {{}, {}},
      {{3, 4, 5}, {}},
      {{1, 3}, {"deco_rookie"}},
      {{1, 4, 5}, {"deco_emberhill"}},
      {{2, 4, 5, 99}, {"deco_harbourlight"}},
  };
  for (const auto& [keys, codes] : cases) EXPECT_EQ(Codes(Editor().GetFilteredDecorations(keys)), codes);
  auto normal = Editor().DecorationMasters();
  // Leaves the normal titles in their order, since the comparison below is for equal lists, not
  // only equal contents.
  std::erase_if(normal,
                [](const auto& master) { return master->ViewType() != DecorationMasterDTO::EViewType::NORMAL; });
  EXPECT_EQ(Editor().GetFilteredDecorations(Editor().DecorationFilters()), normal) << "limited titles are apart";
}

TEST_F(ProfileTest, TheFigureWearsOnlyItsOwnKindOfCostumeAndAnAwakenedPictureNeedsAnAwakenedCard) {
  Give({{"CardMaster", "card_4201", 1}});
  Load();
  const auto cards = Editor().CreateAllProfileCard(*Login());
  const Shared<ProfileCardDTO>& plain = cards.at(0);
  const Shared<ProfileCardDTO>& awakened = cards.at(1);
  ASSERT_TRUE(awakened->IsProfileAwake());
  const std::string character = plain->CardMaster()->CharacterMaster()->Code();
  // Takes what follows the first underscore: "chara_0201" would give "0201", and so the jersey
  // "costume_38_0201_0001".
  const std::string number = character.substr(character.find('_') + 1);
  const std::string jersey = "costume_38_" + number + "_0001";
  const std::pair<Shared<ProfileCardDTO>, std::string> refused[] = {
      {plain, "costume_" + number + "_01"},  // the 2D model's, which leaves the figure without parts
      {awakened, jersey},                    // the card has not been awakened
  };
  // A refusal has to show twice, as a failure with a message and as an answer that comes to
  // nothing once no retry is taken.
  for (const auto& [card, costume] : refused) {
    const auto saved = Editor().RequestUpdateCard(card, costume);
    EXPECT_FALSE(AwaitFailure().message.empty()) << costume;
    EXPECT_FALSE(Await(saved)) << costume;
  }
  // The jersey refused for the awakened picture is accepted for the plain one, so it was the
  // picture and not the costume that was turned down.
  EXPECT_TRUE(Await(Editor().RequestUpdateCard(plain, jersey)));
}

TEST_F(ProfileTest, ACommentMayBeAsLongAsTheKeyboardLetsIt) {
  // Gives the text of the refusal, which is empty when the comment is accepted: 100 characters
  // pass and 101 do not.
  const auto refusal = [this](const std::string& comment) {
    return *Await(Proxy<UserProxy>().RequestUserStatus("Ace", comment));
  };
  EXPECT_EQ(refusal(std::string(100, 'x')), "");
  EXPECT_NE(refusal(std::string(101, 'x')), "");
}

}  // namespace
}  // namespace tunora
