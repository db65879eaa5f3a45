#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "foundation/async/answer.h"

namespace tunora {

/// The next emission of one of the signals, for a task to await, as the index of the one that came first: a question
/// of two buttons is `co_await FirstEmit({&m_okButton->OnClick(), &m_noButton->OnClick()})`. Each handler removes
/// itself once it has run, and the answer fails when every signal has gone first, as with its buttons.
Answer<size_t> FirstEmit(const std::vector<Signal<>*>& signals);
/// The same of one signal: a tap on a button is `co_await NextEmit(button->OnClick())`.
Answer<> NextEmit(Signal<>& signal);

}  // namespace tunora
