#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/ContentError.h"
#include "host/content/Json.h"

namespace host::content {

class LoadSession;
class Scope;
class TypeRegistry;

// Where a check stands: the file, the JSON path of the value being checked, the ids of the
// file's objects and components, and the errors found so far.
class CheckContext {
 public:
  // Values nested deeper than this are refused, so hostile files cannot exhaust the stack.
  static constexpr int kMaxDepth = 64;

  CheckContext(const TypeRegistry& types, LoadSession& session, std::string file, std::vector<ContentError>& errors)
      : types_(types), session_(session), file_(std::move(file)), errors_(errors) {}
  CheckContext(const CheckContext&) = delete;
  CheckContext& operator=(const CheckContext&) = delete;

  const TypeRegistry& Types() const { return types_; }
  LoadSession& Session() const { return session_; }
  const std::string& File() const { return file_; }
  // The ids of the objects being checked; none in a data asset.
  const Scope* ObjectScope() const { return scope_; }
  void SetObjectScope(const Scope* scope) { scope_ = scope; }

  void Error(std::string message);
  // "expected <expected>, found <what the value is>"
  void WrongKind(std::string_view expected, const Json& found);
  // "needs <needed>; none is given": a value the game cannot do without is null, empty or left out.
  void Missing(std::string_view needed);
  std::size_t ErrorCount() const { return errors_.size(); }
  const std::string& Path() const { return path_; }

  // Steps into a key or an element for as long as the guard lives.
  class Step {
   public:
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() {
      context_.path_.resize(length_);
      --context_.depth_;
    }

   private:
    friend class CheckContext;
    Step(CheckContext& context, std::size_t length) : context_(context), length_(length) {}
    CheckContext& context_;
    std::size_t length_;
  };
  [[nodiscard]] Step At(std::string_view key);
  [[nodiscard]] Step At(std::size_t index);
  // Steps along a path saved earlier from Path(), without its leading "$".
  [[nodiscard]] Step AtSavedPath(std::string_view suffix);
  // False, with an error the first time, when the current value is nested too deeply to go on.
  bool CanDescend();

 private:
  const TypeRegistry& types_;
  LoadSession& session_;
  std::string file_;
  std::vector<ContentError>& errors_;
  const Scope* scope_ = nullptr;
  std::string path_ = "$";
  int depth_ = 0;
  bool reportedDepth_ = false;
};

}  // namespace host::content
