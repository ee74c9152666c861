// Removes the temporary files that writers of this program killed mid-write left in a folder.
#pragma once

#include <string>

namespace rtl {

// True when `name` (a bare file name) has the form of this program's temporary
// files: ".<target>.<pid>-<n>-<six hex digits>.tmp". `pid` receives the id of
// the process that made it.
bool IsSafeWriterTempName(const std::string& name, long long& pid);

// Removes from `folder` (a mapped path, "" for the current directory) every
// regular file named as this program's temporary files whose process no longer
// exists. A file of a live process, of this process, or of any other name is
// left alone; failures to read the folder or remove a file are ignored (the
// write that asked goes on either way). Each folder is looked through once per
// process: a batch writing thousands of files into one folder pays for one scan.
void RemoveStaleTempFilesOnce(const std::string& folder);

}  // namespace rtl
