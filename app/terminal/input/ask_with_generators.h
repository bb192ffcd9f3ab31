#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/completion/engine/session_context.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "app/terminal/input/input.h"
#include "base/channel.h"
#include "ui/core/spawn.h"

namespace vorn::terminal::input {
namespace detail {

// One request's rounds: asked on the pool, its lacking runs started, asked again once they end.
template <typename Ask, typename Answer>
struct GeneratorRounds {
  completion::SessionContext context;
  Ask ask;
  Answer answer;
  completion::RunningGenerators Input::*runs;
  bool one_at_a_time;
  completion::GeneratorResultsByRun given;

  void ask_next(Input::Cx& cx) && {
    // Made before the rounds move into the callback.
    auto work = [context = context, ask = ask, given = given]() mutable {
      context.generator_outputs = std::make_shared<completion::GeneratorOutputs>(std::move(given));
      auto result = ask(std::as_const(context));
      return std::make_pair(std::move(result), context.generator_outputs->take_lacking());
    };
    cx.spawn(std::move(work), [rounds = std::move(*this)](Input& input, auto answered,
                                                          Input::Cx& cx) mutable {
      std::move(rounds).answered(input, std::move(answered.first), std::move(answered.second), cx);
    });
  }

  template <typename Result>
  void answered(Input& input, Result result, std::vector<completion::GeneratorRun> lacking,
                Input::Cx& cx) && {
    if (lacking.empty()) {
      answer(input, std::move(result), /*complete=*/true, cx);
      return;
    }
    if (!answer(input, std::move(result), /*complete=*/false, cx)) return;
    if (one_at_a_time) lacking.resize(1);
    auto [sender, receiver] = base::make_channel<completion::GeneratorResultsByRun>();
    input.*runs = completion::GENERATOR_RUNNER().start(
        std::move(lacking), [sender = std::move(sender)](completion::GeneratorResultsByRun ran) {
          // The input may have gone meanwhile.
          (void)sender.send(std::move(ran));
        });
    cx.spawn_stream_local(
        std::move(receiver),
        [rounds = std::move(*this)](Input&, completion::GeneratorResultsByRun ran,
                                    Input::Cx& cx) mutable {
          rounds.given.merge(ran);
          std::move(rounds).ask_next(cx);
          cx.stop_stream();
        },
        [](Input&, Input::Cx&) {});
  }
};

}  // namespace detail

// Asks the completion engine without any thread waiting for a generator. `ask(context)` runs on
// the background pool with what the generators gave so far; the runs it lacked start on the
// generator runner (only the first of them when `one_at_a_time`) and are held in `input.*runs`,
// so that whatever takes their place there stops them; once they have ended it is asked again
// with what they gave. `answer(input, result, complete, cx)` gets every round's result,
// `complete` once the round lacked nothing; for a round that lacked some it returns whether the
// request still matters.
template <typename Ask, typename Answer>
void ask_with_generators(completion::SessionContext context, Ask ask, Answer answer,
                         completion::RunningGenerators Input::*runs, bool one_at_a_time,
                         Input::Cx& cx) {
  detail::GeneratorRounds<Ask, Answer>{
      std::move(context), std::move(ask), std::move(answer), runs, one_at_a_time, {}}
      .ask_next(cx);
}

}  // namespace vorn::terminal::input
