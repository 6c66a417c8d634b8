/*
 * Hands the listed components and asset kinds to the engine, and moves chosen handlers to the
 * front of the list.
 */
#include "framework/event/TypeList.h"

namespace Drom {

void TypeList::RegisterComponents() const {
    for (const Engine::ComponentType* type : components) {
        Engine::ComponentRegistry::Add(*type);
    }
    for (const auto registerKind : assetKinds) {
        registerKind();
    }
}

// Each name found is rotated to place, and the rest keep their order: A B C D ordered by C, B
// becomes C B A D. The search starts at place, so a name given twice throws.
void TypeList::Order(size_t payloadType, std::initializer_list<std::string_view> handlerNames) {
    auto place = handlers.begin();
    for (const std::string_view name : handlerNames) {
        const auto found = std::find_if(place, handlers.end(), [&](const EventHandler& handler) {
            return handler.payloadType == payloadType && handler.name == name;
        });
        if (found == handlers.end()) {
            throw std::logic_error(fmt::format("the handler {} is ordered but not registered", name));
        }
        place = std::rotate(place, found, found + 1);
    }
}

}  // namespace Drom
