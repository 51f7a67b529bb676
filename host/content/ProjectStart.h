#pragma once

namespace host {

class Engine;
class ProjectSettings;

namespace content {

// Starts the project of the engine's content: reads and applies its settings, installs its
// application-wide objects and asks for its start scene, which loads at the end of the next frame.
// Content errors come out as exceptions.
const ProjectSettings& StartProject(Engine& engine);

}  // namespace content
}  // namespace host
