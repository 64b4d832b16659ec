// The summary sheet of the required-strength sheets: the factors, the unit required strength and the products per
// storey and strip for the floor-area methods, or the weights and the shear chain for the weight methods.
#pragma once

struct Keisan2Sheet;

// One summary sheet, of the snow case when snowPass; more says that the snow sheet follows. False when the renderer
// must return 1.
bool Keisan2Summary(Keisan2Sheet& s, bool snowPass, bool more);
