/*
 * Loads content in two stages around a queue. Open parses a file, creates its asset still without
 * values and queues it; Finish checks the queue until it is empty, and each check can open further
 * files through the CheckContext. Only when errors_ is still empty does Commit read the values
 * into the assets and hand them to the database. Because an asset exists before its file is
 * checked, assets can refer to each other in a circle; templates that place each other in a circle
 * are refused.
 */
#include "host/content/LoadSession.h"

#include <algorithm>

#include "host/content/AssetDatabase.h"
#include "host/content/Blueprint.h"
#include "host/content/BlueprintChecker.h"
#include "host/content/CheckContext.h"
#include "host/content/ContentFile.h"
#include "host/content/ContentPath.h"
#include "host/content/Fields.h"
#include "host/content/FileSource.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"

namespace host::content {

// One newly opened asset or template. For a data asset the document stays here until Commit reads
// it; for a template Check moves it into the blueprint, and type stays null.
struct LoadSession::Pending {
  std::string path;
  std::string file;
  ContentKind kind = ContentKind::Asset;
  const TypeInfo* type = nullptr;
  std::unique_ptr<Json> document;
  std::unique_ptr<Asset> asset;
  bool checked = false;
};

namespace {
const char* KindWord(TypeKind kind) {
  switch (kind) {
    case TypeKind::Component:
      return "a component type";
    case TypeKind::Record:
      return "a record type";
    case TypeKind::Asset:
      // Leaves the switch for the return below, which also gives the function a result after the
      // last case.
      break;
  }
  return "a data asset type";
}
}  // namespace

// The types and the source are references taken from the database, which must therefore outlive
// the session.
LoadSession::LoadSession(AssetDatabase& database)
    : database_(database), types_(database.Types()), source_(database.Source()) {}

// Defined here because destroying the pending entries needs the full Pending type, which the
// header only declares.
LoadSession::~LoadSession() = default;

const Asset* LoadSession::Request(std::string_view path) {
  if (const auto problem = ContentPathProblem(path)) {
    errors_.push_back({std::string(path), "$", *problem});
    return nullptr;
  }
  // No field asks for this file, so there is no context: errors are filed under the file itself.
  return Open(path, nullptr);
}

std::unique_ptr<Blueprint> LoadSession::CheckScene(std::string_view path) {
  if (const auto problem = ContentPathProblem(path)) {
    errors_.push_back({std::string(path), "$", *problem});
    return nullptr;
  }
  // Noted before the check, so that a scene path leading back to this scene does not read and
  // queue it again.
  knownScenes_.emplace(path);
  auto blueprint = std::make_unique<Blueprint>();
  blueprint->file = FileOfContentPath(path);
  blueprint->document = ReadDocument(path, blueprint->file, nullptr);
  if (!blueprint->document) return nullptr;
  const auto kind = KindOfContent(*blueprint->document, blueprint->file, errors_);
  if (!kind) return nullptr;
  if (*kind != ContentKind::Scene) {
    errors_.push_back({blueprint->file, "$", "'" + std::string(path) + "' is not a scene"});
    return nullptr;
  }
  // Errors found here do not make the result null; they show up in Errors() and make Finish fail.
  // Assets the scene refers to are only queued and get checked in Finish.
  CheckSceneBlueprint(*blueprint);
  return blueprint;
}

bool LoadSession::Finish() {
  // Checking an asset or a scene can add to both queues, so the loop runs until both are empty. It
  // ends because an opened asset stays in byPath_ and a queued scene in knownScenes_, so neither
  // is queued twice.
  while (!unchecked_.empty() || !scenesToFollow_.empty()) {
    if (unchecked_.empty()) {
      std::unique_ptr<Blueprint> scene = std::move(scenesToFollow_.front());
      scenesToFollow_.pop_front();
      CheckSceneBlueprint(*scene);
      followed_.push_back(std::move(scene));
      continue;
    }
    Pending* next = unchecked_.front();
    unchecked_.pop_front();
    Check(*next);
  }
  // Commit reads values without testing them again, so it must not run after an error. Since
  // errors_ is never emptied, a session that has failed once fails at every later Finish.
  if (errors_.empty() && Commit()) return true;
  // This destroys the new assets, so pointers to them that Request returned are no longer valid
  // after a failed Finish.
  byPath_.clear();
  pending_.clear();
  // What they place went with the load.
  followed_.clear();
  return false;
}

const Asset* LoadSession::RequestAsset(std::string_view path, CheckContext& from) { return Open(path, &from); }

const Template* LoadSession::RequirePlacement(std::string_view path, CheckContext& from) {
  if (const auto problem = ContentPathProblem(path)) {
    from.Error(*problem);
    return nullptr;
  }
  const Asset* asset = Open(path, &from);
  if (asset == nullptr) return nullptr;
  const auto* placed = dynamic_cast<const Template*>(asset);
  if (placed == nullptr) {
    from.Error("'" + std::string(path) + "' is a '" + types_.NameOf(typeid(*asset)) + "', not a template");
    return nullptr;
  }
  // Only what this load opened is found in byPath_. A template that came from the database was
  // checked by the load that brought it in and goes straight to the end.
  if (const auto it = byPath_.find(path); it != byPath_.end()) {
    Pending& pending = *it->second;
    const auto onStack = std::find(placing_.begin(), placing_.end(), &pending);
    // This test must come before Check. A template still being checked is already marked as
    // checked, so Check would return at once and the missing blueprint would give null without any
    // error. If A places B and B places A, placing_ holds A, B and the message ends in "A > B >
    // A".
    if (onStack != placing_.end()) {
      std::string chain;
      for (auto step = onStack; step != placing_.end(); ++step) chain += (*step)->path + " > ";
      from.Error("the template '" + pending.path + "' includes itself: " + chain + pending.path);
      return nullptr;
    }
    // A placed template is checked now instead of waiting in the queue, because the file that
    // places it needs its blueprint. It stays queued, and its later turn does nothing.
    Check(pending);
  }
  // A template whose root is no object has nothing to place; its own file reports why.
  return placed->blueprint_ && placed->blueprint_->scope.Size() > 0 ? placed : nullptr;
}

void LoadSession::RequireScene(std::string_view path, CheckContext& from) {
  if (const auto problem = ContentPathProblem(path)) {
    from.Error(*problem);
    return;
  }
  const std::string quoted = "'" + std::string(path) + "'";
  if (!IsInSceneFolder(path)) {
    from.Error("the scene " + quoted + " is not in the folder " + std::string(kSceneFolder) +
               ", so the game cannot load it");
    return;
  }
  // A broken file has reported its own errors already, so further references to it add none.
  if (knownScenes_.contains(path) || broken_.contains(path)) return;
  auto scene = std::make_unique<Blueprint>();
  scene->file = FileOfContentPath(path);
  scene->document = ReadDocument(path, scene->file, &from);
  if (!scene->document) return;
  const auto kind = KindOfContent(*scene->document, scene->file, errors_);
  if (!kind) {
    broken_.emplace(path);
    return;
  }
  if (*kind != ContentKind::Scene) {
    // Not remembered, so each field that names this file gets its own error.
    from.Error(quoted + " is not a scene");
    return;
  }
  // The file is read even when scenes are not followed, since only its content shows whether it is
  // a scene. Without following, the document is dropped here.
  knownScenes_.emplace(path);
  if (followScenes_) scenesToFollow_.push_back(std::move(scene));
}

const Asset* LoadSession::FindAsset(std::string_view path) const {
  // The assets of this load come first. Commit reads fields through this lookup, so a reference
  // can reach an asset that the database does not hold yet.
  if (const auto it = byPath_.find(path); it != byPath_.end()) return it->second->asset.get();
  return database_.FindAsset(path);
}

const Asset* LoadSession::Open(std::string_view path, CheckContext* from) {
  if (const Asset* found = FindAsset(path)) return found;
  // The errors of this file were reported when it was first opened.
  if (broken_.contains(path)) return nullptr;
  auto pending = std::make_unique<Pending>();
  pending->path = std::string(path);
  pending->file = FileOfContentPath(path);
  pending->document = ReadDocument(path, pending->file, from);
  if (!pending->document) return nullptr;
  const auto kind = KindOfContent(*pending->document, pending->file, errors_);
  if (!kind) {
    broken_.emplace(path);
    return nullptr;
  }
  pending->kind = *kind;
  // The path does not go into broken_, because RequireScene may still accept it as a scene.
  if (*kind == ContentKind::Scene) {
    const std::string message = "'" + pending->path + "' is a scene, which cannot be referred to as an asset";
    if (from != nullptr) {
      from->Error(message);
    } else {
      errors_.push_back({pending->file, "$", message});
    }
    return nullptr;
  }
  if (*kind == ContentKind::Template) {
    pending->asset = std::make_unique<Template>();
  } else {
    const Json& typeName = (*pending->document)["$type"];
    const TypeInfo* type = typeName.is_string() ? types_.TypeByName(typeName.get_ref<const std::string&>()) : nullptr;
    std::string problem;
    // Each test relies on the ones before it: the name must be a text before it is looked up, and
    // the type must be found before its kind is asked for.
    if (!typeName.is_string()) {
      problem = "expected a type name, found " + std::string(JsonKindName(typeName));
    } else if (type == nullptr) {
      problem = "unknown type '" + typeName.get<std::string>() + "'";
    } else if (type->Kind() != TypeKind::Asset) {
      problem = "'" + type->Name() + "' is " + KindWord(type->Kind()) + ", not a data asset type";
    } else if (!type->IsCreatable()) {
      problem = "'" + type->Name() + "' is abstract and cannot be created";
    }
    if (!problem.empty()) {
      errors_.push_back({pending->file, "$.$type", problem});
      broken_.emplace(path);
      return nullptr;
    }
    pending->type = type;
    // The new object holds only its defaults; its fields are filled in Commit. The kind was tested
    // above, so the object is expected to be an Asset.
    pending->asset.reset(dynamic_cast<Asset*>(type->CreateObject().release()));
  }
  pending->asset->SetPath(pending->path);
  // The entry is owned through a unique_ptr, so the raw pointers in byPath_ and unchecked_, and
  // the asset pointer returned, stay valid while pending_ grows.
  Pending& added = *pending_.emplace_back(std::move(pending));
  byPath_.emplace(added.path, &added);
  unchecked_.push_back(&added);
  return added.asset.get();
}

std::unique_ptr<Json> LoadSession::ReadDocument(std::string_view path, const std::string& file, CheckContext* from) {
  const auto text = source_.Read(file);
  if (!text) {
    if (from != nullptr) {
      // A missing file is the fault of the reference, so it is reported at each field that names
      // it and not marked as broken. A file that does not parse reports under its own name, once.
      from->Error("refers to '" + std::string(path) + "', but there is no file " + file);
    } else {
      errors_.push_back({file, "$", "there is no such file"});
    }
    return nullptr;
  }
  auto document = ParseContentFile(*text, file, errors_);
  if (!document) broken_.emplace(path);
  return document;
}

void LoadSession::Check(Pending& pending) {
  if (pending.checked) return;
  // Set before the work starts. A template can get here both from RequirePlacement and from the
  // queue, and its document can be moved out only once.
  pending.checked = true;
  CheckContext context(types_, *this, pending.file, errors_);
  if (pending.kind == ContentKind::Asset) {
    CheckFields(*pending.type, *pending.document, context, {"$type"});
    return;
  }
  // Stays on the stack for the whole check, which is how RequirePlacement notices a template that
  // is reached again through its own contents.
  placing_.push_back(&pending);
  auto blueprint = std::make_unique<Blueprint>();
  blueprint->file = pending.file;
  blueprint->document = std::move(pending.document);
  CheckTemplateDocument(*blueprint, context, NameOfContentPath(pending.path));
  // The blueprint is attached even when the check found errors; those make Finish discard the
  // template anyway.
  static_cast<Template&>(*pending.asset).blueprint_ = std::move(blueprint);
  placing_.pop_back();
}

void LoadSession::CheckSceneBlueprint(Blueprint& blueprint) {
  // Scenes do not go on placing_: Open refuses them, so no file can place one and close a circle.
  CheckContext context(types_, *this, blueprint.file, errors_);
  CheckSceneDocument(blueprint, context);
}

bool LoadSession::Commit() {
  for (const auto& pending : pending_) {
    // Templates have no fields to read here, and their document has already moved into the
    // blueprint.
    if (pending->kind != ContentKind::Asset) continue;
    ReadContext context{types_, *this};
    ReadFields(*pending->type, *pending->document, pending->type->Self(*pending->asset), context);
  }
  // A second pass, so that rules across fields run only after every new data asset has its values,
  // including the ones it refers to.
  for (const auto& pending : pending_) {
    if (pending->kind == ContentKind::Asset) pending->type->CheckAsset(*pending->asset, errors_);
  }
  if (!errors_.empty()) return false;
  // Nothing reaches the database before all rules have passed, so a failed load leaves no part of
  // itself there.
  for (const auto& pending : pending_) database_.Adopt(pending->path, std::move(pending->asset));
  // The entries would now lead to assets that have been moved away. Once they are gone, FindAsset
  // gets the same paths from the database.
  byPath_.clear();
  pending_.clear();
  return true;
}

}  // namespace host::content
