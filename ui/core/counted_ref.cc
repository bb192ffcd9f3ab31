/*
 * Keeps an entity's count balanced over copies, moves and destruction. A `CountedRef` owns a count
 * as long as its weak pointer is set. `release` and both moves clear that pointer, so a count is
 * given back only once.
 */
#include "ui/core/counted_ref.h"

#include <utility>

namespace vuvodo {

CountedRef::CountedRef(std::optional<WindowId> window_id, EntityId id,
                       const std::shared_ptr<RefCounts>& ref_counts)
    : window_id_(window_id), id_(id), ref_counts_(ref_counts) {
  ref_counts->increment(id);
}

CountedRef::CountedRef(const CountedRef& other)
    : window_id_(other.window_id_), id_(other.id_), ref_counts_(other.ref_counts_) {
  if (auto counts = ref_counts_.lock()) {
    counts->increment(id_);
  }
}

CountedRef& CountedRef::operator=(const CountedRef& other) {
  if (this != &other) {
    // The copy takes its count before the move assignment releases the old one, so an entity named
    // by both sides never drops to zero in between.
    CountedRef copy(other);
    *this = std::move(copy);
  }
  return *this;
}

CountedRef::CountedRef(CountedRef&& other) noexcept
    : window_id_(other.window_id_), id_(other.id_), ref_counts_(std::move(other.ref_counts_)) {
  other.ref_counts_.reset();
}

CountedRef& CountedRef::operator=(CountedRef&& other) noexcept {
  if (this != &other) {
    release();
    window_id_ = other.window_id_;
    id_ = other.id_;
    ref_counts_ = std::move(other.ref_counts_);
    other.ref_counts_.reset();
  }
  return *this;
}

CountedRef::~CountedRef() { release(); }

void CountedRef::release() {
  auto counts = ref_counts_.lock();
  // Cleared before the count is given back, so a repeated release does nothing.
  ref_counts_.reset();
  if (!counts) {
    return;
  }
  if (window_id_) {
    counts->dec_view(*window_id_, id_);
  } else {
    counts->dec_model(id_);
  }
}

}  // namespace vuvodo
