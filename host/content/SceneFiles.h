#pragma once

#include <string_view>

namespace host {
class Engine;
class Scene;
}  // namespace host

namespace host::content {

// The folder of the scene files, the only ones the scene manager can load.
inline constexpr std::string_view kSceneFolder = "scenes";

// Whether a content path lies in the scene folder ("scenes/Level01").
inline bool IsInSceneFolder(std::string_view path) {
  return path.size() > kSceneFolder.size() && path.starts_with(kSceneFolder) && path[kSceneFolder.size()] == '/';
}

// Makes every file under content/scenes loadable by the scene manager under its content path
// ("scenes/Level01"). A load checks the file and all it refers to before it builds anything; a
// faulty file fails the load with every error in the log and no scene-loaded notification.
void RegisterSceneFiles(Engine& engine);

// Checks a scene file and builds its objects into `scene`; throws ContentException.
void BuildSceneFromFile(Engine& engine, std::string_view path, Scene& scene);

}  // namespace host::content
