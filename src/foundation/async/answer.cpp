/*
 * Keeps a chain of the standing SettersGo objects for each thread: a new one remembers the one
 * that it displaces and puts it back when destroyed, so they must end in reverse order.
 */
#include "foundation/async/answer.h"

#include "engine/core/log.h"

namespace tunora {
namespace {

thread_local const SettersGo* t_going = nullptr;

}  // namespace

SettersGo::SettersGo(std::optional<Failed> why, std::string_view request)
    : m_why(why), m_request(request), m_outer(t_going) {
  t_going = this;
}

SettersGo::~SettersGo() { t_going = m_outer; }

const SettersGo* SettersGo::Current() { return t_going; }

void SettersGo::ReportDropped() const {
  Log::Error("The answer to {} was dropped: its callback let go of the setter without calling it", m_request);
}

}  // namespace tunora
