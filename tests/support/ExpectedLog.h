#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// A logged error fails the test that is running. While one of these lives, errors and warnings are collected in it
/// instead, for the test to check.
class ExpectedLog {
public:
    ExpectedLog();
    ~ExpectedLog();

    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    Engine::Log::Watcher previous_;
};

}  // namespace Testing
