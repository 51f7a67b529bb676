/*
 * Checks a project's files and then starts it. CheckProject works in stages, settings first, then
 * scenes, then the registered project checks, and a stage with faults ends it, since later stages
 * build on earlier results. StartProject runs that check before it changes the engine, then
 * applies the settings, installs the project's objects and requests the start scene.
 */
#include "host/content/ProjectStart.h"

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/Blueprint.h"
#include "host/content/LoadSession.h"
#include "host/content/ProjectSettings.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"
#include "host/di/ProjectContext.h"

namespace host::content {

std::vector<ContentError> CheckProject(AssetDatabase& assets) {
  // The settings on their own first: what they name is where the rest of the check starts.
  LoadSession settingsLoad(assets);
  settingsLoad.Request(ProjectSettings::kPath);
  if (!settingsLoad.Finish()) return settingsLoad.Errors();
  const Asset& asset = *assets.FindAsset(ProjectSettings::kPath);
  const auto* settings = dynamic_cast<const ProjectSettings*>(&asset);
  // The file can load without fault and still hold another kind of asset, so its type is tested
  // separately.
  if (settings == nullptr) return {WrongAssetType(asset, typeid(ProjectSettings), assets.Types())};
  if (std::vector<ContentError> faults = settings->LayerFaults(); !faults.empty()) return faults;
  LoadSession scenes(assets);
  // Must be on before CheckScene, so that scene paths met during that check are followed too.
  scenes.FollowScenePaths();
  std::unique_ptr<Blueprint> start = scenes.CheckScene(settings->StartScene());
  if (!scenes.Finish()) return scenes.Errors();
  std::vector<std::unique_ptr<Blueprint>> reached = scenes.TakeFollowedScenes();
  if (start != nullptr) reached.push_back(std::move(start));
  TypeRegistry::CheckedScenes checked;
  for (std::unique_ptr<Blueprint>& scene : reached) {
    // Copies the key out first, because the blueprint that holds it is moved into the same call.
    std::string file = scene->file;
    checked.emplace(std::move(file), std::move(scene));
  }
  std::vector<ContentError> errors;
  // The checks add to one shared list, so a fault found by one does not hide those of the next.
  for (const TypeRegistry::ProjectCheck& check : assets.Types().ProjectChecks()) check(assets, checked, errors);
  return errors;
}

std::shared_ptr<AsyncOperation> StartProject(Engine& engine) {
  auto& assets = engine.Service<AssetDatabase>();
  if (std::vector<ContentError> errors = CheckProject(assets); !errors.empty()) {
    throw ContentException(std::move(errors));
  }
  const auto& settings = assets.Load<ProjectSettings>(ProjectSettings::kPath);
  RegisterSceneFiles(engine);
  // Loaded ahead of ApplyTo, so a template that fails to load throws while the physics settings
  // are still unchanged.
  const Template* projectObjects =
      settings.ProjectContext().empty() ? nullptr : &assets.Load<Template>(settings.ProjectContext());
  settings.ApplyTo(engine);
  auto& context = engine.Service<host::ProjectContext>();
  // Comes before the scene request, so the project's objects are installed by the time the scene
  // loads.
  if (projectObjects != nullptr) context.InstallProjectObjects(*projectObjects);
  return engine.Scenes().LoadSceneAsync(settings.StartScene());
}

}  // namespace host::content
