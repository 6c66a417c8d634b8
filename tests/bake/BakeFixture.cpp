/*
 * Writes source files into a test's own content folder, creating parent folders first, and bakes
 * them with whatever bakers the test has registered.
 */
#include "BakeFixture.h"

#include "bake/core/Files.h"

namespace Testing {

void BakeFixture::Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((Content() / file).parent_path());
    Bake::ReplaceFile(Content() / file, text);
}

Bake::BakeReport BakeFixture::RunBake() const {
    return Bake::BakeContent({.content = Content(), .out = Out(), .code = Content() / "code"}, bakers);
}

}  // namespace Testing
