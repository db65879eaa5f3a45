#include "proxies/inheritance/inheritance_proxy.h"
#include "records/inheritance/inheritance_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr char PASSWORD[] = "open sesame";
constexpr char WRONG[] = "The code or the password is wrong.";
constexpr char CODE_LOCKED[] = "This code is locked after too many wrong tries. Please try again in 60 minutes.";
constexpr char DEVICE_LOCKED[] =
    "Transferring from this device is locked after too many wrong tries. Please try again in 60 minutes.";

/// An account's code, and devices that guess its password.
class TransferTest : public ProxyTest {
 protected:
  void SetUp() override {
    LogIn();
    const auto issued = Await(Proxy<InheritanceProxy>().IssueInheritanceCode(PASSWORD));
    ASSERT_EQ(issued->error, "");
    m_code = issued->code;
  }

  void LogInOn(const std::string& device) {
    QuitClient();
    UseDevice(device);
    LogIn();
  }

  /// The user's id, or the refusal that the transfer page shows.
  std::string TakeOver(const std::string& code, const std::string& password) {
    const auto moved = Await(Proxy<InheritanceProxy>().RequestInheritance(Root().UniqueId(), code, password));
    return moved->error.empty() ? moved->account->UserId() : moved->error;
  }

  std::string m_code;
};

TEST_F(TransferTest, AFewWrongPasswordsLockTheCodeForAnHourEvenToTheRightOne) {
  LogInOn("guesser");
  for (int guess = 1; guess < 5; ++guess) EXPECT_EQ(TakeOver(m_code, fmt::format("guess {}", guess)), WRONG) << guess;
  EXPECT_EQ(TakeOver(m_code, "guess 5"), CODE_LOCKED);
  EXPECT_EQ(TakeOver(m_code, PASSWORD), CODE_LOCKED);

  // For any device.
  LogInOn("heir");
  EXPECT_EQ(TakeOver(m_code, PASSWORD), CODE_LOCKED);
  Server().AdvanceTime(59 * 60 + 30);
  EXPECT_EQ(TakeOver(m_code, PASSWORD),
            "This code is locked after too many wrong tries. Please try again in 1 minute.");
  Server().AdvanceTime(30);
  EXPECT_EQ(TakeOver(m_code, "guess 6"), WRONG) << "counted from nought again";
  EXPECT_EQ(TakeOver(m_code, PASSWORD), "1");
}

TEST_F(TransferTest, ADeviceThatGuessesIsLockedWhateverCodesItTriesAndTheRightOneStaysOpenToOthers) {
  LogInOn("guesser");
  for (int guess = 1; guess < 10; ++guess) {
    EXPECT_EQ(TakeOver(fmt::format("{:012}", guess), PASSWORD), WRONG) << guess;
  }
  EXPECT_EQ(TakeOver(m_code, "guess 10"), DEVICE_LOCKED);
  EXPECT_EQ(TakeOver(m_code, PASSWORD), DEVICE_LOCKED);

  LogInOn("heir");
  EXPECT_EQ(TakeOver(m_code, PASSWORD), "1") << "one wrong password for the code";
}

}  // namespace
}  // namespace tunora
