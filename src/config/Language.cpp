/*
 * Turns a text id into the string of the one fixed language by walking the row's language codes.
 */
#include "config/Language.h"

#include "config/cfg/Tables.h"
#include "engine/core/Log.h"

namespace Kivo {

std::string LanguageConfigHelper::GetConfig(int id) {
    const auto row = cfg::CurrentTables().TbLanguage.GetOrDefault(id);
    if (!row) {
        Engine::Log::Error("not find language id:{}", id);
        return {};
    }
    for (const auto& [code, text] : row->Langs) {
        if (code == language) {
            return text;
        }
    }
    Engine::Log::Error("not find language id:{}, language:{}", id, language);
    return {};
}

std::string Language::GetString(int id) {
    return LanguageConfigHelper::GetConfig(id);
}

std::string Language::Format(int id, long long argument) {
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = GetString(id);
    // The search resumes at the inserted digits, which cannot match again. With 7, "{0}/{0}"
    // becomes "7/{0}", then "7/7".
    for (auto at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at)) {
        text.replace(at, kPlaceholder.size(), std::to_string(argument));
    }
    return text;
}

}  // namespace Kivo
