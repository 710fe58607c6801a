#include "app/AutoPlayer.h"

std::unique_ptr<IAutoPlayer> MakeAutoPlayer(const CommandLine&) { return nullptr; }
