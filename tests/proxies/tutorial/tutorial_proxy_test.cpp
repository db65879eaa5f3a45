/*
 * Checks which tutorial steps the client remembers by itself and which wait for the server's
 * consent. Both tests quit the client and ask the proxy again, so that the last answers come from
 * what was kept.
 */
#include "proxies/tutorial/tutorial_proxy.h"

#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class TutorialProxyTest : public ProxyTest {
 protected:
  // Replaces the base set-up with nothing, as the terms are asked for before any login.
  void SetUp() override {}
  TutorialProxy& Tutorial() { return Proxy<TutorialProxy>(); }
};

TEST_F(TutorialProxyTest, TheTermsAreAskedForUntilTheyAreAccepted) {
  EXPECT_TRUE(Tutorial().IsDuringTutorialForTitle());
  EXPECT_TRUE(Tutorial().NeedsToTosAgreement());
  Tutorial().AgreeTos();
  QuitClient();
  EXPECT_FALSE(Tutorial().NeedsToTosAgreement());
}

TEST_F(TutorialProxyTest, AStatusIsStoredOnlyOnceTheServerHasTakenIt) {
  LogIn();
  const auto user = Proxy<UserProxy>().LoginInfo()->User();
  ASSERT_TRUE(user->IsDuringTutorial());
  const TutorialStatuses before = user->TutorialStatus();

  // A blank name gives a message and leaves the status as it was.
  EXPECT_NE(*Await(Tutorial().UpdateUserName(user, " ")), "");
  EXPECT_TRUE(Tutorial().EqualsTutorialStatusForTitle(before));

  Server().FailNext("/api/tutorials", 500);
  // The same pending result outlives the failure: the status has not moved after the 500, and the
  // retry completes it with an empty message.
  const auto accepted = Tutorial().UpdateUserName(user, "Robin");
  const Failure failure = AwaitFailure();
  EXPECT_EQ(user->TutorialStatus(), before);
  failure.retry();
  EXPECT_EQ(*Await(accepted), "");
  EXPECT_EQ(user->Name(), "Robin");
  EXPECT_EQ(user->TutorialSceneName(), SceneName::TransitionToHome);

  QuitClient();
  EXPECT_FALSE(Tutorial().IsDuringTutorialForTitle()) << "known before any login";
}

}  // namespace
}  // namespace tunora
