#include "combat/core/ExpressionHelper.h"

#include <unordered_map>

#include "combat/core/NumberText.h"

namespace Fraymo {
namespace {

Engine::Formula& Parse(const std::string& text) {
    static std::unordered_map<std::string, Engine::Formula> parsed;
    Engine::Formula& formula = parsed.try_emplace(text, text).first->second;
    formula.ClearParameters();
    return formula;
}

}  // namespace

double ExpressionHelper::Evaluate(const std::string& text, std::initializer_list<Argument> arguments) {
    // Amounts that are worked out during a fight arrive as plain numbers; they must not pile up among the formulas.
    if (const std::optional<double> number = TryParseNumber(text)) {
        return *number;
    }

    Engine::Formula& formula = Parse(text);
    for (const auto& [name, value] : arguments) {
        formula.Set(name, value);
    }
    return formula.Evaluate();
}

Ptr<Engine::Formula> ExpressionHelper::TryEvaluate(const std::string& text) {
    try {
        return &Parse(text);
    } catch (const Engine::FormulaError& error) {
        Log::Error(text);
        Log::Error(error);
        return nullptr;
    }
}

}  // namespace Fraymo
