#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace Drom {

/// A hash map from ids to pointers that are never empty. It allocates only when it grows, which a node-based map
/// cannot promise to the timers that come and go every frame.
template <class Pointer>
class IdMap {
public:
    size_t Count() const { return count_; }

    /// Empty when the id is not there.
    Pointer Find(int64_t id) const { return slots_.empty() ? Pointer{} : slots_[PlaceOf(id)].value; }

    /// False, and no change, when the id is taken.
    bool Add(int64_t id, Pointer value) {
        if (2 * (count_ + 1) > slots_.size()) {
            Grow();
        }
        Slot& slot = slots_[PlaceOf(id)];
        if (slot.value) {
            return false;
        }
        slot = {id, std::move(value)};
        ++count_;
        return true;
    }

    void Remove(int64_t id) {
        if (slots_.empty()) {
            return;
        }
        size_t gap = PlaceOf(id);
        const Pointer removed = std::exchange(slots_[gap].value, Pointer{});
        if (!removed) {
            return;
        }
        --count_;

        // Pull back the entries that had probed past the gap.
        for (size_t next = Wrap(gap + 1); slots_[next].value; next = Wrap(next + 1)) {
            if (Wrap(next - HomeOf(slots_[next].id)) >= Wrap(next - gap)) {
                std::swap(slots_[gap], slots_[next]);
                gap = next;
            }
        }
    }

    /// Calls `visit` with each value, in no particular order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Slot& slot : slots_) {
            if (slot.value) {
                visit(slot.value);
            }
        }
    }

    /// In no particular order.
    std::vector<Pointer> Values() const {
        std::vector<Pointer> values;
        values.reserve(count_);
        for (const Slot& slot : slots_) {
            if (slot.value) {
                values.push_back(slot.value);
            }
        }
        return values;
    }

private:
    struct Slot {
        int64_t id = 0;
        Pointer value{};
    };

    size_t Wrap(size_t index) const { return index & (slots_.size() - 1); }

    size_t HomeOf(int64_t id) const {
        constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        // Ids count up in bit 18; rotated down, consecutive ones spread evenly.
        return (std::rotr(static_cast<uint64_t>(id), 18) * kGoldenRatio) >> (std::countl_zero(slots_.size()) + 1);
    }

    /// The slot that holds `id`, or the free one where it belongs.
    size_t PlaceOf(int64_t id) const {
        size_t index = HomeOf(id);
        while (slots_[index].value && slots_[index].id != id) {
            index = Wrap(index + 1);
        }
        return index;
    }

    void Grow() {
        for (Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 4 : 2 * slots_.size()))) {
            if (slot.value) {
                slots_[PlaceOf(slot.id)] = std::move(slot);
            }
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace Drom
