/*
 * Checks which deck line OrderVoice speaks for a card and when it speaks it. A request hands over
 * two callbacks: one starts loading the voice pack and leaves its setter in `loaded`, the other
 * notes the cue sheet and cue in `played`. A line is heard only after both PlayVoice and `loaded`
 * have been called, in either order, and the frames stepped afterwards give the component time to
 * act.
 */
#include "screens/cards/deck/order_voice.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Index = DeckDTO::CardIndex;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the voice player was asked for: the cue sheet and the cue.
using Played = std::vector<std::pair<std::string, std::string>>;

class OrderVoiceTest : public EngineTest {
 protected:
  // "ace" has a leader line, a member line and a home line, and the home line must not turn up in
  // a deck. "shy" has a character master but no voices, which makes it the silent case.
  OrderVoiceTest() {
    m_masters.Add(CharacterMasterVO{.code = "ace", .file_name = "ch_0101"});
    m_masters.Add(CharacterMasterVO{.code = "shy", .file_name = "ch_0102"});
    m_masters.Add(VoiceMasterVO{.code = "ace_lead", .character_master_code = "ace", .is_deck_leader1 = true});
    m_masters.Add(VoiceMasterVO{.code = "ace_join", .character_master_code = "ace", .is_deck_member2 = true});
    m_masters.Add(VoiceMasterVO{.code = "ace_home", .character_master_code = "ace", .is_home = true});
  }

  // The card finds its owner through the lambda, which returns this one character for whatever id
  // it is asked. The lambda holds the owner by shared pointer, so the character lives on after
  // this method returns.
  Shared<CardDTO> CardOf(const std::string& character) {
    auto owner = MakeShared<CharacterDTO>();
    owner->SetVO(MakeShared<CharacterVO>(CharacterVO{.id = 1, .character_master_code = character}), m_masters);
    auto card = MakeShared<CardDTO>();
    card->SetVO(MakeShared<CardVO>(CardVO{.id = 1, .character_id = 1}), m_masters, [owner](int64_t) { return owner; });
    return card;
  }

  /// Asks for the card's voice; the pack is loaded when `loaded` is called.
  void Request(const Shared<CardDTO>& card, Index slot) {
    m_voice->RequestVoice(
        card, slot,
        [this](Shared<CardDTO>) {
          Answer<> pack;
          // Each request overwrites `loaded`, so a test can finish only the pack that was asked
          // for last.
          loaded = pack.Setter();
          return pack;
        },
        [this](std::string sheet, std::string cue, Action<>) { played.emplace_back(sheet, cue); });
  }

  FakeMasters m_masters;
  Ref<OrderVoice> m_voice = GameObject::Create("Voice")->AddComponent<OrderVoice>();
  Action<> loaded;
  Played played;
};

TEST_F(OrderVoiceTest, ALeaderSpeaksALeaderLineAndASupporterAMemberLineOnceTheirPackIsIn) {
  Request(CardOf("ace"), Index::Leader);
  m_voice->PlayVoice();
  StepFrames(3);
  EXPECT_THAT(played, IsEmpty()) << "the pack is still on its way";
  loaded();
  StepFrames(2);
  EXPECT_THAT(played, ElementsAre(std::pair{"c0101_common", "ace_lead"}));

  played.clear();
  // This time the pack arrives before PlayVoice. The slot is Support3, yet the line marked
  // is_deck_member2 serves it.
  Request(CardOf("ace"), Index::Support3);
  loaded();
  m_voice->PlayVoice();
  m_voice->PlayVoice();
  StepFrames(3);
  EXPECT_THAT(played, ElementsAre(std::pair{"c0101_common", "ace_join"})) << "one request speaks once";
}

TEST_F(OrderVoiceTest, ACharacterWithoutDeckLinesStaysSilentAndANewRequestReplacesTheOld) {
  Request(CardOf("shy"), Index::Leader);
  loaded();
  m_voice->PlayVoice();
  StepFrames(2);
  EXPECT_THAT(played, IsEmpty());

  Request(CardOf("shy"), Index::Leader);
  // Replaces the request for "shy" before its pack is in, so the single `loaded` call below
  // belongs to "ace".
  Request(CardOf("ace"), Index::Leader);
  loaded();
  m_voice->PlayVoice();
  StepFrames(2);
  EXPECT_THAT(played, ElementsAre(std::pair{"c0101_common", "ace_lead"}));
  m_voice->PlayVoice();
  StepFrames(2);
  EXPECT_EQ(played.size(), 1) << "nothing is left to say";
}

TEST_F(OrderVoiceTest, AVoiceAskedForWhileAnotherLoadsSpeaksInItsPlace) {
  Request(CardOf("shy"), Index::Leader);
  // The only PlayVoice of this test comes while "shy" is the current request. The wish to play has
  // to outlive the change of request, or "ace" would stay silent below.
  m_voice->PlayVoice();
  StepFrames(2);
  Request(CardOf("ace"), Index::Leader);
  StepFrames(2);
  EXPECT_THAT(played, IsEmpty());
  loaded();
  StepFrames(2);
  EXPECT_THAT(played, ElementsAre(std::pair{"c0101_common", "ace_lead"}));
}

}  // namespace
}  // namespace tunora
