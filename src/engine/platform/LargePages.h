#pragma once

namespace Engine::LargePages {

/// Lets the heap grow on the system's large pages, where the system leaves that choice to the program. A farm full of
/// chickens is spread over more small pages than the processor keeps translated, and each translation it misses costs
/// a walk of the page tables. This is a setting of the whole process: it stays when the runtime stops, and calling it
/// again does nothing.
void Start();

/// Extends the advice to what the heap has grown by since the last call; once a tick is enough. The heap grows well
/// ahead of what it hands out, so most new room is advised before it is first touched. Room that one tick fills at
/// once, as a load does, is touched first: the system moves that onto large pages later, in the background.
void Follow();

}  // namespace Engine::LargePages
