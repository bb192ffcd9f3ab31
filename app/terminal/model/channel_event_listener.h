#pragma once

#include <memory>
#include <utility>

#include "base/channel.h"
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

  ChannelEventListener(base::Sender<Event> events, base::Sender<Signal> wakeups,
                       base::Sender<Signal> typeahead)
      : events_(std::move(events)),
        wakeups_(std::move(wakeups)),
        typeahead_(std::move(typeahead)) {}

  void send_event(Event event) const;
  void send_event(GridEvent event) override { send_event(from_grid_event(std::move(event))); }

 private:
  base::Sender<Event> events_;
  base::Sender<Signal> wakeups_;
  base::Sender<Signal> typeahead_;
};

// The user interface's ends of a listener's three channels.
struct EventReceivers {
  base::Receiver<Event> events;
  base::Receiver<ChannelEventListener::Signal> wakeups;
  base::Receiver<ChannelEventListener::Signal> typeahead;
};

std::pair<std::shared_ptr<ChannelEventListener>, EventReceivers> make_channel_event_listener();

}  // namespace vorn::terminal
