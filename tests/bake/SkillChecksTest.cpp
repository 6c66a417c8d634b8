/*
 * Feeds small JSON configs of skills and statuses to SkillChecks::Check and looks for the text
 * that names the broken field or rule. Read turns a row's text into a typed config, and the row
 * passes if at least one finding contains the expected piece, whatever else is reported beside it.
 */
#include <nlohmann/json.hpp>

#include "bake/skills/SkillChecks.h"
#include "support/EngineTest.h"

namespace Bake {
namespace {

using testing::Contains;
using testing::HasSubstr;

template <class Config>
Config Read(std::string_view text) {
    const Engine::Json json = Engine::Json::parse(text);
    return Engine::FieldValue(json, Engine::Assets::Links()).As<Config>();
}

using SkillChecksTest = Testing::EngineTest;

TEST_F(SkillChecksTest, RefusesWhatWouldFailInAFight) {
    using Fraymo::Combat::SkillConfigObject;
    using Fraymo::Combat::StatusConfigObject;
    // Registered before the rows are read, so that the link "Mark" leads to a status and that row
    // is left with its Duration of 0.
    Engine::Assets::Add("Mark", Engine::MakeRef<StatusConfigObject>());

    const std::pair<const char*, const char*> skills[] = {
        {R"({"Id": 1, "Effects": [{"DamageEffect": {"DamageValueFormula": "2 *"}}]})", "DamageValueFormula"},
        {R"({"Id": 1, "Effects": [{"CureEffect": {"CureValueFormula": "目标最大生命值"}}]})", "CureValueFormula"},
        {R"({"Id": 1, "Effects": [{"AddStatusEffect": {"AddStatus": "Mark", "Duration": 0}}]})", "Duration"},
        {R"({"Id": 1, "TargetSelectType": "PointerSelect"})", "Skills/SkillExecution_1"},
        {R"({"Id": 1001, "ExtendParams": "500", "Effects": [{"CustomEffect": {}}]})", "Effects: expected at least 2"},
        {R"({"Id": 1025, "ExtendParams": "0,3"})", "number 1 to be above 0"},
    };
    for (const auto& [json, finding] : skills) {
        EXPECT_THAT(SkillChecks::Check(Read<SkillConfigObject>(json)), Contains(HasSubstr(finding))) << json;
    }

    const std::pair<const char*, const char*> statuses[] = {
        {R"({"ID": "A", "Effects": [{"CustomEffect": {"EffectTriggerType": "Interval", "Interval": "{0}"}}]})",
         "Interval"},
        {R"({"ID": "A", "AttributeType": "Dodge", "NumericValue": "{1}%"})", "NumericValue"},
        {R"({"ID": "Reborn", "ExtendParams": "1000,1"})", "3 number(s)"},
    };
    for (const auto& [json, finding] : statuses) {
        auto status = Read<StatusConfigObject>(json);
        // The map gives a value for {0} alone: the Interval of the first row becomes 0, while the
        // {1} in the second row has no entry.
        EXPECT_THAT(SkillChecks::Check(status, {{"{0}", "0"}}), Contains(HasSubstr(finding))) << json;
    }
}

}  // namespace
}  // namespace Bake
