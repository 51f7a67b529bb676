#pragma once

namespace host {

class Engine;

// How this program was built (its version too) and where it runs. A built release reports neither flag; the
// development flag comes from the build, and tests may set both.
class BuildFlags {
 public:
#ifdef LANETHROW_VERSION
  static constexpr const char* kVersion = LANETHROW_VERSION;
#else
  static constexpr const char* kVersion = "unversioned";
#endif

  explicit BuildFlags(Engine&) {}

  bool IsDevelopmentBuild() const { return developmentBuild_; }
  void SetDevelopmentBuild(bool value) { developmentBuild_ = value; }
  bool IsEditor() const { return editor_; }
  void SetEditor(bool value) { editor_ = value; }

 private:
#ifdef LANETHROW_DEVELOPMENT_BUILD
  bool developmentBuild_ = true;
#else
  bool developmentBuild_ = false;
#endif
  bool editor_ = false;
};

}  // namespace host
