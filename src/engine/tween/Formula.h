#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A formula that cannot be read. The message quotes it.
struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Arithmetic written by a designer, such as "自身攻击力 * 1.5 + 20": parsed once, evaluated often.
/// Every name in it that is not a function is a parameter, in any script, and counts as 0 until it is set.
class Formula {
public:
    /// Throws FormulaError.
    explicit Formula(std::string_view text);
    ~Formula();
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;

    /// The names of its parameters, sorted.
    std::vector<std::string> Parameters() const;

    /// Does nothing when the formula has no such parameter.
    void Set(std::string_view parameter, double value);

    /// Puts every parameter back to 0.
    void ClearParameters();

    double Evaluate() const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

}  // namespace Engine
