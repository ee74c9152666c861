// The end of a drive run: leaving the process without freeing the windows when nothing written depends on it.
#pragma once

#include <iosfwd>

namespace app {

// True when the process holds a regular file open for writing on a descriptor other than
// the standard input, output and error (a file still being written, whose bytes may wait in
// a buffer or on a writer thread).
bool FileOpenForWriting();

// Flushes `out`, `err`, the standard streams and every stdio stream, then, when no file is
// left open for writing, ends the process at once with `status`: the windows, grids and
// caches are not freed one by one, as the system takes the whole process back anyway.
// Returns (so that the caller tears down as usual) when a file is still open, and always
// in a build with the address sanitizer, whose leak check runs at a normal exit.
void ExitWithoutTeardown(int status, std::ostream& out, std::ostream& err);

}  // namespace app
