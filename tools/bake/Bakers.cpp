/*
 * Decides which bakers take part in a bake and hands them over, owned by the returned list;
 * callers must keep that list for as long as the bake runs.
 */
#include "bake/Bakers.h"

#include "bake/documents/DocumentBaker.h"
#include "bake/font/FontBaker.h"
#include "bake/models/ModelBaker.h"
#include "bake/music/MusicBaker.h"
#include "bake/skills/SkillBaker.h"
#include "bake/sprites/SpriteBaker.h"
#include "bake/tables/TableBaker.h"

namespace Bake {

BakerList AllBakers() {
    const std::vector<std::string> documentFolders = {"effects", "scenes", "screens", "templates"};

    BakerList bakers;
    // The driver also plans and checks in this order, so it sets the order of the reported errors
    // as well.
    bakers.push_back(std::make_unique<MusicBaker>());
    bakers.push_back(std::make_unique<ModelBaker>());
    bakers.push_back(std::make_unique<DocumentBaker>(documentFolders));
    bakers.push_back(std::make_unique<SkillBaker>());
    bakers.push_back(std::make_unique<TableBaker>());
    bakers.push_back(std::make_unique<SpriteBaker>());
    bakers.push_back(std::make_unique<FontBaker>());
    return bakers;
}

}  // namespace Bake
