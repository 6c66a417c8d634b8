/*
 * Turns the enum values of the configuration records into text by position, not by a switch. Each
 * `NameOf` hands its value and an ordered list of names to `Pick`, which does the range check for
 * them all. Nothing ties a name to its enumerator except its place, so a list must follow the
 * numeric order of its enum. `ToString` for records prints the plain number when the result is
 * empty.
 */
#include <initializer_list>

#include "config/cfg/Chickens.h"
#include "config/cfg/Fighters.h"
#include "config/cfg/Progression.h"

namespace cfg {
namespace {

/// Picks from the names of consecutive values that start at `first`. A value without a name gives the empty text.
std::string_view Pick(auto value, std::initializer_list<std::string_view> names, int first = 1) {
    // Widened and signed, so a value below `first` turns negative here instead of wrapping round.
    const long long index = static_cast<long long>(value) - first;
    // The list ends with the call, but the returned view stays valid because it points at a string
    // literal.
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::string_view();
}

}  // namespace

// The empty entries hold the places of the unused values 9, 10, 19 and 20. `BASICEN` is 11, so its
// index is 10; without the two blanks before it, it would come out as `CURSE_BODY_CUBOIDN`.
std::string_view arms::NameOf(SkeletonType value) {
    return Pick(value, {"BASICE",
                        "CURSE_HEAD",
                        "CURSE_BODY_CUBOID",
                        "CURSE_WING",
                        "CURSE_TAIL",  //
                        "CURSE_BODY_SPHERE",
                        "CURSE_BODY_TRIANGLE",
                        "BASICE_REMOTE",
                        "",
                        "",
                        "BASICEN",
                        "CURSE_HEADN",
                        "CURSE_BODY_CUBOIDN",
                        "CURSE_WINGN",
                        "CURSE_TAILN",
                        "CURSE_BODY_SPHEREN",
                        "CURSE_BODY_TRIANGLEN",
                        "BASICE_REMOTEN",
                        "",
                        "",
                        "NPc_No_Atk",
                        "Npc_Lowlv",
                        "Npc_Lowlv1"});
}

std::string_view armsattachtype::NameOf(PointType value) {
    return Pick(value, {"FollowOrgin", "FollowOverHead", "AttachAttack", "HPBar", "DamageText"});
}

std::string_view armsnormalskill::NameOf(TargetPos value) {
    return Pick(value, {"GROUND", "FLYING", "GROUND_FLYING"});
}

std::string_view armsnormalskill::NameOf(Remote value) {
    return Pick(value, {"CLOSE", "LONG"});
}

std::string_view attributes::NameOf(AttributesType value) {
    return Pick(value,
                {"atk", "hp", "crit", "critDa", "block", "daReduce", "atkSpeed", "dodge", "strength", "stamina"});
}

std::string_view egg::NameOf(Type value) {
    return Pick(value, {"normal", "curse"});
}

// The values run from 1 to 5 without gaps, so no blanks are needed: `ORANGE` is 5 and takes index
// 4.
std::string_view item::NameOf(EQuality value) {
    return Pick(value, {"WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE"});
}

std::string_view part::NameOf(type value) {
    return Pick(value, {"head", "body", "wing", "tail", "head_curse", "body_curse", "wing_curse", "tail_curse"});
}

// This enum starts at 0, hence the explicit `first`. With the default of 1, `initiative` would get
// index -1 and no name, and `passivity` would read "initiative".
std::string_view skill::NameOf(releaseType value) {
    return Pick(value, {"initiative", "passivity"}, 0);
}

}  // namespace cfg
