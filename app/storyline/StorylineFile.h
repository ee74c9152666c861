// The storyline file (".stl"): the coverage check before saving, writing, and reading it back.
#pragma once

#include "app/storyline/StorylineMessage.h"
#include "app/storyline/StorylineModel.h"

#include <functional>
#include <string>

namespace app {

class TModelFileLayout;

// The start of the message of a domain whose first period does not start in
// the total start year or whose last period does not end in the total end
// year; the message goes on to name the years of the domain and of the span.
inline constexpr const char* CoverageGapMessage = "Period time spans do not cover the total time span!";

// --- Coverage check ---------------------------------------------------------

// Each domain's first period must start in the storyline's start year and its
// last period end in its end year; the periods in between are not compared.
// Returns the message for the first domain that fails (confirm picture only),
// naming the years its periods cover and the total span, or an empty message
// when every domain passes. A storyline without domains passes.
TStorylineMessage CheckCoverage(const Tstoryline& storyline);

// --- Writing ----------------------------------------------------------------

// The lines of the file; events are written only when present (a date of ten
// characters; grazing both dates).
void LayOutStorylineFile(const Tstoryline& storyline, TModelFileLayout& layout);
// Writes the file whole (CR LF, system code page); raises rtl::EInOutError
// naming the file when it cannot be written.
void WriteStorylineFile(const Tstoryline& storyline, const std::string& fileName);

// The storyline folder: "\input\storyline\" below the current directory.
std::string StorylineFolder();
// The storyline folder, the name and ".stl".
std::string StorylineFileName(const std::string& name);

// Asked before a save replaces an existing file that is not the storyline's
// own (TStorylineEditor::StorylineFile), with the file's path: true lets the
// save go on.
using TOverwriteQuestion = std::function<bool(const std::string& fileName)>;

// "Save Storyline": nothing without a storyline; otherwise the coverage check,
// then the file (after which the storyline counts as unmodified) in the
// storyline folder (created when missing) under the name plus ".stl". Returns
// the coverage message when the check fails (nothing is written then). A name
// the file-name rule refuses (FileNamePartFault), a value the file cannot
// hold as it stands (CheckStorylineValues), or any value Open would refuse or
// read back otherwise from the bytes about to be written (its encoding
// decision, its line bound) raises rtl::Exception naming the value; a
// folder that cannot be made raises rtl::EInOutError naming it and the
// reason. Nothing is written then, and an earlier file stays as it was.
// When the file exists and is not the one the storyline was opened from or
// last saved to (a copy opened under another name, or the name changed to
// that of another storyline), `mayOverwrite` is asked after every check: its
// false writes nothing and keeps the file as it is. Without a question such a
// file is replaced. A save makes the written file the storyline's own.
TStorylineMessage SaveStoryline(TStorylineEditor& editor, const TOverwriteQuestion& mayOverwrite = {});

// --- Reading ----------------------------------------------------------------

// Reads a whole file into a new storyline. Lines may end in CR LF, LF or CR;
// the text is UTF-8 after a UTF-8 byte-order mark, or when its first line
// beyond ASCII is UTF-8 text (TStorylineLines has the rule), the code page
// otherwise; a UTF-16 or UTF-32 file, a NUL byte, a line
// longer than StorylineMaxLineBytes and a UTF-8 letter the code page lacks are
// refused. A number that does not convert, a period count outside 1..10, a
// domain count outside 0..1104, an event line with more fields than its kind's
// slots hold or not a whole number of events, or an event date that is not
// ten characters raises rtl::EConvertError naming the file, the line number
// and the value. A file that ends before its last line, or inside a line (no
// line end after it), raises rtl::EConvertError naming the last line and the
// period it ends in. A missing file raises rtl::EInOutError.
Tstoryline ReadStorylineFile(const std::string& fileName);
// The same, and says in `cutValues` which values were longer than the editor
// holds and read cut (the name past 100 characters, a land use past 20), empty
// when none was.
Tstoryline ReadStorylineFile(const std::string& fileName, std::string& cutValues);
// The same, and says in `encodingNote` that the file was read in the code page
// although it is UTF-8 text throughout, with characters of several bytes (empty
// otherwise): another editor's UTF-8 whose letters also read as code page
// letters ("São" as "SĂŁo") cannot be told from the code page's own ("PĂŞUNE").
Tstoryline ReadStorylineFile(const std::string& fileName, std::string& cutValues, std::string& encodingNote);
// Reads a storyline from a file's bytes in memory exactly as the file reader
// reads a file of them; messages name `sourceName` in place of a file.
Tstoryline ReadStorylineBytes(std::string bytes, const std::string& sourceName);

// "Open Storyline": replaces the editor's storyline with the file's and points
// the indexes to domain 1, period 1 (all 0 for a file without domains). A
// missing file changes nothing (false). A bad file raises the reader's error
// and leaves the editor untouched.
bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName);
// The same, and says in `cutValues` what was read cut (ReadStorylineFile).
bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName, std::string& cutValues);
// The same, and says in `encodingNote` what ReadStorylineFile notes of the encoding.
bool OpenStoryline(TStorylineEditor& editor, const std::string& fileName, std::string& cutValues,
                   std::string& encodingNote);

}  // namespace app
