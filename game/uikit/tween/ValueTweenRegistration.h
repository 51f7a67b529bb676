#pragma once

#include "game/uikit/tween/TweenBase.h"
#include "host/content/TypeBuilder.h"

namespace TweenComponents {

// The file names of a value kind's own fields, in the order start, finish, current-as-finish flag,
// target.
struct ValueKindFieldNames {
  const char* start;
  const char* finish;
  const char* currentAsFinish;
  const char* target;
};

template <class Kind>
void RegisterValueKind(host::content::TypeRegistry& registry, const char* typeName, const ValueKindFieldNames& names) {
  registry.Component<Kind>(typeName)
      .template Base<TweenBase>()
      .Field(names.start, Kind::kStart)
      .Field(names.finish, Kind::kFinish)
      .Field(names.currentAsFinish, Kind::kCurrentAsFinish)
      .Field(names.target, Kind::kTarget);
}

}  // namespace TweenComponents
