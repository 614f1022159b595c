#pragma once
// The teams' parts of the Klassenquiz: in the lobby, on the verdict and at the end.
struct Elements;

namespace ClassTeamsLayout {
void build(Elements& ui);
}
