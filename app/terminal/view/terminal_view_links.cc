// Links in the output: which URLs are on screen after each layout, the link under the pointer
// (URLs from that list, file paths checked off the main thread), clicks, the tooltip and
// opening.

#include <filesystem>
#include <utility>

#include "app/config/feature_flag.h"
#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/file_links/file_link.h"
#include "app/terminal/view/link_ranges.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"
#include "app/widgets/toast_stack/not_opened_message.h"
#include "base/debounce.h"
#include "base/enum_names.h"

namespace vorn::terminal {
namespace {

// A hover waits this long without a newer one before links are looked up.
constexpr std::chrono::nanoseconds kFindLinkDebounce{40'000'000};

bool file_links_enabled() { return features::is_enabled(features::FeatureFlag::SupportFileLink); }

bool has_text_selection(const TerminalModel& model) {
  const std::optional<std::string> text = model.selection_to_string();
  return text && !text->empty();
}

// A point in a block the list no longer has (it was cleared meanwhile) names nothing.
bool names_existing_grid(const WithinModel<Point>& point, const TerminalModel& model) {
  const auto* in_block = std::get_if<WithinBlock<Point>>(&point.location);
  return !in_block || in_block->block_index.value < model.block_list().blocks().size();
}

// The same toast whether the desktop's opener could not start or failed once started. The
// reason may name a path from program output, so it stays out of the log.
void tell_link_not_opened(std::string_view what, const base::Error& error, TerminalView::Cx& cx) {
  view_log().info("Not opening a {}", what);
  cx.emit(view_event::OpenLinkFailed{toast_stack::not_opened_message(what, error)});
}

// Brings the two kinds of screen to one shape for the path search: the text that may be a path,
// its line and column, and a range that says which grid it was found in.
std::vector<FileLinkCandidate> file_link_candidates(const WithinModel<Point>& point,
                                                    const TerminalModel& model) {
  std::vector<FileLinkCandidate> out;
  auto add = [&](PossiblePath path, WithinModel<PointRange> range) {
    out.push_back({std::move(range), std::move(path.path), path.line, path.column});
  };
  if (const auto* in_block = std::get_if<WithinBlock<Point>>(&point.location)) {
    for (auto& found : model.block_list().possible_file_paths_at_point(*in_block)) {
      // Copied out before the call below, because function arguments may be evaluated in any order
      // and one of them moves found.inner away.
      const PointRange range = found.inner.range;
      add(std::move(found.inner), {WithinBlock<PointRange>{range, found.block_index, found.grid}});
    }
  } else {
    const Point at = std::get<WithinModel<Point>::AltScreen>(point.location).inner;
    for (auto& found : possible_file_paths_at_point(model.alt_screen().grid_handler(), at)) {
      const PointRange range = found.range;
      add(std::move(found), {WithinModel<PointRange>::AltScreen{range}});
    }
  }
  return out;
}

// The usage event says which kind of link was opened and how, never which link.
telemetry::events::OpenedLink opened_link_event(const HighlightedLink& link,
                                                std::string_view open_with) {
  const bool is_file = std::holds_alternative<HighlightedFile>(link.value);
  return {is_file ? "File" : "Url", std::string(open_with)};
}

}  // namespace

// Connects both halves of the hover path. maybe_link_hover just sends requests; the first stream
// turns them into handle_find_link calls, and the second brings the worker's answers back to
// handle_file_link_completed.
void TerminalView::start_link_streams(Cx& cx) {
  // Hovers at 0, 20 and 35 ms lead to one lookup, at 75 ms, for the last point.
  cx.spawn_stream_local(
      base::debounce::Debounce(links_.find_link_requests.stream(), kFindLinkDebounce),
      [](TerminalView& view, const FindLinkArg& request, Cx& cx) {
        view.handle_find_link(request, cx);
      },
      [](TerminalView&, Cx&) {});
  cx.spawn_stream_local(
      links_.file_link_worker.take_results(),
      [](TerminalView& view, const FileLinkResult& result, Cx& cx) {
        view.handle_file_link_completed(result, cx);
      },
      [](TerminalView&, Cx&) {});
}

bool TerminalView::handle_links_action(const TerminalAction& action, Cx& cx) {
  namespace a = terminal_action;
  if (const auto* hover = std::get_if<a::MaybeLinkHover>(&action)) {
    maybe_link_hover(*hover, cx);
  } else if (const auto* click = std::get_if<a::MaybeLinkClick>(&action)) {
    maybe_link_click(*click, cx);
  } else if (const auto* middle = std::get_if<a::MiddleClick>(&action)) {
    // A link under the pointer opens; anywhere else the click pastes, as in every X11 program.
    if (!maybe_link_click({middle->position, true}, cx)) {
      // maybe_link_click also gives false when text is selected or the click lies outside the
      // stored link, so those clicks paste too.
      paste(cx, editor::PasteSource::PrimarySelection);
    }
  } else if (const auto* open = std::get_if<a::OpenLink>(&action)) {
    links_.hovered_link.reset();
    cx.notify();
    server::send_usage_event(opened_link_event(open->link, "ToolTip"), cx, *server_api_);
    open_link(open->link, cx);
  } else if (std::holds_alternative<a::ShowFindBar>(action)) {
    show_find_bar(cx);
  } else {
    return false;
  }
  return true;
}

void TerminalView::handle_screen_layout(const ScreenLayout& layout, Cx&) {
  if (const auto* blocks = std::get_if<BlockListScreen>(&layout.screen)) {
    visible_height_ = blocks->height;
    links_.visible_links.update(*blocks);
  } else {
    visible_height_ = std::get<AltScreenLayout>(layout.screen).height;
    links_.visible_links.update_alt_screen();
  }
}

// The caller may hold the model lock.
void TerminalView::clear_visible_links(Cx&) { links_.visible_links.clear(); }

// Runs on pointer moves, so the cheap ways out come first: a selection, no usable position, still
// on the same link, still in the same stretch of text. What remains sends a request and leaves the
// search to the debounced stream.
void TerminalView::maybe_link_hover(const terminal_action::MaybeLinkHover& hover, Cx& cx) {
  auto model = model_->lock();
  if (has_text_selection(*model)) {
    links_.file_link_worker.cancel();
    // The exchange clears the link and tells whether there was one, so a redraw is asked for only
    // on a real change.
    if (std::exchange(links_.link_under_mouse, std::nullopt)) cx.notify();
    return;
  }
  if (!hover.position || !names_existing_grid(*hover.position, *model)) {
    // Cancelling keeps an answer still on its way from putting a link back after the pointer has
    // left, and dropping the fragment lets a return to the same word search again.
    links_.file_link_worker.cancel();
    links_.cached_fragment.reset();
    if (std::exchange(links_.link_under_mouse, std::nullopt)) cx.notify();
    return;
  }
  const WithinModel<Point>& point = *hover.position;
  if (links_.link_under_mouse) {
    if (link_contains(*links_.link_under_mouse, point)) return;
    links_.link_under_mouse.reset();
    cx.notify();
  }
  if (links_.cached_fragment && span_contains(*links_.cached_fragment, point)) return;
  links_.find_link_requests.sender().send(FindLinkArg{point, hover.from_editor});
  // Remembered at once, before any answer: with src/a.c notes.txt on a row, moving from column 10
  // to 12 stays within notes.txt and sends nothing, even if the first search found no file.
  links_.cached_fragment = model->fragment_boundary_at_point(point);
}

// The directory that relative paths at this point are read against; no value turns the file search
// off for it. Output in a block uses that block's own directory, so a later cd does not change
// what its paths name.
std::optional<std::string> TerminalView::link_working_directory(
    const WithinModel<Point>& point, const TerminalModel& model,
    const vuvodo::AppContext& cx) const {
  const auto* in_block = std::get_if<WithinBlock<Point>>(&point.location);
  if (!in_block) return active_session_path_if_local(cx);
  const auto& blocks = model.block_list().blocks();
  if (in_block->block_index.value >= blocks.size()) return std::nullopt;
  const Block& block = *blocks[in_block->block_index.value];
  if (block.session_id) {
    const Sessions& known = cx.model(sessions_);
    auto session = known.find(SessionId{*block.session_id});
    // Paths printed on another host name nothing here.
    if (session != known.end() && session->second.host_info().remote() != nullptr) {
      return std::nullopt;
    }
  }
  return block.pwd;
}

// Runs after the debounce, so what the hover checked may have changed: the link may be there
// already, or the block gone.
void TerminalView::handle_find_link(const FindLinkArg& request, Cx& cx) {
  if (links_.link_under_mouse && link_contains(*links_.link_under_mouse, request.point)) return;
  // Keep this ahead of the lock below: it is given the shared model handle rather than a locked
  // model.
  const std::optional<WithinModel<PointRange>> url =
      links_.visible_links.url_at(request.point, model_);
  auto model = model_->lock();
  if (!names_existing_grid(request.point, *model)) return;
  const std::optional<std::string> working_directory =
      link_working_directory(request.point, *model, cx.app());
  if (url) {
    // A URL wins over a path at the same point, and the cancel stops an older path search from
    // replacing it later.
    links_.file_link_worker.cancel();
    links_.link_under_mouse = HighlightedLink{HighlightedUrl{*url, true}};
    cx.notify();
    return;
  }
  // Paths are looked for in program output, not while a full-screen program takes the mouse.
  if (working_directory && file_links_enabled() && request.from_editor == FromEditor::No) {
    links_.file_link_worker.search(file_link_candidates(request.point, *model), *working_directory);
    return;
  }
  links_.file_link_worker.cancel();
  if (std::exchange(links_.link_under_mouse, std::nullopt)) cx.notify();
}

void TerminalView::handle_file_link_completed(const FileLinkResult& result, Cx& cx) {
  // The pointer has moved on since this search was asked for.
  if (!links_.file_link_worker.is_current(result)) return;
  // The exchange stands first so the new link is stored whichever way the condition goes. Going
  // from no link to no link is the one case without a redraw.
  if (std::exchange(links_.link_under_mouse, result.link) || result.link) cx.notify();
}

// True means a link at the click was passed to open_link, even if opening then fails; the middle
// click reads it to decide whether to paste. With file links on, a plain click gives false and at
// most shows the tooltip; with them off, it opens a URL as a Cmd click would.
bool TerminalView::maybe_link_click(const terminal_action::MaybeLinkClick& click, Cx& cx) {
  // The lock is a temporary that ends with this condition, which matters because open_link takes
  // it again.
  if (has_text_selection(*model_->lock())) return false;
  const bool flag = file_links_enabled();
  if (flag && settings_.read()->link_tooltip && !click.cmd_or_middle_click &&
      links_.link_under_mouse) {
    links_.hovered_link = links_.link_under_mouse;
    links_.hovered_link_label = link_tooltip_label(*links_.hovered_link);
    cx.focus_self();
    cx.notify();
  } else {
    links_.hovered_link.reset();
  }
  if (flag && !click.cmd_or_middle_click) return false;
  if (!links_.link_under_mouse) return false;
  const HighlightedLink link = *links_.link_under_mouse;
  server::send_usage_event(opened_link_event(link, "CmdClick"), cx, *server_api_);
  // The stored link dates from the last hover, so the click is tested against its range. The link
  // is dropped either way.
  const bool opens = link_contains(link, click.position);
  if (opens) open_link(link, cx);
  links_.link_under_mouse.reset();
  cx.notify();
  return opens;
}

void TerminalView::open_link(const HighlightedLink& link, Cx& cx) {
  if (const auto* url = std::get_if<HighlightedUrl>(&link.value)) {
    std::string text;
    {
      // The URL's text is read from the grid now, so a block cleared since the hover opens
      // nothing. The inner scope ends the lock before open_url runs and before a failure is
      // emitted.
      auto model = model_->lock();
      const auto* in_block = std::get_if<WithinBlock<PointRange>>(&url->range.location);
      if (in_block && in_block->block_index.value >= model->block_list().blocks().size()) return;
      text = model->url_to_string(url->range);
    }
    const auto failed_late = [](TerminalView&, base::Error error, Cx& cx) {
      tell_link_not_opened("link", error, cx);
    };
    if (auto opened = cx.open_url(text, failed_late); !opened) {
      tell_link_not_opened("link", opened.error(), cx);
    }
    return;
  }
  const FileLink& file = std::get<HighlightedFile>(link.value).link;
  std::optional<file_links::LineAndColumn> position;
  // A column counts only together with a line: src/a.c:12:5 gives 12 and 5, while a path without a
  // line gives no position at all.
  if (file.line) position = file_links::LineAndColumn{*file.line, file.column};
  const std::filesystem::path path =
      file_links::FileLink{file.path, file.working_directory, position}.absolute_path();
  std::optional<file_links::Editor> editor;
  if (const auto& chosen = settings_.read()->open_file_editor) {
    editor = base::value_named(*chosen, file_links::kEditorNames);
  }
  // Looking the file and the editors up touches the filesystem: off the main thread. The
  // desktop's opener is the platform's, so it is called back here.
  cx.spawn(
      [position, editor, path]() -> base::Result<std::optional<std::filesystem::path>> {
        // Stays empty unless the callback below names a path for the desktop's opener. The closure
        // has its own copies of position, editor and path, so it does not depend on the link once
        // open_link has returned.
        std::optional<std::filesystem::path> for_default;
        if (auto opened = file_links::open_file_path_with_line_and_col(
                position, editor, path,
                [&](const std::filesystem::path& opened) { for_default = opened; });
            !opened) {
          return tl::unexpected(std::move(opened.error()));
        }
        return for_default;
      },
      [](TerminalView&, base::Result<std::optional<std::filesystem::path>> for_default, Cx& cx) {
        if (!for_default) {
          tell_link_not_opened("file", for_default.error(), cx);
          return;
        }
        if (!*for_default) return;
        const auto failed_late = [](TerminalView&, base::Error error, Cx& cx) {
          tell_link_not_opened("file", error, cx);
        };
        if (auto opened = cx.open_file_path((*for_default)->string(), failed_late); !opened) {
          tell_link_not_opened("file", opened.error(), cx);
        }
      });
  cx.notify();
}

}  // namespace vorn::terminal
