#pragma once

#include <memory>
#include <vector>

#include "host/content/ContentError.h"

namespace host {

class AsyncOperation;
class Engine;

namespace content {

class AssetDatabase;

// Every fault of the files the project starts from: its settings, its start scene and every scene
// a scene path leads to from there, with all they use. None when the project can start; then the
// settings and what they use are loaded.
std::vector<ContentError> CheckProject(AssetDatabase& assets);

// Starts the project of the engine's content: checks it, applies its settings, installs its
// application-wide objects and asks for the start scene, which loads at the end of the next frame.
// Bad content comes out as an exception (a ContentException for the files' faults), before
// anything is installed.
std::shared_ptr<AsyncOperation> StartProject(Engine& engine);

}  // namespace content
}  // namespace host
