// Database tables read through SQLite: a connection and a forward-only record set.
#include "platform/office/Database.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/HiddenCharacters.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"

namespace office {

namespace {

std::string FileOfConnection(const std::string& text)
{
    const std::size_t at = text.find("DBQ=");
    if (at == std::string::npos) return text;
    const std::size_t start = at + 4;
    const std::size_t end = text.find(';', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Bytes of a BLOB up to which they are shown as digits; larger ones by their size.
constexpr int MaxBlobDigits = 32;

std::string BlobText(sqlite3_stmt* stmt, int i)
{
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, i));
    const int size = sqlite3_column_bytes(stmt, i);
    if (size > MaxBlobDigits) return "(BLOB, " + std::to_string(size) + " bytes)";
    static const char* digits = "0123456789ABCDEF";
    std::string text = "0x";
    for (int k = 0; k < size; ++k) {
        text += digits[bytes[k] >> 4];
        text += digits[bytes[k] & 15];
    }
    return text;
}

// The defensive settings are set explicitly, whatever the library's build defaults to, and
// read back: a connection that does not take one is not used.
void HardenConnection(sqlite3* db, const std::string& fileName)
{
    const struct {
        int Option;
        int Value;
        const char* Name;
    } settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1, "defensive mode on"},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, "trusted schema off"},
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, "extension loading off"},
    };
    for (const auto& setting : settings) {
        int now = -1;
        if (sqlite3_db_config(db, setting.Option, setting.Value, &now) != SQLITE_OK || now != setting.Value)
            throw EOfficeFileError("Cannot open database " + rtl::DisplayPath(fileName) +
                                   ": the database library does not take the setting " + setting.Name);
    }
    if (sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EOfficeFileError("Cannot open database " + rtl::DisplayPath(fileName) + ": " + sqlite3_errmsg(db));
}

// Most values are short ASCII: one pass over their bytes spares them the UTF-8 decoder.
bool IsAscii(std::string_view text)
{
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

std::string MiB(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// "60 seconds", "0.3 seconds".
std::string SecondsText(std::chrono::milliseconds time)
{
    const long long ms = time.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " seconds";
    std::string text = std::to_string(ms / 1000) + "." + std::to_string(1000 + ms % 1000).substr(1);
    while (text.back() == '0') text.pop_back();
    return text + " seconds";
}

}  // namespace

TDbConnection::~TDbConnection() { Close(); }

void TDbConnection::Open(const std::string& connectionText)
{
    Close();
    FFileName = FileOfConnection(connectionText);
    CheckOfficeFileToRead(FFileName, "database");
    const std::string path = rtl::MapPath(FFileName);
    // The connection is only used by the thread that opened it: the library need not lock it
    // around each call, which a load makes for every value it reads.
    if (sqlite3_open_v2(path.c_str(), &FDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string reason = FDb ? sqlite3_errmsg(FDb) : "out of memory";
        Close();
        throw EOfficeFileError("Cannot open database " + rtl::DisplayPath(FFileName) + ": " + reason);
    }
    try {
        HardenConnection(FDb, FFileName);
    } catch (...) {
        Close();
        throw;
    }
}

void TDbConnection::Close()
{
    if (FDb) sqlite3_close_v2(FDb);
    FDb = nullptr;
}

// Watches a running query from the library's progress callback: past its time or memory the
// query is interrupted, and what stopped it is noted for the message.
struct TRecordSet::TWatch {
    std::chrono::steady_clock::time_point Deadline;
    sqlite3_int64 MemoryBase = 0;
    std::int64_t MaxWorkingBytes = 0;
    const char* Stopped = nullptr;

    static int Check(void* self)
    {
        auto* watch = static_cast<TWatch*>(self);
        if (std::chrono::steady_clock::now() > watch->Deadline) watch->Stopped = "time";
        else if (sqlite3_memory_used() - watch->MemoryBase > watch->MaxWorkingBytes) watch->Stopped = "memory";
        return watch->Stopped != nullptr;
    }
};

// Virtual machine steps between two looks at the clock and the memory: a look costs far less
// than a thousand steps, and a thousand steps take microseconds.
constexpr int StepsBetweenChecks = 1000;

TRecordSet::TRecordSet() = default;
TRecordSet::~TRecordSet() { Close(); }

void TRecordSet::Open(const std::string& sql, TDbConnection& connection, const TDbReadLimits& limits)
{
    Close();
    FConnection = &connection;
    FSql = sql;
    FLimits = limits;
    FRecords = FBytes = 0;
    sqlite3* db = connection.Handle();
    if (!db) throw EOfficeFileError("Database connection is not open");
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits.MaxValueBytes);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &FStmt, nullptr) != SQLITE_OK || !FStmt) {
        const std::string reason = sqlite3_errmsg(db);
        Close();
        RaiseQueryError("failed: " + reason);
    }
    if (!sqlite3_stmt_readonly(FStmt)) {
        Close();
        RaiseQueryError("is refused: it would write, and a database is only read");
    }
    FWatch = std::make_unique<TWatch>();
    FWatch->Deadline = std::chrono::steady_clock::now() + limits.MaxTime;
    FWatch->MemoryBase = sqlite3_memory_used();
    FWatch->MaxWorkingBytes = limits.MaxWorkingBytes;
    sqlite3_progress_handler(db, StepsBetweenChecks, &TWatch::Check, FWatch.get());
    Step();
}

