#include "endprogram.h"
#include <cstdio>
#include <cstdlib>

void EndProgram()
{
    std::fflush(nullptr);
    // Not exit(): it would run the destructors of objects that handlers beneath still use.
    std::_Exit(0);
}
