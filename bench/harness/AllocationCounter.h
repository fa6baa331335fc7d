#pragma once

namespace bench {

// Every operator new of the benchmark program is counted (linking this folder's counter replaces
// the global allocation functions).
long Allocations();

// With LANEWING_BENCH_TRACE set, the call sites of the allocations made while recording are
// kept (the most distinct sites first come, without allocating) and printed by PrintSites.
bool TraceWanted();
void RecordSites(bool on);
void ClearSites();
// Each site's stack on stderr, most allocations first, with its count per frame.
void PrintSites(long frames);

}  // namespace bench
