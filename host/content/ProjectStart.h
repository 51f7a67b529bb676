#pragma once

#include <memory>

namespace host {

class AsyncOperation;
class Engine;

namespace content {

// Starts the project of the engine's content: reads and applies its settings, checks its start
// scene, installs its application-wide objects and asks for the start scene, which loads at the end
// of the next frame. Bad content comes out as an exception (a ContentException for the files'
// faults), before anything is installed.
std::shared_ptr<AsyncOperation> StartProject(Engine& engine);

}  // namespace content
}  // namespace host
