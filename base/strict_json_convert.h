#pragma once

#include <string>
#include <variant>

#include <fmt/format.h>

#include "base/error.h"
#include "base/strict_json.h"

namespace base::strict_json {

// A value read by the bounded reader as a nlohmann value (`nlohmann::json` or
// `nlohmann::ordered_json`); members keep their order, and a repeated key is an error.
template <typename Json>
Result<Json> to_nlohmann(const Value& value) {
  struct Convert {
    Result<Json> operator()(std::nullptr_t) const { return Json(nullptr); }
    Result<Json> operator()(bool b) const { return Json(b); }
    Result<Json> operator()(std::int64_t n) const { return Json(n); }
    Result<Json> operator()(std::uint64_t n) const { return Json(n); }
    Result<Json> operator()(double n) const { return Json(n); }
    Result<Json> operator()(const std::string& s) const { return Json(s); }
    Result<Json> operator()(const Value::Array& array) const {
      Json out = Json::array();
      for (const auto& element : array) {
        auto converted = to_nlohmann<Json>(element);
        if (!converted) {
          return converted;
        }
        out.push_back(std::move(*converted));
      }
      return out;
    }
    Result<Json> operator()(const Value::Object& object) const {
      Json out = Json::object();
      for (const auto& member : object) {
        if (out.contains(member.key)) {
          return make_error(fmt::format("duplicate field `{}`", member.key));
        }
        auto converted = to_nlohmann<Json>(member.value);
        if (!converted) {
          return converted;
        }
        out[member.key] = std::move(*converted);
      }
      return out;
    }
  };
  return std::visit(Convert{}, value.data());
}

}  // namespace base::strict_json
