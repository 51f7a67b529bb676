#include "host/content/ProjectStart.h"

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/ProjectSettings.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/di/ProjectContext.h"

namespace host::content {

const ProjectSettings& StartProject(Engine& engine) {
  auto& assets = engine.Service<AssetDatabase>();
  const auto& settings = assets.Load<ProjectSettings>(ProjectSettings::kPath);
  settings.ApplyTo(engine);
  auto& context = engine.Service<host::ProjectContext>();
  if (!settings.ProjectContext().empty()) context.InstallProjectObjects(assets.Load<Template>(settings.ProjectContext()));
  RegisterSceneFiles(engine);
  engine.Scenes().LoadSceneAsync(settings.StartScene());
  return settings;
}

}  // namespace host::content
