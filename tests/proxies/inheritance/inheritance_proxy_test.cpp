/*
 * Moves an account between devices with a code and a password, then searches logs and files for
 * the secrets used on the way. A listener gathers the log from the fixture's construction to its
 * destruction. Issuing and taking over return one string that is either the result or the refusal,
 * so a test can compare both in the same manner.
 */
#include "proxies/inheritance/inheritance_proxy.h"

#include "engine/device/file_io.h"
#include "engine/format/strings.h"
#include "foundation/device/device_info.h"
#include "foundation/logging/debug.h"
#include "foundation/settings/settings.h"
#include "records/inheritance/inheritance_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::HasSubstr;

// Its eleven characters clear the minimum of eight that the short one fails.
constexpr char PASSWORD[] = "open sesame";

class InheritanceTest : public ProxyTest {
 protected:
  InheritanceTest() {
    // Registered in the constructor, which GoogleTest runs before SetUp, so the messages of the
    // setup are gathered too. The callback holds this object, so the destructor must remove it
    // before the log and the mutex go.
    m_listener = Log::AddListener([this](LogLevel, const std::string& message) {
      std::lock_guard lock(m_mutex);
      // The last error text is kept along with each message, so a secret that shows up just there
      // is found as well.
      m_log += message + Debug::lastErrorText + '\n';
    });
  }
  ~InheritanceTest() override { Log::RemoveListener(m_listener); }

  /// The code, or the refusal.
  std::string Issue(const std::string& password) {
    const auto issued = Await(Proxy<InheritanceProxy>().IssueInheritanceCode(password));
    return issued->error.empty() ? issued->code : issued->error;
  }

  /// The user's id, or the refusal.
  std::string TakeOver(const std::string& code, const std::string& password) {
    const auto moved = Await(Proxy<InheritanceProxy>().RequestInheritance(Root().UniqueId(), code, password));
    return moved->error.empty() ? moved->account->UserId() : moved->error;
  }

  void LogInOn(const std::string& device) {
    QuitClient();
    UseDevice(device);
    LogIn();
  }

  std::string LoggedText() {
    std::lock_guard lock(m_mutex);
    return m_log;
  }

 private:
  int m_listener;
  std::mutex m_mutex;
  std::string m_log;
};

TEST_F(InheritanceTest, AnAccountMovesToASecondDevice) {
  const std::string displayCode = Root().GetDisplayCode();
  EXPECT_THAT(Issue("short"), HasSubstr("at least 8"));
  const std::string code = Issue(PASSWORD);
  EXPECT_EQ(*Await(Proxy<InheritanceProxy>().GetInheritanceCode()), code);

  LogInOn("second_device");
  EXPECT_NE(Root().GetDisplayCode(), displayCode);
  EXPECT_THAT(TakeOver(code, "wrong password"), HasSubstr("wrong"));
  EXPECT_THAT(TakeOver("", ""), HasSubstr("wrong"));
  EXPECT_EQ(TakeOver(code, PASSWORD), "1");
  // The code worked once a line earlier, and using it up is what makes the same pair wrong now.
  EXPECT_THAT(TakeOver(code, PASSWORD), HasSubstr("wrong"));

  Root().Inherit();
  // The display code stays empty between the move and the next login, which brings the first
  // player's code to this device.
  EXPECT_EQ(Root().GetDisplayCode(), "");
  EXPECT_EQ(Proxy<InheritanceProxy>().GetPersistentUserDefault("tutorial_status"), "AllClear");
  LogIn();
  EXPECT_EQ(Root().GetDisplayCode(), displayCode);

  // The device that issued the code no longer opens the moved account.
  LogInOn("device");
  EXPECT_NE(Root().GetDisplayCode(), displayCode);
}

TEST_F(InheritanceTest, NoSecretReachesALogOrAFileEvenWhenCallsFail) {
  // The code comes back as a list where a string belongs, so the call fails with the password
  // inside the answer. The doubled braces are how fmt writes single ones.
  Server().Serve("/api/transfer", fmt::format(R"({{"code": ["{}"]}})", PASSWORD));
  const auto failed = Proxy<InheritanceProxy>().IssueInheritanceCode(PASSWORD);
  const Failure failure = AwaitFailure();
  TakeErrors();
  Server().StopServing("/api/transfer");
  const std::string code = Issue(PASSWORD);
  TakeOver(code, "wrong password");

  // Splitting at the quotes leaves the text between the first two at index 1.
  const std::string accessToken = Split(Server().LastCall().headers.Get("Authorization"), '"').at(1);
  const Settings& settings = Settings::Current();
  std::string exposed = LoggedText();
  // Proves that the log did record the calls. An empty log would pass the search below without
  // showing anything.
  EXPECT_THAT(exposed, HasSubstr("/api/transfer"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
    if (entry.is_regular_file()) exposed += ReadFileText(entry.path());
  }
  for (const std::string& secret : {std::string(PASSWORD), code, accessToken, Root().UniqueId(), settings.databaseKey,
                                    ToHex(settings.apiKey.key), DeviceInfo::Instance().GetIdentifier()}) {
    EXPECT_EQ(exposed.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace tunora