void TRecordSet::Close()
{
    if (FStmt) sqlite3_finalize(FStmt);
    FStmt = nullptr;
    FEof = true;
    if (FWatch && FConnection && FConnection->Handle())
        sqlite3_progress_handler(FConnection->Handle(), 0, nullptr, nullptr);
    FWatch.reset();
}

void TRecordSet::RaiseQueryError(const std::string& why) const
{
    throw EOfficeFileError("Query " + rtl::QuotedValue(FSql, '"') + " on " + rtl::DisplayPath(FConnection->FileName()) +
                           " " + why);
}

void TRecordSet::Step()
{
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW) {
        FEof = false;
        const std::int64_t fields = std::max(1, FieldCount());
        if (++FRecords > FLimits.MaxCells / fields)
            RaiseQueryError("gives more than " + std::to_string(FLimits.MaxCells / fields) + " records of " +
                            std::to_string(fields) + " fields, more than " + std::to_string(FLimits.MaxCells) +
                            " cells: not read");
        return;
    }
    FEof = true;
    if (rc == SQLITE_DONE) return;
    if (rc == SQLITE_INTERRUPT && FWatch && FWatch->Stopped == std::string("time"))
        RaiseQueryError("stopped: it ran longer than " + SecondsText(FLimits.MaxTime));
    if (rc == SQLITE_INTERRUPT && FWatch && FWatch->Stopped)
        RaiseQueryError("stopped: it needed more than " + MiB(FLimits.MaxWorkingBytes) + " of memory");
    if (rc == SQLITE_TOOBIG) RaiseQueryError("stopped: it reads a value of more than " + MiB(FLimits.MaxValueBytes));
    if (rc == SQLITE_NOMEM) RaiseQueryError("stopped: not enough memory");
    RaiseQueryError(std::string("failed: ") + sqlite3_errmsg(FConnection->Handle()));
}

int TRecordSet::FieldCount() const { return FStmt ? sqlite3_column_count(FStmt) : 0; }

std::string TRecordSet::FieldName(int i) const
{
    const char* name = FStmt ? sqlite3_column_name(FStmt, i) : nullptr;
    return name ? name : "";
}

void TRecordSet::MoveNext()
{
    if (!FEof) Step();
}

std::string TRecordSet::Value(int i)
{
    std::string value;
    if (!FEof && sqlite3_column_type(FStmt, i) == SQLITE_BLOB && sqlite3_column_bytes(FStmt, i) == 0) return "0x";
    AppendValue(i, value);
    return value;
}

void TRecordSet::AppendValue(int i, std::string& out)
{
    if (FEof) return;
    const std::size_t start = out.size();
    const int type = sqlite3_column_type(FStmt, i);
    if (type == SQLITE_NULL) return;
    if (type == SQLITE_BLOB) {
        if (sqlite3_column_bytes(FStmt, i) > 0) out += BlobText(FStmt, i);
    } else if (const unsigned char* text = sqlite3_column_text(FStmt, i)) {
        const std::string_view value(reinterpret_cast<const char*>(text),
                                     static_cast<std::size_t>(sqlite3_column_bytes(FStmt, i)));
        if (IsAscii(value) || rtl::Utf8IsValid(value)) out += value;
        else out += rtl::Win1250ToUtf8(value);
    }
    FBytes += static_cast<std::int64_t>(out.size() - start);
    if (FBytes > FLimits.MaxBytes) RaiseQueryError("gives more than " + MiB(FLimits.MaxBytes) + " of values: not read");
}

void TRecordSet::NoteHeldBytes(std::int64_t bytes)
{
    if (bytes > FLimits.MaxHeldBytes)
        RaiseQueryError("gives records that take more than " + MiB(FLimits.MaxHeldBytes) + " to hold: not read");
}

std::string QuoteSqlIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

int TRecordSet::ActualSize(int i) const
{
    const int type = FEof ? SQLITE_NULL : sqlite3_column_type(FStmt, i);
    if (type == SQLITE_NULL) return 0;
    // A BLOB's size as it is; any other value's as text. Asking for the text of a BLOB
    // would turn the value into text, and Value could no longer tell it was a BLOB.
    if (type != SQLITE_BLOB) sqlite3_column_text(FStmt, i);
    return sqlite3_column_bytes(FStmt, i);
}

}  // namespace office
