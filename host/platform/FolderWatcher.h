#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace host {

// Tells which files under a folder changed on disc since the last look: written, created, moved
// in or out, or deleted. Through the system's file notifications (inotify) where there are any,
// else by comparing each file's size and modification time, which reads the whole folder at
// every look. With notifications, a look at an unchanged folder allocates nothing.
class FolderWatcher {
 public:
  enum class Mode { Notifications, Polling };

  // Notifications when the system has them, else polling.
  explicit FolderWatcher(std::filesystem::path root);
  FolderWatcher(std::filesystem::path root, Mode mode);
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  Mode UsedMode() const { return mode_; }
  // Appends the changed files, relative to the root with '/' between folders, each once.
  void Changes(std::vector<std::string>& changed);

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool operator==(const Stamp&) const = default;
  };

  bool StartNotifications();
  void Watch(const std::filesystem::path& folder, std::vector<std::string>* reportFiles);
  void ReadNotifications(std::vector<std::string>& changed);
  std::map<std::string, Stamp> Scan() const;
  void Poll(std::vector<std::string>& changed);

  std::filesystem::path root_;
  Mode mode_;
  int notifications_ = -1;
  std::map<int, std::string> watchedFolders_;  // by watch, relative to the root ("" for it)
  std::map<std::string, Stamp> stamps_;         // polling: what each file was at the last look
};

}  // namespace host
