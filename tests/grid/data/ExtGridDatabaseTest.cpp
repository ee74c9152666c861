// Tests of the grid's database loads on SQLite files made by python's sqlite3 module: quoted table names, BLOBs, the row count, all-or-nothing loads, and queries that would write or run away.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grid/core/ExtGrid.h"
#include "platform/office/Database.h"
#include "platform/office/OfficeErrors.h"
#include "platform/rtl/Exceptions.h"
#include "tests/grid/GridOnFormTest.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/TempDir.h"

namespace {

class ExtGridDatabaseTest : public gridtest::GridInAppTest {
protected:
    void SetUp() override
    {
        GridInAppTest::SetUp();
        if (!std::filesystem::exists("/usr/bin/python3"))
            GTEST_SKIP() << "python3 is missing: no database files to read";
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(1);
    }
    // Runs a python3 script with the database's path as `db`; returns what it prints.
    std::string Python(const std::string& script)
    {
        const std::string file = Dir.File("make.py");
        std::ofstream(file) << "import sqlite3\ndb = '" << Db << "'\n" << script;
        std::string out;
        FILE* p = popen(("/usr/bin/python3 '" + file + "' 2>&1").c_str(), "r");
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
        return out;
    }
    std::vector<std::string> Row(int ARow)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Grid->ColCount(); ++c) texts.push_back(Grid->Cells(c, ARow));
        return texts;
    }
    std::string State()
    {
        std::string s = std::to_string(Grid->ColCount()) + "x" + std::to_string(Grid->RowCount());
        for (int r = 0; r < Grid->RowCount(); ++r)
            for (const std::string& t : Row(r)) s += "|" + t;
        return s;
    }
    testsupport::TempDir Dir;
    std::string Db = Dir.File("tables.db");
};

using Texts = std::vector<std::string>;

// A table named with blanks, a reserved word or a quote loads by its name; a name that would
// add to the query names no table and changes nothing.
TEST_F(ExtGridDatabaseTest, TableNamesAreQuotedAsIdentifiers)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "for name in ['my table', 'order', 'we\"ird', 'plain']:\n"
                     "    q = '\"' + name.replace('\"', '\"\"') + '\"'\n"
                     "    c.execute('CREATE TABLE ' + q + '(a TEXT)')\n"
                     "    c.execute('INSERT INTO ' + q + ' VALUES(?)', (name,))\n"
                     "c.commit()\n"),
              "");
    for (const std::string name : {"my table", "order", "we\"ird", "plain"}) {
        Grid->LoadFromMDBTable(Db, name);
        EXPECT_EQ(Row(1), Texts{name});
    }
    const std::string before = State();
    for (const std::string name : {"plain WHERE 0", "plain; DROP TABLE plain", "x\" UNION SELECT 'y"}) {
        try {
            Grid->LoadFromMDBTable(Db, name);
            ADD_FAILURE() << name << " loaded";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("no such table"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(State(), before) << name;
    }
}

// A BLOB is no text: small ones show as hex digits, larger ones by their size; text in the
// code page (no valid UTF-8) is read as the code page.
TEST_F(ExtGridDatabaseTest, BlobsShowAsHexOrTheirSizeAndCodePageTextIsDecoded)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(b BLOB, t TEXT)')\n"
                     "c.execute('INSERT INTO t VALUES(?, ?)', (b'\\x00\\xff\\x10', 'ő漢'))\n"
                     "c.execute('INSERT INTO t VALUES(?, CAST(? AS TEXT))', (bytes(1000), b'\\xf5\\xfb'))\n"
                     "c.execute('INSERT INTO t VALUES(?, NULL)', (b'',))\n"
                     "c.commit()\n"),
              "");
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(Row(0), (Texts{"b", "t"}));
    EXPECT_EQ(Row(1), (Texts{"0x00FF10", "ő漢"}));
    EXPECT_EQ(Row(2), (Texts{"(BLOB, 1000 bytes)", "őű"}));
    EXPECT_EQ(Row(3), (Texts{"", ""}));
}

