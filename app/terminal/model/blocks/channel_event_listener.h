#pragma once

#include <memory>
#include <utility>

#include "app/terminal/model/blocks/latest_events.h"
#include "app/terminal/model/blocks/terminal_event.h"
#include "app/terminal/model/grid/grid_event.h"
#include "base/bounded_channel.h"
#include "base/channel.h"

namespace vorn::terminal {

// Carries the model's events to the user interface: redraw requests and typeahead notices,
// which carry no data, each on their own unbounded channel; bells on a channel that holds at
// most one, since a program can ring millions a second and one pending bell says it all; titles
// and clipboard stores as the newest of each kind (`LatestEvents`), announced on a channel that
// holds at most one; every other event on the main channel. Copies share the channels; sending
// never waits and never fails visibly. Grids hold it as their listener, so their events travel
// the same way.
class ChannelEventListener final : public EventListener {
 public:
  struct Signal {};

  ChannelEventListener(base::Sender<Event> events, base::Sender<Signal> wakeups,
                       base::Sender<Signal> typeahead, base::BoundedSender<Signal> bells,
                       std::shared_ptr<LatestEvents> latest,
                       base::BoundedSender<Signal> latest_ready)
      : events_(std::move(events)),
        wakeups_(std::move(wakeups)),
        typeahead_(std::move(typeahead)),
        bells_(std::move(bells)),
        latest_(std::move(latest)),
        latest_ready_(std::move(latest_ready)) {}

  void send_event(Event event) const;
  void send_event(GridEvent event) override { send_event(from_grid_event(std::move(event))); }

 private:
  base::Sender<Event> events_;
  base::Sender<Signal> wakeups_;
  base::Sender<Signal> typeahead_;
  base::BoundedSender<Signal> bells_;
  std::shared_ptr<LatestEvents> latest_;
  base::BoundedSender<Signal> latest_ready_;
};

// The user interface's ends of a listener's channels.
struct EventReceivers {
  base::Receiver<Event> events;
  base::Receiver<ChannelEventListener::Signal> wakeups;
  base::Receiver<ChannelEventListener::Signal> typeahead;
  base::Receiver<ChannelEventListener::Signal> bells;
  // A signal here means `latest` may hold events.
  std::shared_ptr<LatestEvents> latest;
  base::Receiver<ChannelEventListener::Signal> latest_ready;
};

std::pair<std::shared_ptr<ChannelEventListener>, EventReceivers> make_channel_event_listener();

}  // namespace vorn::terminal
