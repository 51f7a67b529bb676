#pragma once

namespace Tallowick::Strongbox {

// A record that wants to prepare itself before it is written and after it is read.
class ISaveLoadReciever {
 public:
  virtual ~ISaveLoadReciever() = default;
  virtual void OnBeforeSerialize() = 0;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace Tallowick::Strongbox
