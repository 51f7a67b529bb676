#include "host/content/ProjectStart.h"

#include <stdexcept>

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/LoadSession.h"
#include "host/content/ProjectSettings.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/di/ProjectContext.h"

namespace host::content {

std::shared_ptr<AsyncOperation> StartProject(Engine& engine) {
  auto& assets = engine.Service<AssetDatabase>();
  const auto& settings = assets.Load<ProjectSettings>(ProjectSettings::kPath);
  RegisterSceneFiles(engine);
  const std::string& start = settings.StartScene();
  if (!engine.Scenes().HasScene(start)) {
    throw std::invalid_argument("the start scene '" + start + "' of " + ProjectSettings::kPath +
                                ".json is not a scene file");
  }
  LoadSession check(assets);
  check.CheckScene(start);
  if (!check.Finish()) throw ContentException(check.Errors());
  const Template* projectObjects =
      settings.ProjectContext().empty() ? nullptr : &assets.Load<Template>(settings.ProjectContext());
  settings.ApplyTo(engine);
  auto& context = engine.Service<host::ProjectContext>();
  if (projectObjects != nullptr) context.InstallProjectObjects(*projectObjects);
  return engine.Scenes().LoadSceneAsync(start);
}

}  // namespace host::content
