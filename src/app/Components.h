#pragma once

namespace Kivo {

/// Tells the running engine about the game's own scene components and asset loaders, so that content may name them.
/// The game and the baker both call it.
void RegisterComponents();

}  // namespace Kivo
