/*
 * Lists the keys under which an attribute asset and its entries store their fields; a renamed key
 * no longer matches assets that were written with the old one.
 */
#include "combat/combatant/AttributeConfigObject.h"

namespace Fraymo::Combat {

void AttributeConfig::Describe(Engine::Fields& fields) {
    fields("Enable", Enable);
    fields("AttributeName", AttributeName);
    fields("AliasName", AliasName);
    fields("Guid", Guid);
}

void StateConfig::Describe(Engine::Fields& fields) {
    fields("Enable", Enable);
    fields("StateName", StateName);
    fields("AliasName", AliasName);
    fields("Guid", Guid);
}

void AttributeConfigObject::Describe(Engine::Fields& fields) {
    fields("AttributeConfigs", AttributeConfigs);
    fields("StateConfigs", StateConfigs);
    fields("StateMutexTable", StateMutexTable);
}

}  // namespace Fraymo::Combat
