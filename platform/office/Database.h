// Database tables read through SQLite: a connection and a forward-only record set.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace office {

// A database connection. The connection text names the file after "DBQ=" (up to the next
// ";"); a text without it is the file name itself. The file must exist: opening raises
// EOfficeFileError naming it otherwise, or when it is no database, and says what the path is
// when it is no file (a folder, a pipe, a loop of symbolic links).
//
// The file is opened read-only with the database library's defensive settings set
// explicitly: the schema cannot be written even through the pragmas that allow it, functions
// with side effects cannot run from the file's views and triggers (the schema is not
// trusted), and no extension can be loaded. A connection and its record sets are used by one
// thread (the library does not lock the connection for each call). Temporary tables and sorts are kept in memory,
// where the record set's bound on memory sees them, never in files.
class TDbConnection {
public:
    TDbConnection() = default;
    ~TDbConnection();
    TDbConnection(const TDbConnection&) = delete;
    TDbConnection& operator=(const TDbConnection&) = delete;

    void Open(const std::string& connectionText);
    void Close();
    const std::string& FileName() const { return FFileName; }
    sqlite3* Handle() const { return FDb; }

private:
    sqlite3* FDb = nullptr;
    std::string FFileName;
};

// What one query may take, whatever the file defines (a view may recurse without end, a value
// may be a gigabyte): the cells it gives (records times fields), the bytes of the values read,
// the bytes a reader that keeps the records holds of them (see NoteHeldBytes), the bytes of one
// value, the memory the database library uses for it and the time it runs. Every reader of a
// database takes these defaults: they are the one place its bounds are set.
//
// Held bytes are bounded apart from the values' own: a short value costs its cell's string
// and its row's slot besides its text, so that an endless view of one short number per row
// would hold many times MaxBytes before MaxCells stopped it. Ten million short values in rows
// of ten take about 350 MiB as the grid holds them and stay within MaxHeldBytes.
struct TDbReadLimits {
    std::int64_t MaxCells = std::int64_t{1} << 24;
    std::int64_t MaxBytes = std::int64_t{256} << 20;
    std::int64_t MaxHeldBytes = std::int64_t{512} << 20;
    int MaxValueBytes = 64 << 20;
    std::int64_t MaxWorkingBytes = std::int64_t{256} << 20;
    std::chrono::milliseconds MaxTime{60000};
};

// The rows of a query, read front to back. RecordCount is -1 (not known before the end).
// Only a statement that reads runs: one that would write the database or another file (an
// update, a VACUUM INTO) is refused before it runs.
class TRecordSet {
public:
    TRecordSet();
    ~TRecordSet();
    TRecordSet(const TRecordSet&) = delete;
    TRecordSet& operator=(const TRecordSet&) = delete;

    // Raises EOfficeFileError naming the file, the query and the database's reason; so do
    // MoveNext and Value when the query goes past one of the limits, saying which.
    void Open(const std::string& sql, TDbConnection& connection, const TDbReadLimits& limits = {});
    void Close();
    int FieldCount() const;
    std::string FieldName(int i) const;
    int RecordCount() const { return -1; }
    bool Eof() const { return FEof; }
    void MoveNext();
    // The field of the current record as text (numbers as the database writes them). Text
    // that is no valid UTF-8 is taken as the code page; a BLOB is no text: up to 32 bytes it
    // shows as hexadecimal digits after "0x", a larger one as "(BLOB, n bytes)". The bytes of
    // the texts handed out count against the limit.
    std::string Value(int i);
    // The text of a field whose ActualSize is above 0 appended to `out` (nothing for NULL, an
    // empty text or an empty BLOB), without a string of its own for each value.
    void AppendValue(int i, std::string& out);
    // Bytes the value holds; 0 for NULL.
    int ActualSize(int i) const;
    // A reader that keeps the records it reads tells how many bytes they take as it holds
    // them (the values with what holding each costs: a cell's string, a row's slots): past
    // MaxHeldBytes the query stops with EOfficeFileError naming that limit.
    void NoteHeldBytes(std::int64_t bytes);

private:
    struct TWatch;
    void Step();
    [[noreturn]] void RaiseQueryError(const std::string& why) const;
    sqlite3_stmt* FStmt = nullptr;
    TDbConnection* FConnection = nullptr;
    std::string FSql;
    bool FEof = true;
    TDbReadLimits FLimits;
    std::int64_t FRecords = 0;
    std::int64_t FBytes = 0;
    std::unique_ptr<TWatch> FWatch;
};

// A name quoted as an SQL identifier: in double quotes, each double quote in it doubled, so
// a name with blanks, a reserved word or any other text names a table and nothing more.
std::string QuoteSqlIdentifier(const std::string& name);

}  // namespace office
