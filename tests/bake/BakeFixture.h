#pragma once

#include <string>

#include "bake/core/Driver.h"
#include "support/EngineTest.h"

namespace Testing {

/// A content folder of its own to bake.
class BakeFixture : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) const;
    Bake::BakeReport RunBake() const;

    std::filesystem::path Content() const { return folder.path / "content"; }
    std::filesystem::path Out() const { return folder.path / "out"; }

    TemporaryFolder folder;
    Bake::BakerList bakers;
};

}  // namespace Testing
