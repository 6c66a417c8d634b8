#pragma once

#include <cstddef>

namespace Drom {
namespace Detail {
inline size_t typeCount = 0;
}  // namespace Detail

/// A small number that is `T`'s own for this run; for indexing tables by type, never for ordering.
template <class T>
size_t TypeIndex() {
    static const size_t index = Detail::typeCount++;
    return index;
}

}  // namespace Drom
