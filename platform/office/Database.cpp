// Database tables read through SQLite: a connection and a forward-only record set.
#include "platform/office/Database.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include "platform/office/OfficeErrors.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/RegularFile.h"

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

}  // namespace

TDbConnection::~TDbConnection() { Close(); }

void TDbConnection::Open(const std::string& connectionText)
{
    Close();
    FFileName = FileOfConnection(connectionText);
    const std::string path = rtl::MapPath(FFileName);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw EOfficeFileError("Cannot open database " + FFileName + ": file not found");
    if (!S_ISREG(st.st_mode)) throw EOfficeFileError("Cannot open database: " + rtl::NotAFileMessage(FFileName, st.st_mode));
    if (sqlite3_open_v2(path.c_str(), &FDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string reason = FDb ? sqlite3_errmsg(FDb) : "out of memory";
        Close();
        throw EOfficeFileError("Cannot open database " + FFileName + ": " + reason);
    }
}

void TDbConnection::Close()
{
    if (FDb) sqlite3_close_v2(FDb);
    FDb = nullptr;
}

TRecordSet::~TRecordSet() { Close(); }

void TRecordSet::Open(const std::string& sql, TDbConnection& connection)
{
    Close();
    FConnection = &connection;
    FSql = sql;
    if (!connection.Handle()) throw EOfficeFileError("Database connection is not open");
    if (sqlite3_prepare_v2(connection.Handle(), sql.c_str(), -1, &FStmt, nullptr) != SQLITE_OK || !FStmt) {
        const std::string reason = sqlite3_errmsg(connection.Handle());
        Close();
        throw EOfficeFileError("Query \"" + sql + "\" on " + connection.FileName() + " failed: " + reason);
    }
    Step();
}

void TRecordSet::Close()
{
    if (FStmt) sqlite3_finalize(FStmt);
    FStmt = nullptr;
    FEof = true;
}

void TRecordSet::Step()
{
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW) {
        FEof = false;
        return;
    }
    FEof = true;
    if (rc != SQLITE_DONE)
        throw EOfficeFileError("Query \"" + FSql + "\" on " + FConnection->FileName() + " failed: " +
                               sqlite3_errmsg(FConnection->Handle()));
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

std::string TRecordSet::Value(int i) const
{
    if (FEof) return {};
    if (sqlite3_column_type(FStmt, i) == SQLITE_BLOB) return BlobText(FStmt, i);
    const unsigned char* text = sqlite3_column_text(FStmt, i);
    if (!text) return {};
    std::string value(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(FStmt, i)));
    return rtl::Utf8IsValid(value) ? value : rtl::Win1250ToUtf8(value);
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
