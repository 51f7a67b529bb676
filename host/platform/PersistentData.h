#pragma once

#include <filesystem>

namespace host {

class Engine;

// The folder where the game keeps what must survive a restart: the XDG data folder of the game
// unless the program was given another one.
class PersistentData {
 public:
  explicit PersistentData(Engine&);

  const std::filesystem::path& Path() const { return path_; }
  void SetPath(std::filesystem::path path) { path_ = std::move(path); }

  // $XDG_DATA_HOME/lanethrow, else ~/.local/share/lanethrow, else ./lanethrow-data.
  static std::filesystem::path DefaultPath();

 private:
  std::filesystem::path path_;
};

}  // namespace host
