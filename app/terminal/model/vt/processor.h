#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/terminal/model/vt/handler.h"
#include "app/terminal/model/vt/reply_writer.h"
#include "app/terminal/model/vt/vt_parser.h"

namespace vorn::terminal {

// The escape-sequence parser together with the dispatcher's own state, one per byte stream, so
// that a sequence split across reads is still understood. Each parsed action becomes a call
// on a `Handler`; queries are answered through the given `ReplyWriter`.
class Processor {
 public:
  // Room for a "Bootstrapped" hook message with long alias and function lists.
  static constexpr size_t kMaxDcsBytes = 4 << 20;

  // `H` is the receiver's own type, so that printing (the hot path) picks its screen without a
  // virtual call when the receiver's class is final.
  template <typename H>
  void advance(H& handler, ReplyWriter& writer, std::span<const uint8_t> bytes) {
    Performer<H> performer{*this, handler, writer};
    parser_.advance(performer, bytes);
  }
  template <typename H>
  void advance(H& handler, ReplyWriter& writer, std::string_view bytes) {
    advance(handler, writer,
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }

 private:
  template <typename H>
  struct Performer {
    Processor& processor;
    H& handler;
    ReplyWriter& writer;

    void print(char32_t c) {
      handler.on_screen(ScreenOp::Print, [&](Screen& screen) { screen.input(c); });
      processor.preceding_char_ = c;
    }
    // A run of printable ASCII is printed at once (the grid handler writes it row by row).
    void print_ascii(std::span<const uint8_t> run) {
      handler.on_screen(ScreenOp::Print, [&](Screen& screen) { screen.input_ascii(run); });
      processor.preceding_char_ = run.back();
    }
    // A run of other printed text, so that each character costs no dispatch of its own.
    void print_run(std::span<const char32_t> run) {
      handler.on_screen(ScreenOp::Print, [&](Screen& screen) { screen.input_run(run); });
      processor.preceding_char_ = run.back();
    }
    void execute(uint8_t byte) { processor.execute(handler, byte); }
    void esc_dispatch(const Intermediates& ints, bool, uint8_t final) {
      processor.esc_dispatch(handler, writer, ints, final);
    }
    void csi_dispatch(const Params& params, const Intermediates& ints, bool ignored,
                      uint8_t final) {
      processor.csi_dispatch(handler, writer, params, ints, ignored, final);
    }
    void hook(const Params&, const Intermediates& ints, bool, uint8_t final) {
      processor.hook(ints, final);
    }
    void put(uint8_t byte) { processor.put(byte); }
    void unhook() { processor.unhook(handler, writer); }
    void osc_dispatch(const OscParams& params, bool bell) {
      processor.osc_dispatch(handler, writer, params, bell);
    }
    void osc_overflow() { processor.osc_overflow(); }
  };

  void execute(Handler& handler, uint8_t byte);
  void esc_dispatch(Handler& handler, ReplyWriter& writer, const Intermediates& ints,
                    uint8_t final);
  void csi_dispatch(Handler& handler, ReplyWriter& writer, const Params& params,
                    const Intermediates& ints, bool ignored, uint8_t final);
  void osc_dispatch(Handler& handler, ReplyWriter& writer, const OscParams& params, bool bell);
  void osc_overflow();
  void hook(const Intermediates& ints, uint8_t final);
  void put(uint8_t byte);
  void unhook(Handler& handler, ReplyWriter& writer);

  VtParser parser_;
  // The attributes of the SGR sequence being dispatched; a member, so that each sequence does
  // not construct room for the most it may hold.
  std::array<Attr, Params::kMaxValues> sgr_attrs_;
  std::optional<char32_t> preceding_char_;
  std::string dcs_buffer_;
  Intermediates dcs_intermediates_;
  char32_t dcs_action_ = 0;
  bool dcs_overflow_ = false;
};

}  // namespace vorn::terminal
