#pragma once

namespace Tallowick::Strongbox {

// The profile record the store can keep by name; the game never fills one.
struct SaveProfile {
  template <class Self, class Visit>
  static void VisitMembers(Self&, Visit&&) {}
};

}  // namespace Tallowick::Strongbox
