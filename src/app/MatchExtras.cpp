#include "app/MatchExtras.h"

// Neither the standard values nor the band window exist yet: no standard
// series is chosen and no bandwidth is known.
MatchExtras CurrentMatchExtras() { return {}; }
