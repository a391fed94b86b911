#pragma once

// Gives the memory the allocator holds free back to the system. Freed
// memory is kept for reuse, and given back only as later allocations come:
// after a huge text is let go, an idle window would go on holding its room.
void GiveBackFreeMemory();
