// Counts of the file-system calls this test program makes, for tests of how often a batch asks the system.
#pragma once

namespace syscallcounts {

// The calls made since the object was made: the name look-ups (stat and
// lstat), the files opened (open), the folder listings (opendir) and the
// bytes read by read() and pread().
class TCallCounts {
public:
    TCallCounts();
    long NameLookups() const;
    long Opens() const;
    long FolderListings() const;
    long long BytesRead() const;

private:
    long FNameLookups;
    long FOpens;
    long FFolderListings;
    long long FBytesRead;
};

}  // namespace syscallcounts