// The grid ends with the rows read: no row of an earlier, longer load stays below them; a
// query without records leaves one empty row.
TEST_F(ExtGridDatabaseTest, TheGridEndsWithTheRowsRead)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(n INTEGER, s TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?)', [(i, 'r%d' % i) for i in range(1, 11)])\n"
                     "c.commit()\n"),
              "");
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(Grid->RowCount(), 11);
    Grid->LoadFromMDBSQL(Db, "SELECT * FROM t WHERE n <= 2 ORDER BY n DESC");
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Row(1), (Texts{"2", "r2"}));
    EXPECT_EQ(Row(2), (Texts{"1", "r1"}));
    Grid->LoadFromMDBSQL(Db, "SELECT * FROM t WHERE n > 100");
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Row(0), (Texts{"n", "s"}));
    EXPECT_EQ(Row(1), (Texts{"", ""}));
}

// With a load handler every value passes it, at its cell, and the cell keeps what the handler
// made of it; without one the values land in the same cells.
TEST_F(ExtGridDatabaseTest, EveryValuePassesTheLoadHandlerAtItsCellAndWithoutOneLandsThere)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(n INTEGER, s TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?)', [(1, 'one'), (2, None), (3, 'three')])\n"
                     "c.commit()\n"),
              "");
    Grid->SetFixedCols(1);
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(State(), "3x4||n|s||1|one||2|||3|three");
    std::vector<std::string> seen;
    Grid->OnLoadCell = [&seen](grid::TSender, int ACol, int ARow, std::string& Value) {
        seen.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + "=" + Value);
        Value = "<" + Value + ">";
    };
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(seen, (Texts{"1,1=1", "2,1=one", "1,2=2", "2,2=", "1,3=3", "2,3=three"}));
    EXPECT_EQ(State(), "3x4||n|s||<1>|<one>||<2>|<>||<3>|<three>");
}

// A load writes only the cells of its values: a label in the fixed column and a cell's colour
// stay in the rows that had them, every other cell of the loaded rows is the record's, and
// after columns changed places the values still go to the columns of their fields.
TEST_F(ExtGridDatabaseTest, ALoadKeepsWhatItsRowsHoldBesideTheValues)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(a INTEGER, b TEXT, c TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?, ?)', [(1, 'x', 'p'), (2, None, 'q'), (3, 'z', 'r')])\n"
                     "c.commit()\n"),
              "");
    Grid->SetFixedCols(1);
    Grid->SetColCount(4);
    Grid->SetRowCount(6);
    for (int r = 1; r < 6; ++r)
        for (int c = 1; c < 4; ++c) Grid->SetCells(c, r, "old " + std::to_string(c) + "," + std::to_string(r));
    Grid->SwapColumns(1, 3);
    Grid->SetCells(0, 2, "label");
    Grid->SetColors(3, 3, gfx::clRed);
    Grid->LoadFromMDBTable(Db, "t");
    EXPECT_EQ(State(), "4x4||a|b|c||1|x|p|label|2||q||3|z|r");
    EXPECT_EQ(Grid->Colors(3, 3), gfx::clRed);
    EXPECT_EQ(Grid->Colors(3, 1), grid::clGridNone);
}

