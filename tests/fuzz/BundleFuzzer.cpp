// Any bytes are a bundle whose entries can be read, and a manifest, or are refused with an exception.

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/asset/BundleFile.h"
#include "engine/asset/BundleManifest.h"

namespace {

void ReadAsBundle(std::string_view bytes) {
    static const int file = memfd_create("bundle", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        std::abort();
    }
    Engine::BundleFile bundle("/proc/self/fd/" + std::to_string(file));
    for (const std::string& path : bundle.AssetPaths()) {
        bundle.Read(path);
    }
}

void ReadAsManifest(std::string_view bytes) {
    Engine::BundleManifest::Parse(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto read : {ReadAsBundle, ReadAsManifest}) {
        try {
            read({reinterpret_cast<const char*>(data), size});
        } catch (const std::exception&) {
            continue;
        }
    }
    return 0;
}
