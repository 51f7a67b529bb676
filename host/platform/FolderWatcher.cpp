/*
 * Collects the names of files that changed under a root folder, relative to it and with forward
 * slashes. It listens to inotify when at least one folder can be watched, and otherwise compares
 * scans of file sizes and write times. An inotify watch covers a single folder, so the tree is
 * walked at the start and new folders are walked as they appear, with a map leading from watch
 * number back to folder name. Changes adds to the caller's list without clearing it.
 */
#include "host/platform/FolderWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace host {

namespace {

// IN_CREATE and IN_MOVED_TO are also how new folders become known, so that they can be watched.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

void AddOnce(std::vector<std::string>& changed, std::string file) {
  if (std::find(changed.begin(), changed.end(), file) == changed.end()) changed.push_back(std::move(file));
}

std::string Joined(const std::string& folder, const char* name) {
  // The root is stored as an empty name: a.txt stays a.txt there, while in maps it becomes
  // maps/a.txt.
  return folder.empty() ? std::string(name) : folder + "/" + name;
}

}  // namespace

FolderWatcher::FolderWatcher(std::filesystem::path root) : FolderWatcher(std::move(root), Mode::Notifications) {}

FolderWatcher::FolderWatcher(std::filesystem::path root, Mode mode) : root_(std::move(root)), mode_(mode) {
  // Must come before the polling check, so that a failed start also takes the first scan, against
  // which the first Poll compares.
  if (mode_ == Mode::Notifications && !StartNotifications()) mode_ = Mode::Polling;
  if (mode_ == Mode::Polling) stamps_ = Scan();
}

FolderWatcher::~FolderWatcher() {
  if (notifications_ >= 0) ::close(notifications_);
}

bool FolderWatcher::StartNotifications() {
  notifications_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (notifications_ < 0) return false;
  Watch(root_, nullptr);
  if (!watchedFolders_.empty()) return true;
  ::close(notifications_);
  notifications_ = -1;
  return false;
}

// Watches `folder` and every folder under it; with `reportFiles`, the files already there count
// as changed (a folder moved in, or files written before its watch began).
void FolderWatcher::Watch(const std::filesystem::path& folder, std::vector<std::string>* reportFiles) {
  std::error_code error;
  const std::string relative = folder == root_ ? std::string() : folder.lexically_relative(root_).generic_string();
  // The watch is set before the folder is listed. A file created in between may then be seen
  // twice, which AddOnce absorbs, whereas the other order could miss it.
  const int watch = ::inotify_add_watch(notifications_, folder.c_str(), kFileEvents);
  if (watch >= 0) watchedFolders_[watch] = relative;
  for (auto it = std::filesystem::directory_iterator(folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (it->is_directory(error)) {
      Watch(it->path(), reportFiles);
    } else if (reportFiles != nullptr) {
      AddOnce(*reportFiles, it->path().lexically_relative(root_).generic_string());
    }
  }
}

void FolderWatcher::Changes(std::vector<std::string>& changed) {
  if (mode_ == Mode::Notifications) {
    ReadNotifications(changed);
  } else {
    Poll(changed);
  }
}

void FolderWatcher::ReadNotifications(std::vector<std::string>& changed) {
  // The buffer is read as inotify_event records, so it needs their alignment.
  alignas(inotify_event) std::array<char, 8192> buffer;
  for (;;) {
    const ssize_t got = ::read(notifications_, buffer.data(), buffer.size());
    if (got <= 0) return;  // EAGAIN: nothing more for now
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      // Records vary in size by the name that follows. Stepping on before the checks lets each
      // continue below move to the next record.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      // Too much at once for the system's queue: what changed is lost, so everything counts.
      if ((event->mask & IN_Q_OVERFLOW) != 0) {
        for (const auto& [file, stamp] : Scan()) AddOnce(changed, file);
        continue;
      }
      const auto folder = watchedFolders_.find(event->wd);
      // An event without a name concerns the watched folder itself, not a file in it.
      if (folder == watchedFolders_.end() || event->len == 0) continue;
      const std::string path = Joined(folder->second, event->name);
      if ((event->mask & IN_ISDIR) != 0) {
        // Files may have landed in the new folder before its watch existed, so those found there
        // are reported too.
        if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) Watch(root_ / path, &changed);
        continue;
      }
      AddOnce(changed, path);
    }
  }
}

// Names are built as in Watch, so both modes report a file alike. The error-code overloads keep
// file system errors from throwing; an error in the walk ends it with what was gathered so far.
std::map<std::string, FolderWatcher::Stamp> FolderWatcher::Scan() const {
  std::map<std::string, Stamp> stamps;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError)) continue;
    stamps[it->path().lexically_relative(root_).generic_string()] = {it->file_size(fileError),
                                                                     it->last_write_time(fileError)};
  }
  return stamps;
}

void FolderWatcher::Poll(std::vector<std::string>& changed) {
  std::map<std::string, Stamp> now = Scan();
  for (const auto& [file, stamp] : now) {
    const auto before = stamps_.find(file);
    // A file is reported when it is new or its stamp differs from the last scan.
    if (before == stamps_.end() || !(before->second == stamp)) AddOnce(changed, file);
  }
  // Deleted files show up only in the old scan, so it is walked as well.
  for (const auto& [file, stamp] : stamps_) {
    if (now.find(file) == now.end()) AddOnce(changed, file);
  }
  // The new scan becomes the baseline, so a change is not reported again by the next poll.
  stamps_ = std::move(now);
}

}  // namespace host
