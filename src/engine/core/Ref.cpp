#include "engine/core/Ref.h"

#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

std::vector<Ref<RefCounted>> keptObjects;

}  // namespace

void ThrowNullReference(std::string_view typeName) {
    throw NullReference(fmt::format("null reference to {}", typeName));
}

void Detail::Drop(WeakLink* link) noexcept {
    if (link != nullptr && --link->holders == 0) {
        delete link;
    }
}

void RefCounted::Delete() noexcept {
    // Weak pointers turn empty before the destructor runs, and a Ref made inside it must not delete again.
    owners_ = 1;
    if (link_ != nullptr) {
        link_->target = nullptr;
    }
    Detail::WeakLink* link = link_;
    delete this;
    Detail::Drop(link);
}

Detail::WeakLink* RefCounted::Link() {
    if (link_ == nullptr) {
        link_ = new Detail::WeakLink{.target = this, .holders = 1};
    }
    return link_;
}

void KeepUntilEndOfFrame(Ref<RefCounted> object) {
    keptObjects.push_back(std::move(object));
}

void ReleaseKeptObjects() {
    // A destructor may keep further objects.
    while (!keptObjects.empty()) {
        const Ref<RefCounted> last = std::move(keptObjects.back());
        keptObjects.pop_back();
    }
}

}  // namespace Engine
