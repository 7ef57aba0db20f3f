// Storage of the process-wide program settings.
#include "app/shell/program_settings.h"

namespace zz {
namespace {
ProgramSettings g_settings;
}

ProgramSettings& settings()
{
    return g_settings;
}

void resetSettings()
{
    g_settings = ProgramSettings{};
}

} // namespace zz
