/*
 * Carries save text between memory and disc. A write scrambles the text and replaces the file
 * atomically; a read collects the raw bytes and unscrambles them with the key held at that moment,
 * so the caller sets the key before either. SaveFileProblems ties the two directions together: a
 * path reported as unreadable is refused by later writes, while a damaged file is first renamed so
 * that its path is free for a new save.
 */
#include "game/persistence/JsonSaver.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "game/persistence/SaveFileProblems.h"
#include "game/persistence/Utf16Text.h"
#include "host/Engine.h"
#include "host/platform/AtomicFile.h"
#include "host/platform/FileDescriptor.h"

namespace Tallowick::Strongbox {

namespace {
// An engine service, so callers on the same engine share one key, and a new engine starts at 0.
struct JsonSaverState {
  explicit JsonSaverState(host::Engine&) {}
  int encryptionKey = 0;
};

JsonSaverState& SaverState() { return host::Engine::Current().Service<JsonSaverState>(); }
SaveFileProblems& Problems() { return host::Engine::Current().Service<SaveFileProblems>(); }

// Serves both directions, since the xor mask is its own inverse. Key 0 hands the bytes back
// without the round trip through UTF-16.
std::string Scramble(const std::string& text, int key) {
  if (key == 0) return text;
  return EncodeUtf8Units(JsonSaver::EncryptOrDecrypt(DecodeUtf8Units(text), key));
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The reason of a failed write, naming the file it was about when that is not the save itself.
std::string WriteFailure(const std::filesystem::filesystem_error& error, const std::filesystem::path& save) {
  const std::string reason = error.code().message();
  // An error about the folder, for example, gets its path added; one about the save does not,
  // because SaveFileProblems already names that file.
  if (error.path1().empty() || error.path1() == save) return reason;
  return fmt::format("{}: {}", reason, error.path1().string());
}

// For main.json this tries main.json.unreadable, then main.json.unreadable-2, -3 and so on, so
// that the rename does not replace an older damaged copy.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".unreadable";
  std::error_code unknown;  // a name that cannot be looked at is taken as free; the move then says why not
  for (int copy = 2; std::filesystem::exists(aside, unknown); ++copy) {
    aside = path;
    aside += fmt::format(".unreadable-{}", copy);
  }
  return aside;
}
}  // namespace

int JsonSaver::EncryptionKey() { return SaverState().encryptionKey; }

void JsonSaver::SetEncryptionKey(int key) { SaverState().encryptionKey = key; }

std::filesystem::path JsonSaver::FilePath(const std::filesystem::path& directory, const std::string& fileName) {
  return directory / (fileName + ".json");
}

void JsonSaver::CheckOrCreateDirectory(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
}

std::u16string JsonSaver::EncryptOrDecrypt(std::u16string_view text, int key) {
  // Going through unsigned keeps negative keys well defined: -1 gives the mask 0xFFFF, and 0x12345
  // gives 0x2345. With key 3, 'A' (0x41) becomes 'B' (0x42).
  const auto mask = static_cast<char16_t>(static_cast<unsigned>(key) & 0xFFFFu);
  std::u16string result(text);
  for (char16_t& unit : result) unit = static_cast<char16_t>(unit ^ mask);
  return result;
}

void JsonSaver::WriteText(const std::string& json, const std::filesystem::path& directory,
                          const std::string& fileName) {
  const std::filesystem::path path = FilePath(directory, fileName);
  SaveFileProblems& problems = Problems();
  // The file may still hold progress that could not be read, so the write is dropped; ReadFailed
  // has already logged the reason.
  if (problems.MustNotWrite(path)) return;
  try {
    // Inside the try, so that a folder that cannot be made is reported as a failed write too.
    CheckOrCreateDirectory(directory);
    host::WriteFileAtomically(path, Scramble(json, EncryptionKey()));
  } catch (const std::filesystem::filesystem_error& error) {
    std::error_code ignored;
    // A failed write can leave its temporary file behind. An error here is ignored, so that the
    // first failure is the one reported.
    std::filesystem::remove(host::TemporaryPathFor(path), ignored);
    problems.WriteFailed(path, WriteFailure(error, path));
    return;
  }
  problems.Written(path);
}

JsonSaver::FileText JsonSaver::ReadText(const std::filesystem::path& path) {
  const auto unreadable = [](std::string problem) {
    return FileText{SaveFileContent::Unreadable, {}, std::move(problem)};
  };
  // Non-blocking, so that a pipe put where the save should be cannot hang the game.
  const host::FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.Get() < 0) {
    // No file, or a parent that is not a folder, is the normal state before a first save: the
    // default result says NoFile, with no problem text.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unreadable(ErrnoText(errno));
  }
  struct stat status {};
  // Asks about the open descriptor rather than the path, so the answer is about the very file that
  // is read below.
  if (::fstat(file.Get(), &status) != 0) return unreadable(ErrnoText(errno));
  if (S_ISDIR(status.st_mode)) return unreadable("it is a folder");
  if (!S_ISREG(status.st_mode)) return unreadable("it is not a plain file");
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A signal interrupted the read before it delivered anything, so it is tried again.
      if (errno == EINTR) continue;
      return unreadable(ErrnoText(errno));
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  // Record means only that the bytes were read; ReadJson changes it to NoRecord for empty text or
  // Damaged when parsing fails.
  return {SaveFileContent::Record, Scramble(bytes, EncryptionKey()), {}};
}

void JsonSaver::ForgetInterruptedWrite(const std::filesystem::path& path) {
  // A temporary file is what an interrupted write left behind; the save itself is intact.
  std::error_code ignored;
  std::filesystem::remove(host::TemporaryPathFor(path), ignored);
}

void JsonSaver::KeepDamagedAside(const std::filesystem::path& path, const std::string& problem) {
  host::Log& log = host::Engine::Current().Log();
  log.Error("Decryption of json save failed");
  const std::filesystem::path aside = FreeAsideName(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) {
    // Written over, it would be lost; left where it is, it waits for recovery.
    ReportUnreadable(path, fmt::format("damaged ({}) and cannot be moved aside: {}", problem, error.message()));
    return;
  }
  log.Warning(fmt::format("The save {} is damaged ({}); it was kept as {} and a new save starts.", path.string(),
                          problem, aside.string()));
}

void JsonSaver::ReportUnreadable(const std::filesystem::path& path, const std::string& problem) {
  Problems().ReadFailed(path, problem);
}

}  // namespace Tallowick::Strongbox
