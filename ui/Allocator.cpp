// The program allocates through jemalloc, linked in place of the C library's
// allocator. A text pasted by accident makes Qt allocate and clear blocks of
// hundreds of megabytes on every change of the field that holds it, and with
// small pages half of that time goes to faulting each page in. jemalloc backs
// its memory with transparent huge pages when told to, where the system
// leaves them to each program, and keeps freed blocks for reuse.

// Read by jemalloc as it starts, before anything is allocated. One arena
// serves every thread: the window does its work on one, and each further
// arena would hold huge pages of its own from the start.
extern "C" const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:auto,narenas:1";
