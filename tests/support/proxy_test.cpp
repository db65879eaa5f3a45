/*
 * Creates the root proxy on first use, with failures recorded by the test, and logs in by
 * resetting it and running the full load.
 */
#include "tests/support/proxy_test.h"

#include <stdexcept>

#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"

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
  Root().Reset();
  if (!Await(Root().LoadFull())) throw std::runtime_error("the login failed");
}

}  // namespace tunora
