#pragma once

#include <memory>
#include <optional>

#include "app/BotSkill.h"
#include "app/InputSource.h"
#include "host/Engine.h"

// The input of a run in which the game plays itself, through `levels` levels when given; the
// run ends when the input does. With `playReport`, each level that ends also prints its figures.
std::unique_ptr<InputSource> MakeAutoplayInput(host::Engine& engine, std::optional<int> levels, bool playReport,
                                               const BotSkill& skill);
