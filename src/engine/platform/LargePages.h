#pragma once

namespace Engine::LargePages {

/// Lets the heap grow on the system's large pages from here on, where the system has them and leaves the choice to
/// the program. A farm full of chickens is spread over more small pages than the processor keeps translated, and each
/// translation it misses costs a walk of the page tables. Calling it again does nothing.
void Start();

/// Extends that to what the heap has grown by since the last call. Once a tick is enough: the heap is made to grow
/// well ahead of what it hands out, so that new room is advised before it is first touched.
void Follow();

}  // namespace Engine::LargePages