// A damaged last page ends the query part way: the load raises and the grid keeps every cell
// and count it had, none of the records before the damage.
TEST_F(ExtGridDatabaseTest, ADamagedLastPageLeavesTheGridAsItWas)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('PRAGMA page_size = 1024')\n"
                     "c.execute('CREATE TABLE t(n INTEGER, s TEXT)')\n"
                     "c.executemany('INSERT INTO t VALUES(?, ?)', [(i, 'x' * 100) for i in range(3000)])\n"
                     "c.commit()\n"
                     "c.close()\n"
                     "f = open(db, 'r+b')\n"
                     "f.seek(-1024, 2)\n"
                     "f.write(b'\\xff' * 1024)\n"
                     "f.close()\n"),
              "");
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(0, 1, "kept");
    const std::string before = State();
    try {
        Grid->LoadFromMDBTable(Db, "t");
        ADD_FAILURE() << "a damaged file loaded";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find(Db), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("malformed"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(State(), before);
}

// The file is only read: a statement that would write the database or another file is
// refused before it runs, and the connection has the library's defensive settings.
TEST_F(ExtGridDatabaseTest, StatementsThatWouldWriteAreRefusedAndTheConnectionIsDefensive)
{
    ASSERT_EQ(Python("c = sqlite3.connect(db)\n"
                     "c.execute('CREATE TABLE t(a TEXT)')\n"
                     "c.execute(\"INSERT INTO t VALUES('x')\")\n"
                     "c.commit()\n"),
              "");
    Grid->LoadFromMDBTable(Db, "t");
    const std::string before = State();
    const std::string copy = Dir.File("copy.db");
    for (const std::string& sql :
         {"VACUUM INTO '" + copy + "'", std::string("DELETE FROM t"), std::string("CREATE TABLE u(b)")}) {
        try {
            Grid->LoadFromMDBSQL(Db, sql);
            ADD_FAILURE() << sql << " ran";
        } catch (const office::EOfficeFileError& e) {
            EXPECT_EQ(e.Message(),
                      "Query \"" + sql + "\" on " + Db + " is refused: it would write, and a database is only read");
        }
        EXPECT_EQ(State(), before) << sql;
    }
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(Python("print(sqlite3.connect(db).execute('SELECT count(*) FROM t').fetchone()[0])\n"), "1\n");

    office::TDbConnection connection;
    connection.Open(Db);
    const struct {
        int Option;
        int Expected;
    } settings[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                    {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                    {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}};
    for (const auto& setting : settings) {
        int now = -1;
        ASSERT_EQ(sqlite3_db_config(connection.Handle(), setting.Option, -1, &now), SQLITE_OK);
        EXPECT_EQ(now, setting.Expected) << setting.Option;
    }
    EXPECT_THROW(Grid->LoadFromMDBSQL(Db, "SELECT load_extension('/nonexistent')"), office::EOfficeFileError);
}

// What the file defines cannot make a load run away: an endless view of large texts, a value
// too large, too much memory inside the database library. Each ends at once with the office
// error naming the file and the limit, and the grid as it was. Each load runs in a
// child that an alarm ends, so that a load that does run away fails the test, not the machine.
TEST_F(ExtGridDatabaseTest, QueriesThatWouldRunAwayStopWithAnErrorNamingTheFileAndTheLimit)
{
    ASSERT_EQ(
        Python("c = sqlite3.connect(db)\n"
               "c.execute('CREATE TABLE t(a TEXT)')\n"
               "c.execute(\"CREATE VIEW megabytes AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
               "SELECT x, printf('%.*c', 1000000, 'a') FROM r\")\n"
               "c.execute('CREATE VIEW distinct_rows AS WITH RECURSIVE r(x, pad) AS (SELECT 1, zeroblob(1000) "
               "UNION SELECT x + 1, pad FROM r) SELECT count(*) FROM r')\n"
               "c.execute('CREATE TABLE blobs(b BLOB)')\n"
               "c.execute('INSERT INTO blobs VALUES(zeroblob(70 << 20))')\n"
               "c.commit()\n"),
        "");
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(0, 1, "kept");
    const std::string before = State();
    const struct {
        const char* Table;
        std::string Why;
    } cases[] = {
        {"megabytes", "gives more than 256 MiB of values: not read"},
        {"distinct_rows", "stopped: it needed more than 256 MiB of memory"},
        {"blobs", "stopped: it reads a value of more than 64 MiB"},
    };
    for (const auto& k : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = testsupport::RunInChildWithin(30, [&] {
            try {
                Grid->LoadFromMDBTable(Db, k.Table);
            } catch (const office::EOfficeFileError& e) {
                if (State() != before) return "the grid changed: " + State();
                return std::string(e.what());
            }
            return std::string("loaded");
        });
        EXPECT_EQ(outcome.Signal, 0) << k.Table;
        EXPECT_EQ(outcome.Message, "Query \"SELECT * FROM \"" + std::string(k.Table) + "\"\" on " + Db + " " + k.Why);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << k.Table;
    }
}

// An endless query is stopped by the cells it gives or by its time, whichever comes first;
// the grid's loads allow 16,777,216 cells and a minute.
TEST_F(ExtGridDatabaseTest, AnEndlessQueryIsStoppedByItsCellsOrItsTime)
{
    ASSERT_EQ(Python("sqlite3.connect(db).execute('CREATE TABLE t(a)')\n"), "");
    office::TDbConnection connection;
    connection.Open(Db);
    const std::string endless = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) ";
    const struct {
        std::string Sql;
        office::TDbReadLimits Limits;
        std::string Why;
    } cases[] = {
        {endless + "SELECT x, x * 2, x * 3 FROM r",
         {.MaxCells = 3000},
         "gives more than 1000 records of 3 fields, more than 3000 cells: not read"},
        {endless + "SELECT count(*) FROM r",
         {.MaxTime = std::chrono::milliseconds(300)},
         "stopped: it ran longer than 0.3 seconds"},
    };
    for (const auto& k : cases) {
        office::TRecordSet records;
        const auto start = std::chrono::steady_clock::now();
        try {
            records.Open(k.Sql, connection, k.Limits);
            while (!records.Eof()) records.MoveNext();
            ADD_FAILURE() << "an endless query ended";
        } catch (const office::EOfficeFileError& e) {
            // The query, longer than the 64 characters a message quotes, is cut with its length.
            EXPECT_EQ(e.Message(), "Query \"" + k.Sql.substr(0, 64) + "… (" + std::to_string(k.Sql.size()) +
                                       " characters)\" on " + Db + " " + k.Why);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

// Kibibytes of resident memory the process has now ("VmRSS") or has had at most ("VmHWM").
long long ResidentKiB(const std::string& Field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(Field + ":", 0) == 0) return std::stoll(line.substr(Field.size() + 1));
    return -1;
}

// An endless view of one short number per row is stopped by the memory its rows take in the
// grid, under the same limits the record set keeps for every reader, long before its cells
// reach the cell limit (it used to run to 16,777,216 cells and 1.3 GB); the grid is as it was.
TEST_F(ExtGridDatabaseTest, AnEndlessViewOfShortValuesStopsAtTheBytesItsRowsTakeInTheGrid)
{
    ASSERT_EQ(
        Python("c = sqlite3.connect(db)\n"
               "c.execute(\"CREATE VIEW endless AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
               "SELECT x FROM r\")\n"
               "c.commit()\n"),
        "");
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(0, 1, "kept");
    const std::string before = State();
    const office::TDbReadLimits limits;
    // About 13 s on a quiet machine; the child is given room for a loaded one.
    const auto outcome = testsupport::RunInChildWithin(150, [&] {
        const long long start = ResidentKiB("VmRSS");
        std::string message = "loaded";
        try {
            Grid->LoadFromMDBTable(Db, "endless");
        } catch (const office::EOfficeFileError& e) {
            message = e.what();
        }
        if (State() != before) return "the grid changed: " + State();
        return message + "\n" + std::to_string((ResidentKiB("VmHWM") - start) >> 10);
    });
    ASSERT_EQ(outcome.Signal, 0);
    const std::size_t end = outcome.Message.find('\n');
    ASSERT_NE(end, std::string::npos) << outcome.Message;
    EXPECT_EQ(outcome.Message.substr(0, end), "Query \"SELECT * FROM \"endless\"\" on " + Db +
                                                  " gives records that take more than 512 MiB to hold: not read");
    // What the rows take, with what the read rows and the grid's other parts need beside them.
    EXPECT_LT(std::stoll(outcome.Message.substr(end + 1)), (limits.MaxHeldBytes >> 20) + 160);
}

// A path that is a loop of symbolic links is there, and is no file: it is not "not found".
TEST_F(ExtGridDatabaseTest, ALoopOfSymbolicLinksIsReportedAsSuch)
{
    const std::string a = Dir.File("a.db"), b = Dir.File("b.db");
    std::filesystem::create_symlink(b, a);
    std::filesystem::create_symlink(a, b);
    const std::string before = State();
    try {
        Grid->LoadFromMDBTable(a, "t");
        ADD_FAILURE() << "a loop loaded";
    } catch (const office::EOfficeFileError& e) {
        EXPECT_EQ(e.Message(), "Cannot open database " + a + ": it is a loop of symbolic links, not a file");
    }
    try {
        Grid->LoadFromXLS(a);
        ADD_FAILURE() << "a loop loaded";
    } catch (const office::EOfficeFileError& e) {
        EXPECT_EQ(e.Message(), "Cannot open " + a + ": it is a loop of symbolic links, not a file");
    }
    EXPECT_EQ(State(), before);
}

}  // namespace
