#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "combat/core/Vocabulary.h"
#include "engine/tween/Formula.h"

namespace Fraymo {

/// The words that formulas may use.
namespace FormulaWord {

inline constexpr std::string_view kOwnAttackPower = "自身攻击力";       ///< In damage and cures.
inline constexpr std::string_view kTargetMaxHealth = "目标最大生命值";  ///< In damage.
inline constexpr std::string_view kLevel = "技能等级";                  ///< In intervals.

}  // namespace FormulaWord

/// Formulas by their text. Each is parsed once.
namespace ExpressionHelper {

using Argument = std::pair<std::string_view, double>;

/// A word that `arguments` does not name counts as 0. Throws `Engine::FormulaError`.
double Evaluate(const std::string& text, std::initializer_list<Argument> arguments = {});

/// The formula with all parameters at 0, for use at once. Empty, after logging the text and the error, when it does
/// not parse.
Ptr<Engine::Formula> TryEvaluate(const std::string& text);

}  // namespace ExpressionHelper
}  // namespace Fraymo
