#include "bake/Bakers.h"

#include "bake/documents/DocumentBaker.h"
#include "bake/tables/TableBaker.h"

namespace Bake {

BakerList AllBakers() {
    const std::vector<std::string> documentFolders = {"effects", "scenes", "screens", "templates"};

    BakerList bakers;
    bakers.push_back(std::make_unique<DocumentBaker>(documentFolders));
    bakers.push_back(std::make_unique<TableBaker>());
    return bakers;
}

}  // namespace Bake
