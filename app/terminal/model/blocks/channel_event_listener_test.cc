/*
 * Sends events through a listener and reads the receiving ends to see where each one lands. The
 * fixture's drain joins the main channel and the latest events, so tests that care which of the
 * two was used read the receivers directly. Bells, wakeups and typeahead never show up in drain
 * and are read from their own channels.
 */
#include "app/terminal/model/blocks/channel_event_listener.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_test_support.h"

namespace vorn::terminal {
namespace {

TEST(ChannelEventListener, SignalsTravelOnTheirOwnChannels) {
  testing::ListenerFixture f;
  f.listener->send_event(Event(event::Wakeup{}));
  f.listener->send_event(Event(event::Typeahead{}));
  f.listener->send_event(Event(event::Title{"vim"}));
  EXPECT_EQ(f.wakeups(), 1u);
  EXPECT_TRUE(f.receivers->typeahead.try_recv().has_value());
  EXPECT_FALSE(f.receivers->typeahead.try_recv().has_value());
  // Only the title is left, which shows that the two signals put nothing on the main channel.
  auto events = f.drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<event::Title>(events[0]).title, "vim");
}

TEST(ChannelEventListener, CopiesShareTheChannels) {
  testing::ListenerFixture f;
  // The copy has its own senders, but they feed the same channels, so both events below arrive at
  // one receiver in the order sent.
  ChannelEventListener copy = *f.listener;
  copy.send_event(Event(event::CursorBlinkingChanged{true}));
  f.listener->send_event(Event(event::ChildExited{}));
  auto events = f.drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<event::CursorBlinkingChanged>(events[0]));
  EXPECT_TRUE(std::holds_alternative<event::ChildExited>(events[1]));
}

TEST(ChannelEventListener, AtMostOneBellWaits) {
  testing::ListenerFixture f;
  ChannelEventListener copy = *f.listener;
  // Alternates between the copy and the original to show that the limit of one belongs to the
  // shared channel and not to each listener.
  for (int i = 0; i < 10'000; ++i) (i % 2 ? copy : *f.listener).send_event(Event(event::Bell{}));
  EXPECT_TRUE(f.receivers->bells.try_recv().has_value());
  EXPECT_FALSE(f.receivers->bells.try_recv().has_value());
  EXPECT_TRUE(f.drain().empty());
  // Once taken, the next bell rings again.
  f.listener->send_event(Event(event::Bell{}));
  EXPECT_TRUE(f.receivers->bells.try_recv().has_value());
}

// A program that sets its title or the clipboards without pause leaves the newest of each
// waiting, announced once, and nothing on the main channel.
TEST(ChannelEventListener, FloodsOfTitlesAndStoresKeepTheNewestOfEachKind) {
  testing::ListenerFixture f;
  ChannelEventListener copy = *f.listener;
  // Nothing is received during the loop, so 200,010 sends in total must leave one signal and three
  // events.
  for (int i = 0; i < 100'000; ++i) {
    ChannelEventListener& sender = i % 2 ? copy : *f.listener;
    sender.send_event(Event(event::Title{"t" + std::to_string(i)}));
    sender.send_event(Event(event::ClipboardStore{ClipboardKind::Clipboard, std::to_string(i)}));
    // Selection stores stop after ten rounds, yet the last one must outlive the later Clipboard
    // stores because each clipboard has its own slot.
    if (i < 10) sender.send_event(Event(event::ClipboardStore{ClipboardKind::Selection, "s"}));
  }
  EXPECT_FALSE(f.receivers->events.try_recv().has_value());
  EXPECT_TRUE(f.receivers->latest_ready.try_recv().has_value());
  EXPECT_FALSE(f.receivers->latest_ready.try_recv().has_value());
  std::vector<Event> latest = f.receivers->latest->take();
  // The order is fixed by take: the title, then Clipboard, then Selection. The last round is i =
  // 99,999, hence the texts expected below.
  ASSERT_EQ(latest.size(), 3u);
  EXPECT_EQ(std::get<event::Title>(latest[0]).title, "t99999");
  EXPECT_EQ(std::get<event::ClipboardStore>(latest[1]).text, "99999");
  EXPECT_EQ(std::get<event::ClipboardStore>(latest[2]).type, ClipboardKind::Selection);
  EXPECT_TRUE(f.receivers->latest->take().empty());
  // A reset replaces a pending title, and the next one is announced again.
  f.listener->send_event(Event(event::Title{"x"}));
  f.listener->send_event(Event(event::ResetTitle{}));
  // The earlier signal was received above, so the channel has room to announce again, once for the
  // two sends.
  EXPECT_TRUE(f.receivers->latest_ready.try_recv().has_value());
  latest = f.receivers->latest->take();
  ASSERT_EQ(latest.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<event::ResetTitle>(latest[0]));
}

TEST(ChannelEventListener, GridEventsBecomeTerminalEvents) {
  testing::ListenerFixture f;
  // Calls through the base class, as a grid does, to reach the GridEvent overload that converts
  // and forwards.
  EventListener& as_grid_listener = *f.listener;
  as_grid_listener.send_event(GridEvent(grid_event::CursorBlinkingChanged{true}));
  as_grid_listener.send_event(GridEvent(grid_event::ClipboardStore{ClipboardKind::Selection, "x"}));
  as_grid_listener.send_event(GridEvent(grid_event::MouseModeChanged{}));
  auto events = f.drain();
  // The blinking change comes from the main channel and the store from the latest events, which
  // drain appends last. The mouse mode change is absent here because it turns into the wakeup
  // counted below.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(std::get<event::CursorBlinkingChanged>(events[0]).blinking);
  EXPECT_EQ(std::get<event::ClipboardStore>(events[1]).text, "x");
  EXPECT_EQ(f.wakeups(), 1u);
}

TEST(ChannelEventListener, SendingAfterTheReceiversWentDoesNothing) {
  testing::ListenerFixture f;
  // Destroys every receiving end while the listener lives on. The sends that follow cover both the
  // bounded and the unbounded channels and pass by simply returning.
  f.receivers.reset();
  f.listener->send_event(Event(event::Bell{}));
  f.listener->send_event(Event(event::Wakeup{}));
  f.listener->send_event(Event(event::Typeahead{}));
}

}  // namespace
}  // namespace vorn::terminal
