#pragma once
// Where the panels lie on the stage: every panel opens below the title band, and the panel of
// the welcome text and the categories has one height for each use. In twips.
namespace Panels {
constexpr double Top = 1680;
constexpr double WelcomeHeight = 3735;
constexpr double CategoryHeight = 4335;
}
