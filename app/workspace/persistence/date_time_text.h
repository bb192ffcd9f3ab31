#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/model/blocks/local_date_time.h"

namespace vorn::sqlite {

// "2022-09-07 14:56:03.250": the stored form of a block time, with the fraction in 3, 6 or 9
// digits (as few as hold it exactly) and no fraction at all when it is zero.
std::string format_date_time(terminal::LocalDateTime time);

// Reads the stored form; also takes a "T" between date and time and 1 to 9 fraction digits.
std::optional<terminal::LocalDateTime> parse_date_time(std::string_view text);

}  // namespace vorn::sqlite
