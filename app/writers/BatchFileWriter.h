// Saves the files of a multi-file writer one by one, counting them so an error says how many came before it.
#pragma once

#include <functional>
#include <string>

namespace app {

class TModelFileLayout;

// Makes the output folder of a batch and its missing parents. A folder that
// cannot be made ends the action with rtl::EInOutError naming the folder and
// the reason (e.g. "Permission denied"), before any file is tried: otherwise
// the first file would fail with a "No such file or directory" that hides it.
void RequireFolder(const std::string& folder);
// The same for the folder of `fileName`, before a tool writes the file.
void RequireFolderOf(const std::string& fileName);

// A batch writer (the 1104 run-control or soil files, the crop-model files,
// the weather and soil tools that write a file per cell) saves each file
// through Save or Write. When a save fails, the user learns which file
// failed (the error names it) and how many files of the batch were written
// before it, all of them complete: the error's message gets
// "; N of M files were written before it" and is raised again as the same
// class.
class TBatchFileWriter {
public:
    // `total` is the number of files the batch will write.
    explicit TBatchFileWriter(int total) : FTotal(total) {}

    void Save(const TModelFileLayout& layout, const std::string& fileName);
    // The same for a tool that writes a file its own way (line by line from
    // its inputs): `writeOne` reads what the file needs and writes it, and an
    // error on the way (a missing input too) gets the count of the files
    // before it.
    void Write(const std::function<void()>& writeOne);
    // The same for a step that makes a file aside and puts no file in place (a
    // batch that replaces no file before all of its files are complete): an
    // error on the way gets the count of the files written before it, none
    // while every file is still being made, and the step counts no file.
    void Prepare(const std::function<void()>& prepareOne);

    int Written() const { return FWritten; }

private:
    void Run(const std::function<void()>& step);

    int FTotal;
    int FWritten = 0;
};

}  // namespace app
