#pragma once

#include <memory>
#include <string>

namespace Tallowick::Strongbox {

// What a save file was found to hold.
enum class SaveFileContent {
  NoFile,      // nothing at its path
  NoRecord,    // an empty file, as deleting all saves leaves them
  Record,      // a record, read
  Damaged,     // text that is no record, or a record whose values cannot be
  Unreadable,  // the file system would not give the bytes
};

template <class T>
struct SaveFileRead {
  SaveFileContent content = SaveFileContent::NoFile;
  std::unique_ptr<T> record;  // when there is a record
  std::string problem;        // when damaged or unreadable: what is wrong
};

}  // namespace Tallowick::Strongbox
