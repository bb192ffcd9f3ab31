/*
 * Sorts events by type onto five channels and builds a listener together with the receiving ends
 * that match it. Titles and clipboard stores go into a LatestEvents object that both sides share,
 * and their channel carries only the news that something is there.
 */
#include "app/terminal/model/blocks/channel_event_listener.h"

namespace vorn::terminal {

void ChannelEventListener::send_event(Event event) const {
  if (std::holds_alternative<event::Wakeup>(event)) {
    wakeups_.send(Signal{});
  } else if (std::holds_alternative<event::Typeahead>(event)) {
    typeahead_.send(Signal{});
  } else if (std::holds_alternative<event::Bell>(event)) {
    bells_.try_send(Signal{});  // full: a bell is pending already
  } else if (LatestEvents::holds(event)) {
    // The event is stored before it is announced. In the other order the receiver could use up the
    // signal, find nothing, and leave the event waiting with no signal to fetch it.
    latest_->put(std::move(event));
    latest_ready_.try_send(Signal{});  // full: the receiver has yet to look
  } else {
    events_.send(std::move(event));
  }
}

std::pair<std::shared_ptr<ChannelEventListener>, EventReceivers> make_channel_event_listener() {
  auto [events, events_rx] = base::make_channel<Event>();
  auto [wakeups, wakeups_rx] = base::make_channel<ChannelEventListener::Signal>();
  auto [typeahead, typeahead_rx] = base::make_channel<ChannelEventListener::Signal>();
  auto [bells, bells_rx] = base::make_bounded_channel<ChannelEventListener::Signal>(1);
  // Copied, not moved, into both results below, because the listener writes to the same object
  // that the receivers take from.
  auto latest = std::make_shared<LatestEvents>();
  auto [latest_ready, latest_ready_rx] =
      base::make_bounded_channel<ChannelEventListener::Signal>(1);
  return {std::make_shared<ChannelEventListener>(std::move(events), std::move(wakeups),
                                                 std::move(typeahead), std::move(bells), latest,
                                                 std::move(latest_ready)),
          EventReceivers{std::move(events_rx), std::move(wakeups_rx), std::move(typeahead_rx),
                         std::move(bells_rx), latest, std::move(latest_ready_rx)}};
}

}  // namespace vorn::terminal
