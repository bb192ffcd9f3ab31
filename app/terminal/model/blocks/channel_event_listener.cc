#include "app/terminal/model/blocks/channel_event_listener.h"

namespace vorn::terminal {

void ChannelEventListener::send_event(Event event) const {
  if (std::holds_alternative<event::Wakeup>(event)) {
    wakeups_.send(Signal{});
  } else if (std::holds_alternative<event::Typeahead>(event)) {
    typeahead_.send(Signal{});
  } else if (std::holds_alternative<event::Bell>(event)) {
    bells_.try_send(Signal{});  // full: a bell is pending already
  } else {
    events_.send(std::move(event));
  }
}

std::pair<std::shared_ptr<ChannelEventListener>, EventReceivers> make_channel_event_listener() {
  auto [events, events_rx] = base::make_channel<Event>();
  auto [wakeups, wakeups_rx] = base::make_channel<ChannelEventListener::Signal>();
  auto [typeahead, typeahead_rx] = base::make_channel<ChannelEventListener::Signal>();
  auto [bells, bells_rx] = base::make_bounded_channel<ChannelEventListener::Signal>(1);
  return {std::make_shared<ChannelEventListener>(std::move(events), std::move(wakeups),
                                                 std::move(typeahead), std::move(bells)),
          EventReceivers{std::move(events_rx), std::move(wakeups_rx), std::move(typeahead_rx),
                         std::move(bells_rx)}};
}

}  // namespace vorn::terminal
