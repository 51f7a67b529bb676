/*
 * Makes scene files loadable and builds a scene from its file on request. Registration only stores
 * a callback for each path; the content is checked when that callback runs, with a new LoadSession
 * for each load.
 */
#include "host/content/SceneFiles.h"

#include <string>

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/Blueprint.h"
#include "host/content/LoadSession.h"
#include "host/content/ObjectBuilder.h"
#include "host/content/TypeRegistry.h"

namespace host::content {

void RegisterSceneFiles(Engine& engine) {
  const AssetDatabase& assets = engine.Service<AssetDatabase>();
  for (const std::string& file : assets.Source().List(kSceneFolder)) {
    const auto path = ContentPathOfFile(file);
    // A file whose name gives no valid content path is passed over without an error.
    if (!path || ContentPathProblem(*path)) continue;
    engine.Scenes().RegisterScene(*path,
                                  [&engine, path = *path](Scene& scene) { BuildSceneFromFile(engine, path, scene); });
  }
}

void BuildSceneFromFile(Engine& engine, std::string_view path, Scene& scene) {
  AssetDatabase& assets = engine.Service<AssetDatabase>();
  LoadSession session(assets);
  const std::unique_ptr<Blueprint> blueprint = session.CheckScene(path);
  // Throwing before the builder runs leaves `scene` untouched.
  if (!session.Finish()) throw ContentException(session.Errors());
  ObjectBuilder(assets.Types(), assets).BuildScene(*blueprint, scene);
}

}  // namespace host::content
