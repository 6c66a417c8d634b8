/*
 * Swaps in a log watcher that sorts errors and warnings into lists, and puts the previous one back
 * on destruction, so nested instances must end in reverse order.
 */
#include "support/ExpectedLog.h"

namespace Testing {

using Engine::Log::Level;

ExpectedLog::ExpectedLog()
    : previous_(Engine::Log::SetWatcher([this](Level level, std::string_view text) {
          if (level == Level::Error) {
              errors.emplace_back(text);
          } else if (level == Level::Warning) {
              warnings.emplace_back(text);
          }
      })) {}

ExpectedLog::~ExpectedLog() {
    Engine::Log::SetWatcher(std::move(previous_));
}

}  // namespace Testing
