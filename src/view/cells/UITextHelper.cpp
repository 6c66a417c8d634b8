/*
 * Turns numbers, times, names and attribute values into the short texts of the widgets. The
 * formatting functions return strings and the `Set` functions write them to a text, so a format is
 * changed in one place.
 */
#include "view/cells/UITextHelper.h"

#include <cmath>

#include "config/Language.h"
#include "config/cfg/Chickens.h"
#include "engine/core/Random.h"
#include "engine/ui/Widgets.h"

namespace Kivo {
namespace {

constexpr int kFirstInThousands = 10'000;
constexpr int kFirstInMillions = 1'000'000;
constexpr size_t kShortDigits = 3;

std::string WithOneDecimal(float value) {
    // A float that was meant as 0.35 lies a hair below it, and should still round up.
    constexpr double kHair = 1e-4;
    // For 0.35 the sum is just over 4, so the result is ".4"; without the hair it would fall just
    // short and give ".3".
    const double tenths = std::floor(std::abs(static_cast<double>(value)) * 10 + 0.5 + kHair);
    // Written as a negation so that NaN also ends here, along with values that round to zero.
    if (!(tenths >= 1)) {
        return "";
    }

    std::string text = fmt::format("{:.1f}", tenths / 10);
    // Shortens 12.0 to "12" and 0.5 to ".5".
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    } else if (text.starts_with("0.")) {
        text.erase(0, 1);
    }
    return value < 0 ? '-' + text : text;
}

}  // namespace

namespace UITextHelper {

std::string ShortNumber(int num) {
    // Negative numbers also take this way and are written in full.
    if (num < kFirstInThousands) {
        return std::to_string(num);
    }
    // 12345 gives "12.3K" and 1234567 gives "1.23M". Digits are cut off, not rounded.
    return num < kFirstInMillions ? NumberShortString(num, "K") : NumberShortString(num / 1000, "M");
}

void SetShortNumberText(const Handle<GameObject>& text, int num) {
    Engine::SetText(text, ShortNumber(num));
}

std::string NumberShortString(int num, std::string_view unit) {
    const std::string lead = std::to_string(num / 1000);
    std::string decimals = fmt::format("{:03}", std::abs(num % 1000));
    // Leaves three digits in all. The inner minimum matters for a lead such as "2147", where the
    // unsigned subtraction would otherwise wrap round.
    decimals.resize(kShortDigits - std::min(lead.size(), kShortDigits));
    // 10050 keeps one decimal, a 0, which is dropped along with the point to give "10K".
    while (decimals.ends_with('0')) {
        decimals.pop_back();
    }
    return fmt::format("{}{}{}{}", lead, decimals.empty() ? "" : ".", decimals, unit);
}

std::string RemainTime(int64_t seconds) {
    // 3725 seconds give "1:02:05"; hours are not padded and do not roll over into days.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void SetRemainTimeText(const Handle<GameObject>& text, int64_t remainTime) {
    Engine::SetText(text, RemainTime(remainTime));
}

std::string GetHeroName(const Infos::Hero& hero) {
    // A missing name and an empty one both fall back to the default with the hero's id.
    return hero.Name && !hero.Name->empty() ? *hero.Name : Language::Format(LanguageID::DefaultChickenName, hero.Id);
}

void SetRandTips(const Handle<GameObject>& text, std::span<const int> tipsIDs) {
    // An empty list leaves the text as it was.
    if (!tipsIDs.empty()) {
        const int index = Engine::Random::Range(0, static_cast<int>(tipsIDs.size()));
        Engine::SetText(text, Language::GetString(tipsIDs[index]));
    }
}

}  // namespace UITextHelper

void UIFormatHelper::SetNumberText(Engine::Text& text, int num) {
    text.SetText(UITextHelper::ShortNumber(num));
}

std::string UIChickenTextHelper::FormatAttrValue(int id, float value) {
    using enum cfg::attributes::AttributesType;
    const auto type = static_cast<cfg::attributes::AttributesType>(id);
    const bool isAmount = type == atk || type == hp || type == strength || type == stamina;
    // Other attributes are stored as fractions, so 0.125 reads "12.5%".
    return isAmount ? WithOneDecimal(value) : WithOneDecimal(value * 100) + '%';
}

}  // namespace Kivo
