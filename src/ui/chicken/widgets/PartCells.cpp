#include "ui/chicken/widgets/PartCells.h"

#include <array>

#include "game/player/Ids.h"
#include "view/cells/UIPartHelper.h"

namespace Kivo::PartCells {

std::string_view KeyOf(int slot) {
    constexpr std::array<std::string_view, PartType::MaxPart> kKeys{"head", "body", "wing", "tail"};
    return kKeys.at(slot - PartType::Head);
}

void Show(const PlayerComponent& player, const Engine::ReferenceCollector& cells, const Infos::Hero& hero) {
    for (const auto& [slot, part] : hero.Parts) {
        // An edited save may hold a part beside the four; it has no cell, and stays in the record as it is.
        if (slot < PartType::Head || slot > PartType::Tail) {
            continue;
        }
        const Handle<GameObject> cell = cells.Require(KeyOf(slot));
        UIPartHelper::HidePartBg(cell);
        UIPartHelper::SetPartIcon(player, cell, part.Id);
    }
}

}  // namespace Kivo::PartCells
