#include "tests/support/proxy_test.h"

#include "proxies/user/user_proxy.h"

namespace tunora {

RootProxy& ProxyTest::Root() {
  if (!m_root) {
    m_root = std::make_unique<RootProxy>();
    m_root->SetApiFailureCallbacks(FailureRecorder(), {});
  }
  return *m_root;
}

Shared<LoginDTO> ProxyTest::Login() { return Proxy<UserProxy>().LoginInfo(); }

void ProxyTest::LogIn() {
  Result<> loaded;
  Root().Reset();
  Root().LoadFull(loaded.Setter());
  Await(loaded);
}

}  // namespace tunora
