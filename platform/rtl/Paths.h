// File names and folders: mapping the program's Windows-style paths, file tests, name parts, searches.
#pragma once

#include <string>
#include <vector>

struct stat;

namespace rtl {

// The program names its files the Windows way ("\input\storyline\", "e:\data\x.csv").
// MapPath turns such a name into a path of this system, and every routine of
// the runtime layer that opens or tests a file passes its name through it:
// - "\" becomes "/";
// - a drive "X:\" (or "X:/", or "X:" alone) maps to the folder "drives/x/"
//   below the current directory, so drive paths stay below it: "." and ".."
//   of a drive path are resolved by name, and ".." past the drive's root
//   raises EInOutError (13) naming the path;
// - when the path does not exist under its exact name, each component is
//   looked up without regard to case (ASCII and accented letters), and the
//   first match on disk is used; components not found stay as written, so a
//   file about to be created keeps its given name in the matched folder.
std::string MapPath(const std::string& path);

// The path MapPath gives when something is at the path under its exact name: separators
// and the drive mapped, nothing looked up. A reader opens this first and asks MapPath only
// when the open finds nothing there, one look-up fewer for every file that is there.
std::string MapPathAsWritten(const std::string& path);

// MapPath for a file about to be written, with what is at the mapped path now (`st`, from
// lstat: a symbolic link is not followed); false when nothing is there. A new file costs one
// look-up of its name and one of its folder, not MapPath's look-ups and then the caller's;
// one in a folder whose index the case-free look-up already holds, only the look at its
// folder that keeps the index true.
bool MapPathAndInspect(const std::string& path, std::string& mapped, struct stat& st);

// The name of a file as messages show it: the path MapPath gives, with this
// system's separators ("out/input/soil/10km0001.soi", never "out\input\soil"),
// its hidden characters as their code ("runs<U+202E>old/x.stl").
std::string DisplayPath(const std::string& path);

// Tells the case-free lookup that this process created the file at
// `mappedPath` (a result of MapPath), so the lookup need not scan its folder
// again. File routines that create files call it.
void NoteFileCreated(const std::string& mappedPath);
// Tells it that this process created or removed the temporary file at `mappedPath`,
// a name no lookup asks for: the folder's index stays valid without it, so a batch
// that keeps many files aside before putting them in place scans the folder once.
void NoteTemporaryFileChanged(const std::string& mappedPath);
// A temporary file that is put in place at once (written whole, then renamed) is noted
// once, after the rename, with one look at its folder for both changes. BeginTemporaryFile
// comes before it is created; then exactly one of: NoteTemporaryFileRenamed (it now stands
// at `targetPath`, beside it), NoteTemporaryFileKept (it stays aside, noted as
// NoteTemporaryFileChanged notes it) or DropTemporaryFile (it was never made, or is removed
// again: the next look-up reads the folder again if it changed). Meanwhile a look-up of
// another thread that finds the folder changed waits briefly for the note instead of
// reading the folder again, so writers in one folder keep sharing its index.
void BeginTemporaryFile(const std::string& mappedPath);
void NoteTemporaryFileRenamed(const std::string& targetPath);
void NoteTemporaryFileKept(const std::string& mappedPath);
void DropTemporaryFile(const std::string& mappedPath);

bool FileExists(const std::string& fileName);  // a file (not a folder)
bool DirectoryExists(const std::string& dirName);
// Creates the folder and its missing parents; true when it exists afterwards.
// On false, errno holds the reason the first folder that could not be made
// failed.
bool ForceDirectories(const std::string& dirName);
bool CreateDir(const std::string& dirName);
bool RemoveDir(const std::string& dirName);
bool DeleteFile(const std::string& fileName);
bool RenameFile(const std::string& oldName, const std::string& newName);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dirName);

// Name parts. "\" and "/" both separate folders, ":" ends a drive.
std::string ExtractFileName(const std::string& fileName);  // "a\b.txt" -> "b.txt"
std::string ExtractFilePath(const std::string& fileName);  // "a\b.txt" -> "a\"
std::string ExtractFileDir(const std::string& fileName);   // "a\b.txt" -> "a"
std::string ExtractFileExt(const std::string& fileName);   // "a\b.txt" -> ".txt"
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
// Adds a "/" unless the name already ends in "/" or "\".
std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

// True when `name` matches `mask` with "*" (any run) and "?" (one character),
// without regard to case; "*.*" matches every name.
bool MatchesMask(const std::string& name, const std::string& mask);

enum class TFindKind { fkFiles, fkDirectories, fkAll };
// Names (without folder) of the entries of a folder that match the mask of
// `pattern` ("input\soil\*.csv"), sorted by CompareText and then byte order;
// "." and ".." are never listed. A missing folder gives an empty list.
std::vector<std::string> FindFiles(const std::string& pattern, TFindKind kind = TFindKind::fkFiles);

}  // namespace rtl
