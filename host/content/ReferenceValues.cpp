/*
 * Checks and reads the two kinds of link a content file can hold: references to objects or
 * components by id, and content paths of assets. Checking reports a fault to the CheckContext and
 * returns. ReadReference tests nothing again, so it may run only on a value that CheckReference
 * accepted for the same RefWanted.
 */
#include "host/content/ReferenceValues.h"

#include "host/content/AssetDatabase.h"
#include "host/content/ContentPath.h"
#include "host/content/LoadSession.h"
#include "host/scene/Transform.h"

namespace host::content {

void CheckReference(const Json& value, CheckContext& context, const RefWanted& wanted) {
  // Exactly one key is allowed: {"$ref": "a", "x": 1} leaves `id` at end and is reported. Null
  // ends up there too, so callers handle it first.
  const auto id = value.is_object() && value.size() == 1 ? value.find("$ref") : value.end();
  if (id == value.end() || !id->is_string()) {
    context.WrongKind(std::string(kReferenceNeeded) + ", or null", value);
    return;
  }
  if (context.ObjectScope() == nullptr) {
    context.Error("a data asset cannot refer to objects or components");
    return;
  }
  const auto resolved = context.ObjectScope()->Resolve(id->get_ref<const std::string&>(), wanted);
  if (const auto* problem = std::get_if<std::string>(&resolved)) context.Error(*problem);
}

Object* ReadReference(const Json& value, ReadContext& context, const RefWanted& wanted) {
  const auto resolved = context.scope->Resolve(value["$ref"].get_ref<const std::string&>(), wanted);
  const RefTarget target = std::get<RefTarget>(resolved);
  // `built` is indexed by the numbers Scope gives out, so both must count entities in the same
  // order.
  Object* found = context.built[target.entity];
  // A Transform target carries its object's number, which is why the cast to GameObject holds.
  if (target.transform) return &static_cast<GameObject*>(found)->Transform();
  return found;
}

void CheckAssetPath(const Json& value, CheckContext& context, std::type_index wanted, bool (*accepts)(const Asset&),
                    bool required) {
  if (value.is_null()) {
    if (required) context.Missing("the content path of " + DescribeAssetType(wanted, context.Types()));
    return;
  }
  if (!value.is_string()) {
    context.WrongKind("the content path of " + DescribeAssetType(wanted, context.Types()) + ", or null", value);
    return;
  }
  const auto& path = value.get_ref<const std::string&>();
  if (const auto problem = ContentPathProblem(path)) {
    context.Error(*problem);
    return;
  }
  const Asset* asset = context.Session().RequestAsset(path, context);
  if (asset != nullptr && !accepts(*asset)) {
    context.Error("'" + path + "' is " + DescribeAssetType(typeid(*asset), context.Types()) + ", not " +
                  DescribeAssetType(wanted, context.Types()));
  }
}

}  // namespace host::content
