#pragma once

#include <memory>
#include <utility>

#include "app/terminal/model/event_channel.h"
#include "app/terminal/model/grid_event.h"
#include "app/terminal/model/terminal_event.h"

namespace vorn::terminal {

// Carries the model's events to the user interface over three unbounded channels: redraw
// requests and typeahead notices, which carry no data, each on their own, and every other
// event on the main channel. Copies share the channels; sending never waits and never fails
// visibly. Grids hold it as their listener, so their events travel the same way.
class ChannelEventListener final : public EventListener {
 public:
  struct Signal {};

  ChannelEventListener(EventSender<Event> events, EventSender<Signal> wakeups,
                       EventSender<Signal> typeahead)
      : events_(std::move(events)),
        wakeups_(std::move(wakeups)),
        typeahead_(std::move(typeahead)) {}

  void send_event(Event event) const;
  void send_event(GridEvent event) override { send_event(from_grid_event(std::move(event))); }

 private:
  EventSender<Event> events_;
  EventSender<Signal> wakeups_;
  EventSender<Signal> typeahead_;
};

// The user interface's ends of a listener's three channels.
struct EventReceivers {
  EventReceiver<Event> events;
  EventReceiver<ChannelEventListener::Signal> wakeups;
  EventReceiver<ChannelEventListener::Signal> typeahead;
};

std::pair<std::shared_ptr<ChannelEventListener>, EventReceivers> make_channel_event_listener();

}  // namespace vorn::terminal
