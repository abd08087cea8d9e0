// Whether output goes to a person's terminal, which earns it colour.
#pragma once

namespace stavkoll::cli {

// True when standard output is a terminal that takes ANSI colours and the
// user has not asked for none (NO_COLOR set, TERM=dumb). Always false on
// Windows, whose consoles need colours switched on first.
bool StandardOutputWantsColour();

}  // namespace stavkoll::cli
